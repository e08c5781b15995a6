// Option parsing: strict, so a typo in a test command fails loudly instead of running defaults.
#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "engine/services.h"

namespace app {

namespace {
bool toInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end == s.c_str() + s.size();
}
}  // namespace

const char* usage() {
    return "usage: skelvane [--headless] [--data-dir DIR] [--seed N] [--clock EPOCH_SECONDS] [--scene NAME]\n"
           "                [--script FILE] [--trace FILE] [--frames N] [--assets DIR] [--service NAME=VALUE]...\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool hasInline = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.erase(eq);
            hasInline = true;
        }
        auto takeValue = [&]() -> bool {
            if (hasInline) return true;
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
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
        } else if (arg == "--data-dir" || arg == "--scene" || arg == "--script" || arg == "--trace" ||
                   arg == "--assets") {
            if (!takeValue()) return std::nullopt;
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
            if (eq == std::string::npos || eq == 0) {
                error = "--service wants NAME=VALUE, not '" + value + "'";
                return std::nullopt;
            }
            const std::string name = value.substr(0, eq), setting = value.substr(eq + 1);
            if (error = eng::serviceOptionError(name, setting); !error.empty()) return std::nullopt;
            o.services[name] = setting;
        } else {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
