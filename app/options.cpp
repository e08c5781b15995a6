// Option parsing: strict, so a typo in a test command fails loudly instead of running defaults.
#include "app/options.h"

#include <cerrno>
#include <cstdlib>

#include "engine/services.h"

namespace app {

namespace {
// Accepts a base-10 integer only when strtoll consumes the whole string, so '12x' fails because
// end stops at the x. An empty string is turned away first, since end would equal its end and it
// would pass as 0; that path leaves out unset.
bool toInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    // strtoll reports overflow through errno but does not clear it on success, so a stale value
    // would reject a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end == s.c_str() + s.size();
}
}  // namespace

const char* usage() {
    return "usage: skelvane [--headless] [--data-dir DIR] [--seed N] [--clock EPOCH_SECONDS] [--scene NAME]\n"
           "                [--script FILE] [--trace FILE] [--frames N] [--assets DIR] [--service NAME=VALUE]...\n"
           "       skelvane --help | --version\n";
}

const char* help() {
    return "skelvane: a tennis game for phones, played here in a window (or headless, for tests).\n\n"
           "Options:\n"
           "  --data-dir DIR          keep settings and progress in DIR (default $XDG_DATA_HOME/skelvane\n"
           "                          or ~/.local/share/skelvane)\n"
           "  --assets DIR            read images and sounds from DIR instead of the installed ones\n"
           "  --scene NAME            start in scene NAME instead of the splash (e.g. game, gamex)\n"
           "  --seed N                seed the random generator (default: the clock)\n"
           "  --clock EPOCH_SECONDS   the wall-clock time the game starts at\n"
           "  --service NAME=VALUE    how a phone-service stand-in behaves (ads, video, services, share, web)\n"
           "  --headless              no window and no sound device; virtual time only (for tests)\n"
           "  --script FILE           with --headless: input and outputs, one event a line\n"
           "  --trace FILE            write the observable events as JSON lines\n"
           "  --frames N              with --headless: run N frames, then stop\n"
           "  --version               print the version\n"
           "  -h, --help              print this help\n\n"
           "In the window: the mouse is the finger (press and drag), Escape is the back key, F1 the menu\n"
           "key, F11 or Alt+Enter toggles fullscreen; closing the window saves and quits.\n";
}

// Walks the arguments once, left to right, and stops at the first bad one. A repeated option
// overwrites the earlier value, and --help does not end the walk, so a bad option after it still
// fails. Rules that span options, such as --frames needing --headless, are left to main.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool hasInline = false;
        // Only arguments starting with two dashes are split, at their first '=': '--service=ads=x'
        // becomes option '--service' with value 'ads=x', while '-h=1' stays whole and ends up as
        // unknown.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.erase(eq);
            hasInline = true;
        }
        // Without an inline value this consumes the next argument and advances the loop's i,
        // whatever that argument looks like: '--seed -5' takes '-5', which the range check then
        // rejects.
        auto takeValue = [&]() -> bool {
            if (hasInline) return true;
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // '--headless=' is refused too, since hasInline records the '=' and not whether text
        // follows it.
        auto flag = [&]() -> bool {
            if (hasInline) error = "option " + arg + " takes no value";
            return !hasInline;
        };

        if (arg == "--headless") {
            if (!flag()) return std::nullopt;
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag()) return std::nullopt;
            o.help = true;
        } else if (arg == "--version") {
            if (!flag()) return std::nullopt;
            o.version = true;
        } else if (arg == "--data-dir" || arg == "--scene" || arg == "--script" || arg == "--trace" ||
                   arg == "--assets") {
            if (!takeValue()) return std::nullopt;
            // main reads an empty scene, script, trace or assets string as not given, so an empty
            // value is refused here rather than silently ignored.
            if (value.empty()) {
                error = "option " + arg + " needs a non-empty value";
                return std::nullopt;
            }
            (arg == "--data-dir" ? o.dataDir
             : arg == "--scene"  ? o.scene
             : arg == "--script" ? o.scriptFile
             : arg == "--trace"  ? o.traceFile
                                 : o.assetsDir) = value;
        } else if (arg == "--seed") {
            long long n;
            if (!takeValue()) return std::nullopt;
            // n is uninitialised until toInt sets it; the order of the || keeps it unread when
            // toInt fails.
            if (!toInt(value, n) || n < 0) {
                error = "--seed wants a whole number >= 0, not '" + value + "'";
                return std::nullopt;
            }
            o.seed = static_cast<uint64_t>(n);
        } else if (arg == "--clock") {
            long long n;
            if (!takeValue()) return std::nullopt;
            if (!toInt(value, n) || n < 0) {
                error = "--clock wants epoch seconds (a whole number >= 0), not '" + value + "'";
                return std::nullopt;
            }
            o.clock = static_cast<int64_t>(n);
        } else if (arg == "--frames") {
            long long n;
            if (!takeValue()) return std::nullopt;
            if (!toInt(value, n) || n < 1) {
                error = "--frames wants a whole number >= 1, not '" + value + "'";
                return std::nullopt;
            }
            o.frames = static_cast<long>(n);
        } else if (arg == "--service") {
            if (!takeValue()) return std::nullopt;
            const auto eq = value.find('=');
            // An empty name is an error, but 'ads=' gets through with an empty setting, leaving
            // serviceOptionError to judge it.
            if (eq == std::string::npos || eq == 0) {
                error = "--service wants NAME=VALUE, not '" + value + "'";
                return std::nullopt;
            }
            const std::string name = value.substr(0, eq), setting = value.substr(eq + 1);
            // An empty result means the setting is accepted.
            if (error = eng::serviceOptionError(name, setting); !error.empty()) return std::nullopt;
            o.services[name] = setting;
        } else {
            // args[i] and not arg, so the message shows the option as typed, with any '=value'
            // part.
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
