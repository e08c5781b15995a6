// The skelvane binary's own command line outside the headless driver: help, version, options that
// only make sense headless, and a start without any display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Result {
    int code = -1;
    std::string out;  // stdout and stderr together
};

Result run(const std::string& envAndArgs) {
    // timeout: a regression here would be a window that never closes, not a failure.
    const std::string cmd = "env " + envAndArgs.substr(0, envAndArgs.find('|')) + " timeout 20 '" + SKELVANE_BIN +
                            "' " + envAndArgs.substr(envAndArgs.find('|') + 1) + " 2>&1";
    Result r;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(CommandLine, HelpVersionAndWindowOnlyRefusals) {
    struct Case {
        const char* envAndArgs;  // "ENV=... | args"
        int code;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"SDL_VIDEODRIVER=dummy | --help", 0,
         {"--data-dir", "--assets", "--scene", "--seed", "--clock", "--service", "--headless", "--script", "--trace",
          "--frames", "--version", "Escape", "F1", "F11", "closing the window"}},
        {"SDL_VIDEODRIVER=dummy | --version", 0, {"skelvane " SKELVANE_VERSION}},
        {"SDL_VIDEODRIVER=dummy | --frames 3", 2, {"--frames needs --headless"}},
        {"SDL_VIDEODRIVER=dummy | --version=1", 2, {"takes no value"}},
        // No display and no driver asked for: SDL would fall back to an invisible window.
        {"-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy | --data-dir /nonexistent/x", 1,
         {"no window can be opened", "--headless"}},
    };
    for (const auto& c : cases) {
        const Result r = run(c.envAndArgs);
        EXPECT_EQ(r.code, c.code) << c.envAndArgs << ": " << r.out;
        for (const auto& s : c.said) EXPECT_NE(r.out.find(s), std::string::npos) << c.envAndArgs << ": " << s;
    }
}

}  // namespace
