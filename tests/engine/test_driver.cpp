// The skelvane binary run headless end to end: options, script, trace, dump and exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Each run owns one scratch folder, so the order is fixed: write the input files, call exec, then
// read code, err, trace and any files the binary left. Call exec once per object, because trace is
// appended to and never cleared. The folder goes with the object, so checks on files have to
// happen while it is alive.
struct BinaryRun {
    fs::path dir;
    int code = -1;
    std::string err;
    std::vector<nlohmann::json> trace;

    // Two live objects must not share a tag, or the second would wipe the first one's folder.
    // Reusing a tag in a loop works because each object is destroyed before the next is built.
    explicit BinaryRun(const std::string& tag) {
        // The pid keeps runs of the suite side by side from sharing a folder.
        dir = fs::temp_directory_path() / ("skelvane-driver-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~BinaryRun() { testdir::remove(dir); }
    fs::path file(const std::string& name) const { return dir / name; }
    // The temporary stream closes at the end of the statement, so the text is on disk before exec
    // starts the binary.
    void script(const std::string& text) const { std::ofstream(dir / "script.txt") << text; }

    // The shell changes into the folder first, so relative names in args, the data folder and
    // stderr.txt all land there. args is pasted in unquoted and split by the shell, which is how
    // one string carries several options.
    void exec(const std::string& args) {
        const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                SKELVANE_BIN + "' --headless --data-dir data --seed 7 " + args + " 2> stderr.txt";
        // std::system returns a wait status, not an exit code. code stays -1 when the shell could
        // not be started or did not exit normally.
        const int st = std::system(cmd.c_str());
        code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::ifstream e(dir / "stderr.txt");
        std::stringstream ss;
        ss << e.rdbuf();
        err = ss.str();
        // Without a t.jsonl the loop reads nothing and trace stays empty. A line that is not valid
        // JSON makes parse throw, which fails the test.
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
        // Sixty frames of 1000/60 ms end at 1000 ms; the small slack only absorbs floating-point
        // rounding.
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
    // Only the type is checked, so the test does not depend on whether the game takes this key.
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
    // Quit is due at 300 ms, which is frame 18 exactly; 17 allows one more frame of 16.7 ms.
    for (const auto& j : r.trace) EXPECT_LE(j["t"].get<double>(), 300.0 + 17) << j;
}

TEST(Driver, WithoutFramesOrQuitTheRunEndsOneSecondAfterTheScript) {
    BinaryRun r("tail");
    // The second dump falls between frame 119 (1983.3 ms) and frame 120 (2000 ms), so the run has
    // to last until the later frame to write it. exec blocks until the binary exits, so a run that
    // never ended would hang here.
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

    // Pairs of arguments and a fragment stderr must contain. A bare --seed works as a missing
    // value because exec puts args last and the shell takes the redirection away, leaving nothing
    // after it.
    const std::pair<const char*, const char*> bad[] = {
        {"--frames abc", "--frames"},     {"--seed", "needs a value"},     {"--bogus", "unknown option '--bogus'"},
        {"--service nameonly", "NAME=VALUE"}, {"--script missing.txt", "missing.txt"},
        {"--scene nowhere --frames 2", "unknown scene 'nowhere' (known: loader, menu,"},
        {"--trace /nonexistent/dir/t.jsonl", "trace"},
        {"--service ads=sometimes", "ads=sometimes is not understood (known values: fill, nofill)"},
        {"--service weather=rain", "unknown --service weather (known: ads, services, share, video, web)"},
        {"--script .", "cannot read the script ."}};
    for (auto [args, msg] : bad) {
        // A fresh folder for each pass, so a data folder left by one case cannot affect the check
        // in the next.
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

// Save files that are no plain files, or damaged copies whose numbers ran out: one line each, a
// whole run on defaults and exit 0, and what was there is still there.
TEST(Driver, OddSaveFilesGiveOneLineAndARunOnDefaults) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<void(const fs::path&)> check;
    };
    // A fifo without a writer blocks its reader and /dev/zero never ends, so a binary that read
    // either like a plain file would hang. In the third case the highest nine-digit suffix is
    // taken: the older copy is expected to move to 1 and the newly damaged save to become 2.
    const Case cases[] = {
        {"fifo", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "scores.json").c_str(), 0600), 0); },
         [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "scores.json")); }},
        {"zero", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "scores.json"); },
         [](const fs::path& d) { EXPECT_EQ(fs::read_symlink(d / "scores.json"), "/dev/zero"); }},
        {"ninedigits",
         [](const fs::path& d) {
             std::ofstream(d / "scores.json") << "broken";
             std::ofstream(d / "scores.json.damaged-999999999") << "older";
         },
         [](const fs::path& d) {
             std::ifstream older(d / "scores.json.damaged-1"), newer(d / "scores.json.damaged-2");
             std::string a, b;
             std::getline(older, a);
             std::getline(newer, b);
             EXPECT_EQ(a, "older");
             EXPECT_EQ(b, "broken");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryRun r(std::string("odd-") + c.name);
        // The folder has to exist before the run, since make plants the odd save inside it.
        fs::create_directories(r.file("data"));
        c.make(r.file("data"));
        r.exec("--frames 30 --trace t.jsonl");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("scores.json"), std::string::npos) << r.err;
        EXPECT_FALSE(r.events("scene").empty()) << "the game ran";
        c.check(r.file("data"));
    }
}

TEST(Driver, TraceSnapshotAndDumpWritesThatFailEndTheRunNonZero) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    BinaryRun trace("full-trace");
    // /dev/full opens normally but fails each write for lack of space, so this covers errors while
    // writing, unlike the unopenable trace path that is refused with code 2.
    trace.exec("--frames 30 --trace /dev/full");
    EXPECT_EQ(trace.code, 1);
    EXPECT_NE(trace.err.find("cannot write the trace file /dev/full"), std::string::npos) << trace.err;
    for (const char* event : {"snapshot", "dump"}) {
        BinaryRun r(std::string("full-") + event);
        // The dump at 200 ms is a marker: after.json would appear if the run carried on past the
        // failed write at 100 ms.
        r.script(std::string("100 ") + event + " /dev/full\n200 dump after.json\n300 quit\n");
        r.exec("--script script.txt");
        EXPECT_NE(r.code, 0) << event;
        EXPECT_FALSE(fs::exists(r.file("after.json"))) << event << ": the run ends there";
        // Wrapping the literal in std::string makes this compare the text and not two pointers.
        EXPECT_NE(r.err.find(std::string("cannot write ") + (event == std::string("dump") ? "the dump" : "snapshot") +
                             " /dev/full"),
                  std::string::npos)
            << r.err;
    }
}

}  // namespace
