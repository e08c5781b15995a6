// The persistent store: round trip of every value type, crash-safe saving and damaged files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store.h"
#include "engine/trace.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A data folder not yet made, inside a private temp folder of this test's own.
struct TempDir {
    // Declared before path, whose initializer reads owner.path; members are initialized in
    // declaration order.
    testdir::Private owner{"store"};
    fs::path path = owner.path / "data";
    // Makes the folder on first use, so a test that never calls this leaves the job to the store.
    // The stream is a temporary that closes at the end of its statement, so the text is in the
    // file before any store opens it.
    void write(const std::string& file, const std::string& text) const {
        fs::create_directories(path);
        std::ofstream(path / file) << text;
    }
    // A missing file reads as an empty string, so a comparison with the expected text fails
    // instead of the helper.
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
        // The scope ends the first store before the second opens the same folder, so the values
        // below come from disk. There is no flush() here, so the test also relies on closing a
        // store to finish its queued write.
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
    // Eight keys were stored and "gone" was removed, which leaves seven; looking up "never" must
    // not add an entry.
    EXPECT_EQ(b.data().size(), 7u);
}

TEST(Store, SaveIsTracedWithTheWholeBox) {
    TempDir d;
    eng::Trace trace;
    std::vector<nlohmann::json> seen;
    // The lambda keeps a reference to seen, and the store is given a pointer to trace. Both are
    // declared before the store and so outlive it.
    trace.observer = [&](const nlohmann::json& j) { seen.push_back(j); };
    eng::Store s(d.path.string(), &trace);
    auto& b = s.box("scores");
    b.store("Coins", 200.0);
    b.store("SoundOn", true);
    b.save();
    // No flush() comes first: the event is expected by the time save() returns, and the two
    // store() calls add none of their own.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["ev"], "save");
    EXPECT_EQ(seen[0]["box"], "scores");
    EXPECT_EQ(seen[0]["data"], nlohmann::json::parse(R"({"Coins":200,"SoundOn":true})"));
    // The comparison above treats 200 and 200.0 as equal, so only the dumped text can tell them
    // apart.
    EXPECT_EQ(seen[0]["data"]["Coins"].dump(), "200") << "whole numbers are written without a fraction";
}

TEST(Store, InterruptedSaveLeavesTheLastGoodBox) {
    TempDir d;
    d.write("scores.json", R"({"Coins": 40})");
    // Saves cut short before their rename: the old shared name, and a killed game's own one.
    d.write("scores.json.tmp", R"({"Coins": 9999, "Trunc)");
    // The number after the dash is a process id. This one is above the largest id Linux hands out,
    // so no running process can own the file.
    d.write("scores.json.tmp-999999999", R"({"Coins": 9998)");
    // The parent's id belongs to a process that is running but is not this test, so the file looks
    // like another game's save in progress.
    const std::string mine = "scores.json.tmp-" + std::to_string(::getppid());  // a live process's
    d.write(mine, "in progress");
    eng::Store s(d.path.string(), nullptr);
    auto& b = s.box("scores");
    EXPECT_EQ(b.retrieve("Coins"), eng::Value(40.0));
    b.store("Coins", 41.0);
    ASSERT_TRUE(b.save());
    // save() only queues the write, so the files may be checked only after flush() has waited for
    // it.
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(fs::exists(d.path / "scores.json.tmp"));
    EXPECT_FALSE(fs::exists(d.path / "scores.json.tmp-999999999"));
    EXPECT_TRUE(fs::exists(d.path / mine)) << "another running game's temporary file is left alone";
    EXPECT_EQ(nlohmann::json::parse(d.read("scores.json"))["Coins"], 41);
    EXPECT_EQ(nlohmann::json::parse(d.read("scores.json.bak"))["Coins"], 40) << "the state it replaced";
}

TEST(Store, SavesAreWrittenInOrderOffTheCallerAndFlushedOnDemand) {
    TempDir d;
    eng::Store s(d.path.string(), nullptr);
    // Slows each write enough to show who waits for it: five writes done inside save() would take
    // about 200 ms, while the loop below must end in under 40 ms.
    s.setWriteDelay(std::chrono::milliseconds(40));
    auto& b = s.box("scores");
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 1; i <= 5; ++i) {
        b.store("Coins", double(i));
        ASSERT_TRUE(b.save());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(40)) << "save() never waits";
    ASSERT_TRUE(s.flush());
    // A write that overtook a later one would leave a smaller number here, such as 4.
    EXPECT_EQ(nlohmann::json::parse(d.read("scores.json"))["Coins"], 5) << "the last state wins";
}

