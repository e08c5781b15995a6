// System calls: opening an address, vibration, the status and navigation bars, the idle timer and
// the exit request. On the desktop only openURL does anything (xdg-open, without a shell, in the
// window build); the rest is traced.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "engine/services_internal.h"

// Checks an address before handing it to a child process, and records the other system requests.
// The bar and idle-timer setters keep the last value for the getters and act on nothing else here.
// launch adds each child's process id to children_, and tick clears out those that have ended.
extern char** environ;

namespace eng {

namespace {

// Returns the lower-cased text before the first colon, so "HTTPS:" gives "https". No colon, a
// leading colon or a character outside letters, digits, plus, minus and dot gives an empty string,
// which allowedAddress refuses.
std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string s = url.substr(0, colon);
    for (char& c : s) {
        // The cast matters: passing a negative char to isalnum or tolower is undefined.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return "";
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

bool allowedAddress(const std::string& url) {
    const std::string s = schemeOf(url);
    if (s != "http" && s != "https" && s != "market") return false;
    // No control characters: the address goes to another program as it is.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

class SystemStandIn final : public Part<System> {
public:
    explicit SystemStandIn(Hub& hub) : hub_(hub) {}
    ~SystemStandIn() override { reap(); }

    bool openURL(const std::string& url) override {
        const bool ok = allowedAddress(url);
        // opened means the address was accepted. A headless run returns true without starting
        // anything, and a failed launch does not change the result either.
        hub_.trace("openURL", {{"url", url}, {"opened", ok}});
        if (!ok) {
            std::fprintf(stderr, "skelvane: refusing to open \"%s\": only http, https and market addresses\n",
                         url.c_str());
            return false;
        }
        if (!hub_.headless()) launch(url);
        return true;
    }

    void vibrate(int ms) override { hub_.trace("vibrate", {{"ms", ms}}); }
    void setStatusBar(bool visible) override {
        statusBar_ = visible;
        hub_.trace("statusbar", {{"visible", visible}});
    }
    void setNavigationBar(const std::string& mode) override {
        navigation_ = mode;
        hub_.trace("immersive", {{"mode", mode}});
    }
    void setIdleTimer(bool enabled) override {
        idleTimer_ = enabled;
        hub_.trace("idletimer", {{"enabled", enabled}});
    }
    void requestExit() override {
        hub_.trace("exit", {});
        // Kept data is written before the quit is requested.
        if (hub_.engine.store) hub_.engine.store->saveAll();
        hub_.engine.requestQuit();
    }

    bool statusBarVisible() const override { return statusBar_; }
    const std::string& navigationBar() const override { return navigation_; }
    bool idleTimer() const override { return idleTimer_; }

    void tick() override { reap(); }

private:
    void launch(const std::string& url) {
        // The argument array needs writable characters, hence the copies. The literal's range
        // already includes its closing zero, while the address needs one added.
        std::vector<char> prog(std::begin("xdg-open"), std::end("xdg-open"));
        std::vector<char> arg(url.begin(), url.end());
        arg.push_back('\0');
        char* argv[] = {prog.data(), arg.data(), nullptr};
        pid_t pid = 0;
        // posix_spawnp returns the error number itself, so that value goes to strerror rather than
        // errno.
        const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
        if (err != 0) {
            std::fprintf(stderr, "skelvane: cannot open \"%s\": xdg-open: %s\n", url.c_str(), std::strerror(err));
            return;
        }
        children_.push_back(pid);
    }
    void reap() {
        // WNOHANG keeps this from blocking the update: waitpid gives 0 for a child still running,
        // which stays listed. An ended child gives its id and an error gives -1, and both are
        // dropped. Without this call ended children would remain as zombies.
        std::erase_if(children_, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    }

    Hub& hub_;
    bool statusBar_ = true, idleTimer_ = true;
    std::string navigation_ = "default";
    std::vector<pid_t> children_;
};

}  // namespace

std::unique_ptr<Part<System>> makeSystem(Hub& hub) { return std::make_unique<SystemStandIn>(hub); }

}  // namespace eng
