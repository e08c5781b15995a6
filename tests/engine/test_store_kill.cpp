// Saves under SIGKILL: a child process saves a box in a tight loop and is killed at random
// moments, hundreds of times. Every time, the box file and its backup are whole JSON holding one
// complete state, never older than a state already seen, and the next start clears what the
// killed writer left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/store.h"
#include "tests/file_text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 300;

// Saves state n, n+1, ... for ever; each state is the counter twice and a block of keys, so a
// file mixing two states shows.
[[noreturn]] void saveForever(const std::string& dir, double from) {
    eng::Store store(dir, nullptr);
    eng::Box& box = store.box("scores");
    for (double n = from;; ++n) {
        box.store("Counter", n);
        for (int k = 1; k <= 30; ++k) box.store("Character" + std::to_string(k), std::fmod(n, 2) == 0);
        box.store("Mirror", n);
        box.save();
        if (std::fmod(n, 8) == 0) store.flush();  // now and then wait, as a scene change does
    }
}

// The state a file holds, or -1 when it is not one whole state.
double stateOf(const fs::path& p) {
    const auto j = nlohmann::json::parse(readAll(p), nullptr, false);
    if (!j.is_object() || !j.contains("Counter") || j["Counter"] != j["Mirror"]) return -1;
    const bool even = std::fmod(j["Counter"].get<double>(), 2) == 0;
    for (int k = 1; k <= 30; ++k)
        if (j["Character" + std::to_string(k)] != even) return -1;
    return j["Counter"].get<double>();
}

TEST(StoreKill, AKilledSaveLeavesTheOldOrTheNewStateWhole) {
    const fs::path dir = fs::temp_directory_path() / ("skelvane-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 rng(20);
    double seen = -1;
    int leftBehind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(dir.string(), seen + 1);
        ::usleep(std::uniform_int_distribution<int>(500, 15000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".tmp-") != std::string::npos) ++leftBehind;
        if (!fs::exists(dir / "scores.json")) {
            ASSERT_EQ(seen, -1) << "the box file vanished after kill " << kill;
            continue;
        }
        const double now = stateOf(dir / "scores.json");
        ASSERT_GE(now, 0) << "kill " << kill << " left a broken box:\n" << readAll(dir / "scores.json");
        ASSERT_GE(now, seen) << "kill " << kill << " brought back an older state";
        if (fs::exists(dir / "scores.json.bak")) {
            const double backup = stateOf(dir / "scores.json.bak");
            ASSERT_GE(backup, 0) << "kill " << kill << " left a broken backup";
            EXPECT_LE(backup, now);
        }
        seen = now;
    }
    EXPECT_GT(leftBehind, 0) << "no kill landed inside a save";
    EXPECT_GT(seen, 0);
    {
        eng::Store store(dir.string(), nullptr);
        EXPECT_EQ(store.box("scores").retrieve("Counter"), eng::Value(seen));
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    fs::remove_all(dir);
}

}  // namespace