TEST(Store, DamagedFilesAreMovedAsideAndTheBoxStartsFromItsBackup) {
    struct Case {
        const char* text;
        const char* backup;  // nullptr: none
        double coins;        // what the box starts with; -1 empty
    };
    // In order: a cut-off object with a good backup; valid JSON that is no object, with a backup
    // just as unusable; an empty file without a backup; and bytes that are no JSON, with a backup
    // whose null entry does not stop its Coins from loading.
    const Case cases[] = {{"{\"Coins\": 4", R"({"Coins": 3})", 3}, {"[1, 2, 3]", "[]", -1},
                          {"", nullptr, -1}, {"\xff\xfe garbage", R"({"Coins": 7, "x": null})", 7}};
    for (const Case& c : cases) {
        TempDir d;
        d.write("scores.json", c.text);
        // Takes number 1, so the copy made below has to move on to number 2.
        d.write("scores.json.damaged-1", "an older casualty");
        if (c.backup) d.write("scores.json.bak", c.backup);
        ::testing::internal::CaptureStderr();
        eng::Store s(d.path.string(), nullptr);
        auto& b = s.box("scores");
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.coins < 0) {
            EXPECT_TRUE(b.data().empty()) << c.text;
        } else {
            EXPECT_EQ(b.retrieve("Coins"), eng::Value(c.coins)) << c.text;
        }
        EXPECT_NE(err.find(c.coins < 0 ? "empty box" : "from the backup"), std::string::npos) << err;
        // Still one line in the second case, where both the box file and its backup are unusable.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one clear line: " << err;
        EXPECT_EQ(d.read("scores.json.damaged-2"), c.text) << "kept under a fresh name";
        EXPECT_EQ(d.read("scores.json.damaged-1"), "an older casualty");
        b.store("Coins", 1.0);
        EXPECT_TRUE(b.save()) << "the game carries on and can save again";
        EXPECT_TRUE(s.flush());
        if (c.coins >= 0) {
            // The damaged file was moved away, so this save has no good state to turn into a new
            // backup. The old one must still hold 3 or 7, neither the damaged text nor the 1 just
            // saved.
            EXPECT_EQ(nlohmann::json::parse(d.read("scores.json.bak"))["Coins"], c.coins) << "the backup stays good";
        }
    }
}

TEST(Store, OnlyTheNewestDamagedCopiesAreKeptAndNoneIsOverwritten) {
    TempDir d;
    d.write("scores.json.damaged-9", "nine");
    // Each pass damages the box again and opens a new store. The copies are 9 and 10 after the
    // first pass, then 9 to 11, then 10 to 12 as 9 is dropped, and finally 11 to 13.
    for (int i = 0; i < 4; ++i) {
        d.write("scores.json", "broken " + std::to_string(i));
        ::testing::internal::CaptureStderr();
        eng::Store s(d.path.string(), nullptr);
        s.box("scores");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("scores.json.damaged-" + std::to_string(10 + i)), std::string::npos) << err;
        if (i == 2) {
            EXPECT_NE(err.find("removed scores.json.damaged-9"), std::string::npos) << err;
        }
    }
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(d.path)) left.push_back(e.path().filename().string());
    // Directory order is unspecified, so sort before comparing. No scores.json is expected in the
    // list, since each one was moved aside and the box was never saved.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"scores.json.damaged-11", "scores.json.damaged-12",
                                               "scores.json.damaged-13"}));
    EXPECT_EQ(d.read("scores.json.damaged-13"), "broken 3");
}

TEST(Store, ValuesOfOtherTypesReadAsAbsentAndAreListedForTheirOwner) {
    TempDir d;
    d.write("scores.json", R"({"Coins": 5, "bad": [1], "worse": {"a": 1}, "nothing": null, "Name": "x"})");
    ::testing::internal::CaptureStderr();
    eng::Store s(d.path.string(), nullptr);
    auto& b = s.box("scores");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the owner reports them";
    EXPECT_EQ(b.data().size(), 2u);
    EXPECT_EQ(b.retrieve("Name"), eng::Value(std::string("x")));
    std::vector<std::string> keys;
    for (const auto& k : b.damagedKeys()) keys.push_back(k.key + ":" + k.type);
    // The keys come in alphabetical order, not file order: "nothing" precedes "worse" although the
    // file has them the other way round.
    EXPECT_EQ(keys, (std::vector<std::string>{"bad:array", "nothing:null", "worse:object"}));
}

