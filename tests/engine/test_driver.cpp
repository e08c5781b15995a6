// The skelvane binary run headless end to end: options, script, trace, dump and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct BinaryRun {
    fs::path dir;
    int code = -1;
    std::string err;
    std::vector<nlohmann::json> trace;

    explicit BinaryRun(const std::string& tag) {
        // The pid keeps runs of the suite side by side from sharing a folder.
        dir = fs::temp_directory_path() / ("skelvane-driver-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~BinaryRun() { testdir::remove(dir); }
    fs::path file(const std::string& name) const { return dir / name; }
    void script(const std::string& text) const { std::ofstream(dir / "script.txt") << text; }

    void exec(const std::string& args) {
        const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                SKELVANE_BIN + "' --headless --data-dir data --seed 7 " + args + " 2> stderr.txt";
        const int st = std::system(cmd.c_str());
        code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::ifstream e(dir / "stderr.txt");
        std::stringstream ss;
        ss << e.rdbuf();
        err = ss.str();
        std::ifstream t(dir / "t.jsonl");
        for (std::string line; std::getline(t, line);) trace.push_back(nlohmann::json::parse(line));
    }
    std::vector<nlohmann::json> events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : trace)
            if (j["ev"] == ev) out.push_back(j);
        return out;
    }
};

TEST(Driver, SixtyFramesWriteATraceThatStartsWithTheFirstScene) {
    BinaryRun r("frames");
    r.exec("--frames 60 --trace t.jsonl");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_FALSE(r.trace.empty());
    for (const auto& j : r.trace) {
        EXPECT_TRUE(j["t"].is_number()) << j;
        EXPECT_TRUE(j["ev"].is_string()) << j;
        EXPECT_LE(j["t"].get<double>(), 1000.0 + 1e-6) << j;
    }
    const auto scenes = r.events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes[0]["t"], 0) << "the first scene is built at start-up, before the first frame";
}

TEST(Driver, ScriptedKeysDumpAndQuit) {
    BinaryRun r("script");
    r.script(
        "# keys go to the trace with whether the game took them\n"
        "100 key down volumeUp\n"
        "100 key down volumeUp\n"  // a repeat: no second down
        "120 key up volumeUp\n"
        "150 dump early.json\n"
        "300 quit\n"
        "900 dump late.json\n");
    r.exec("--script script.txt --trace t.jsonl --clock 1700000000");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto keys = r.events("key");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]["name"], "volumeUp");
    EXPECT_EQ(keys[0]["phase"], "down");
    EXPECT_TRUE(keys[0]["consumed"].is_boolean());
    EXPECT_EQ(keys[0]["t"], 100.0) << "delivered on the first frame at or after its time (frame 6)";
    EXPECT_EQ(keys[1]["phase"], "up");

    ASSERT_TRUE(fs::exists(r.file("early.json")));
    EXPECT_FALSE(fs::exists(r.file("late.json"))) << "the run ended at quit";
    std::ifstream d(r.file("early.json"));
    const auto tree = nlohmann::json::parse(d);
    EXPECT_EQ(tree["kind"], "group");
    ASSERT_TRUE(tree["children"].is_array());
    EXPECT_EQ(tree["children"][0]["name"], "stage");
    for (const auto& j : r.trace) EXPECT_LE(j["t"].get<double>(), 300.0 + 17) << j;
}

TEST(Driver, WithoutFramesOrQuitTheRunEndsOneSecondAfterTheScript) {
    BinaryRun r("tail");
    r.script("1000 dump a.json\n1990 dump b.json\n");
    r.exec("--script script.txt");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(r.file("a.json")));
    EXPECT_TRUE(fs::exists(r.file("b.json")));
}

TEST(Driver, BadScriptsAndOptionsFailBeforeAnythingRuns) {
    BinaryRun r("bad");
    r.script("100 tap 10 10\n\n200 tuch 1 began 0 0\n");
    r.exec("--script script.txt --trace t.jsonl");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("script.txt:3: unknown event 'tuch'"), std::string::npos) << r.err;
    EXPECT_TRUE(r.trace.empty()) << "nothing ran";

    const std::pair<const char*, const char*> bad[] = {
        {"--frames abc", "--frames"},     {"--seed", "needs a value"},     {"--bogus", "unknown option '--bogus'"},
        {"--service nameonly", "NAME=VALUE"}, {"--script missing.txt", "missing.txt"},
        {"--scene nowhere --frames 2", "unknown scene 'nowhere' (known: loader, menu,"},
        {"--trace /nonexistent/dir/t.jsonl", "trace"},
        {"--service ads=sometimes", "ads=sometimes is not understood (known values: fill, nofill)"},
        {"--service weather=rain", "unknown --service weather (known: ads, services, share, video, web)"},
        {"--script .", "cannot read the script ."}};
    for (auto [args, msg] : bad) {
        BinaryRun b("opt");
        b.exec(args);
        EXPECT_EQ(b.code, 2) << args;
        EXPECT_NE(b.err.find(msg), std::string::npos) << args << ": " << b.err;
        EXPECT_FALSE(fs::exists(b.file("data"))) << args << ": refused before start-up writes anything";
    }
    // Script times are finite milliseconds within a day.
    for (const char* time : {"1e300", "86400001", "inf", "nan", "-1"}) {
        BinaryRun b("time");
        b.script(std::string("100 tap 1 1\n") + time + " quit\n");
        b.exec("--script script.txt");
        EXPECT_EQ(b.code, 2) << time;
        EXPECT_NE(b.err.find("script.txt:2: bad time"), std::string::npos) << b.err;
    }
}

}  // namespace
