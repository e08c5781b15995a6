// The generators' failures say what went wrong: a helper program's own error and exit status,
// and a bad number on the command line is refused (exit 2) rather than aborting.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/file_text.h"
#include "tools/audio/run_command.h"

namespace {

TEST(RunCommand, FailuresKeepTheHelpersStderrAndSayWhy) {
    struct Case {
        std::vector<std::string> argv;
        bool ok;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {{"sh", "-c", "echo fine; exit 0"}, true, {}},
        {{"sh", "-c", "echo broken input >&2; exit 3"}, false, {"broken input", "exit status 3"}},
        {{"sh", "-c", "kill -TERM $$"}, false, {"signal 15"}},
        {{"skelvane-no-such-program"}, false, {"cannot run skelvane-no-such-program"}},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const bool ok = audiogen::runCommand(c.argv);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, c.ok) << c.argv.back();
        for (const auto& s : c.said) EXPECT_NE(err.find(s), std::string::npos) << c.argv.back() << ": " << err;
        if (c.ok) {
            EXPECT_EQ(err, "");
        }
    }
}

TEST(ImageGenerator, RefusesABadJobCount) {
    for (const char* jobs : {"abc", "0", "-3", "4x"}) {
        const std::string cmd = std::string("'") + SKELVANE_IMAGEGEN + "' --inventory x --out y --jobs " + jobs +
                                " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << jobs;
        EXPECT_EQ(WEXITSTATUS(status), 2) << jobs;
    }
}

#ifdef SKELVANE_AUDIOGEN
// The audio generator's options go anywhere; anything else is refused with the usage line and 2
// (an option is never taken for the inventory file).
TEST(AudioGenerator, TakesAJobCountAndRefusesWhatItDoesNotKnow) {
    struct Case {
        const char* args;
        int code;
        const char* said;
    };
    const Case cases[] = {
        {"--bogus inv.json out", 2, "unknown option --bogus"},
        {"--jobs 0 inv.json out", 2, "--jobs wants a whole number from 1 to 256, not '0'"},
        {"--jobs abc inv.json out", 2, "not 'abc'"},
        {"inv.json out --jobs", 2, "unknown option --jobs (it needs a value)"},
        {"inv.json", 2, "usage: skelvane_audio_gen INVENTORY.json ASSETS_DIR"},
        // Accepted: the run gets as far as the inventory, which is not there.
        {"--jobs 3 /no/such/inventory.json out", 1, "/no/such/inventory.json"},
    };
    const std::string err = (std::filesystem::temp_directory_path() /
                             ("skelvane-audiogen-" + std::to_string(::getpid()) + ".txt"))
                                .string();
    for (const auto& c : cases) {
        const std::string cmd = std::string("'") + SKELVANE_AUDIOGEN + "' " + c.args + " 2>'" + err + "'";
        const int status = std::system(cmd.c_str());
        const std::string said = readAll(err);
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args << ": " << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.args << ": " << said;
        if (c.code == 2) {
            EXPECT_NE(said.find("usage: "), std::string::npos) << c.args << ": " << said;
        }
    }
    std::filesystem::remove(err);
}
#endif

}  // namespace