// Reading a file the player cannot read says so and never moves or overwrites it. Root reads
// everything, so the check drops to an ordinary user in a child process.
TEST(Store, AFileThatCannotBeReadIsLeftAsItIs) {
    TempDir d;
    d.write("scores.json", R"({"Coins": 900})");
    // Opens the folder to everyone, so that its permissions are not what keeps the child from
    // moving or replacing the file.
    fs::permissions(d.path, fs::perms::all);
    fs::permissions(d.path / "scores.json", fs::perms::none);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // _exit skips the destructors of the child's copies of the test's objects, the temp folder
        // among them.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::testing::internal::CaptureStderr();
        // A failed expectation in the child would not reach the parent's test result, so the exit
        // code carries it: 3 for the user change, 4 for a box that is not read-only or a save that
        // succeeds, 5 for flush() and 6 for the message. A later failure replaces an earlier code.
        int code = 0;
        {
            eng::Store s(d.path.string(), nullptr);
            auto& b = s.box("scores");
            b.store("Coins", 1.0);
            if (!b.readOnly() || b.save()) code = 4;
            // The refused save queued nothing, so flush() has no failure to report.
            if (s.flush() == false) code = 5;
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (err.find("cannot read") == std::string::npos || err.find("leaving the file as it is") == std::string::npos)
            code = 6;
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Gives the owner access again, as d.read() would otherwise return an empty string.
    fs::permissions(d.path / "scores.json", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(d.read("scores.json"), R"({"Coins": 900})");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(d.path)) left.push_back(e.path().filename().string());
    // The exact list also rules out a backup, a temporary file and a damaged copy.
    EXPECT_EQ(left, std::vector<std::string>{"scores.json"});
}

TEST(Store, MissingDataDirIsCreatedAndUnwritableSaveReportsFalse) {
    TempDir d;
    eng::Store s((d.path / "deep" / "er").string(), nullptr);
    EXPECT_TRUE(fs::is_directory(d.path / "deep" / "er"));
    auto& b = s.box("scores");
    b.store("a", 1.0);
    EXPECT_TRUE(b.save());
    if (::geteuid() != 0) {  // root writes anywhere
        // Without write permission on the folder no file can be created or renamed in it.
        fs::permissions(d.path / "deep" / "er", fs::perms::owner_read | fs::perms::owner_exec);
        ::testing::internal::CaptureStderr();
        // Still true, because the state is only queued here; the failure comes to light in
        // flush().
        EXPECT_TRUE(b.save());
        EXPECT_FALSE(s.flush()) << "the failed write is reported";
        ::testing::internal::GetCapturedStderr();
        fs::permissions(d.path / "deep" / "er", fs::perms::owner_all);
    }
    EXPECT_EQ(b.retrieve("a"), eng::Value(1.0)) << "a failed save loses nothing in memory";
}

TEST(Store, DefaultDataDirFollowsXdgAndSaysWhereItWritesWithoutEither) {
    // Copies the text, since a later setenv may invalidate the pointer from getenv. An unset
    // variable becomes nullopt, which keeps it apart from one set to an empty string.
    auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto oldXdg = saved("XDG_DATA_HOME"), oldHome = saved("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(eng::Store::defaultDataDir(), "/tmp/xdg-here/skelvane");
    ::setenv("XDG_DATA_HOME", "relative/share", 1);  // invalid under the base-directory rules
    EXPECT_EQ(eng::Store::defaultDataDir(), "/home/player/.local/share/skelvane");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(eng::Store::defaultDataDir(), "/home/player/.local/share/skelvane");

    ::unsetenv("HOME");
    TempDir d;
    fs::create_directories(d.path);
    const fs::path cwd = fs::current_path();
    // With neither variable set the store falls back to a folder under the working directory, so
    // the test moves into its temp folder first. The old directory is restored before the checks,
    // because it is shared by the whole process.
    fs::current_path(d.path);
    ::testing::internal::CaptureStderr();
    { eng::Store s("", nullptr); }
    const std::string err = ::testing::internal::GetCapturedStderr();
    fs::current_path(cwd);
    EXPECT_NE(err.find((d.path / "skelvane-data").string()), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(d.path / "skelvane-data"));

    // The environment outlives this test, so each variable gets its old value back, or is unset
    // again if it had none.
    for (auto [name, old] : {std::pair{"XDG_DATA_HOME", oldXdg}, std::pair{"HOME", oldHome}})
        if (old) ::setenv(name, old->c_str(), 1); else ::unsetenv(name);
}

}  // namespace
