// The persistent store: round trip of every value type, crash-safe saving and damaged files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store.h"
#include "engine/trace.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("skelvane-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path);
    }
    ~TempDir() { fs::remove_all(path); }
    void write(const std::string& file, const std::string& text) const {
        fs::create_directories(path);
        std::ofstream(path / file) << text;
    }
    std::string read(const std::string& file) const {
        std::ifstream in(path / file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST(Store, RoundTripKeepsTypesAndAbsentIsDistinct) {
    TempDir d;
    {
        eng::Store s(d.path.string(), nullptr);
        auto& b = s.box("scores");
        b.store("on", true);
        b.store("off", false);
        b.store("zero", 0.0);
        b.store("coins", 250.0);
        b.store("ratio", 0.125);
        b.store("empty", std::string());
        b.store("list", std::string("3,7,12"));
        b.store("gone", 5.0);
        b.store("gone", eng::Value{});  // storing absent removes
        ASSERT_TRUE(b.save());
    }
    eng::Store s(d.path.string(), nullptr);
    auto& b = s.box("scores");
    EXPECT_EQ(b.retrieve("on"), eng::Value(true));
    EXPECT_EQ(b.retrieve("off"), eng::Value(false));
    EXPECT_EQ(b.retrieve("zero"), eng::Value(0.0));
    EXPECT_EQ(b.retrieve("coins"), eng::Value(250.0));
    EXPECT_EQ(b.retrieve("ratio"), eng::Value(0.125));
    EXPECT_EQ(b.retrieve("empty"), eng::Value(std::string()));
    EXPECT_EQ(b.retrieve("list"), eng::Value(std::string("3,7,12")));
    EXPECT_TRUE(eng::isAbsent(b.retrieve("gone")));
    EXPECT_TRUE(eng::isAbsent(b.retrieve("never")));
    EXPECT_EQ(b.data().size(), 7u);
}

TEST(Store, SaveIsTracedWithTheWholeBox) {
    TempDir d;
    eng::Trace trace;
    std::vector<nlohmann::json> seen;
    trace.observer = [&](const nlohmann::json& j) { seen.push_back(j); };
    eng::Store s(d.path.string(), &trace);
    auto& b = s.box("scores");
    b.store("Coins", 200.0);
    b.store("SoundOn", true);
    b.save();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["ev"], "save");
    EXPECT_EQ(seen[0]["box"], "scores");
    EXPECT_EQ(seen[0]["data"], nlohmann::json::parse(R"({"Coins":200,"SoundOn":true})"));
    EXPECT_EQ(seen[0]["data"]["Coins"].dump(), "200") << "whole numbers are written without a fraction";
}

TEST(Store, InterruptedSaveLeavesTheLastGoodBox) {
    TempDir d;
    d.write("scores.json", R"({"Coins": 40})");
    d.write("scores.json.tmp", R"({"Coins": 9999, "Trunc)");  // a save cut short before its rename
    eng::Store s(d.path.string(), nullptr);
    auto& b = s.box("scores");
    EXPECT_EQ(b.retrieve("Coins"), eng::Value(40.0));
    b.store("Coins", 41.0);
    ASSERT_TRUE(b.save());
    EXPECT_FALSE(fs::exists(d.path / "scores.json.tmp"));
    EXPECT_EQ(nlohmann::json::parse(d.read("scores.json"))["Coins"], 41);
}

TEST(Store, DamagedFilesAreMovedAsideAndTheBoxStartsEmpty) {
    const char* damaged[] = {"{\"Coins\": 4", "[1, 2, 3]", "", "\xff\xfe garbage"};
    for (const char* text : damaged) {
        TempDir d;
        d.write("scores.json", text);
        d.write("scores.json.damaged-1", "an older casualty");
        ::testing::internal::CaptureStderr();
        eng::Store s(d.path.string(), nullptr);
        auto& b = s.box("scores");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(b.data().empty()) << text;
        EXPECT_NE(err.find("scores.json"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one clear line: " << err;
        EXPECT_EQ(d.read("scores.json.damaged-2"), text) << "kept under a fresh name";
        EXPECT_EQ(d.read("scores.json.damaged-1"), "an older casualty");
        b.store("Coins", 1.0);
        EXPECT_TRUE(b.save()) << "the game carries on and can save again";
    }
}

TEST(Store, ValuesOfOtherTypesAreDroppedWithAMessage) {
    TempDir d;
    d.write("scores.json", R"({"Coins": 5, "bad": [1], "worse": {"a": 1}, "nothing": null, "Name": "x"})");
    ::testing::internal::CaptureStderr();
    eng::Store s(d.path.string(), nullptr);
    auto& b = s.box("scores");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.data().size(), 2u);
    EXPECT_EQ(b.retrieve("Name"), eng::Value(std::string("x")));
    EXPECT_NE(err.find("'bad'"), std::string::npos);
    EXPECT_NE(err.find("'nothing'"), std::string::npos);
}

TEST(Store, MissingDataDirIsCreatedAndUnwritableSaveReportsFalse) {
    TempDir d;
    eng::Store s((d.path / "deep" / "er").string(), nullptr);
    EXPECT_TRUE(fs::is_directory(d.path / "deep" / "er"));
    auto& b = s.box("scores");
    b.store("a", 1.0);
    EXPECT_TRUE(b.save());
    if (::geteuid() != 0) {  // root writes anywhere
        fs::permissions(d.path / "deep" / "er", fs::perms::owner_read | fs::perms::owner_exec);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(b.save());
        ::testing::internal::GetCapturedStderr();
        fs::permissions(d.path / "deep" / "er", fs::perms::owner_all);
    }
    EXPECT_EQ(b.retrieve("a"), eng::Value(1.0)) << "a failed save loses nothing in memory";
}

TEST(Store, DefaultDataDirFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(eng::Store::defaultDataDir(), "/tmp/xdg-here/skelvane");
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(eng::Store::defaultDataDir(), std::string(home) + "/.local/share/skelvane");
    }
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
