// The generators' failures say what went wrong: a helper program's own error and exit status,
// and a bad number on the command line is refused (exit 2) rather than aborting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace
