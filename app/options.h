#pragma once
// Command-line options of the skelvane binary.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false, version = false;
    std::string dataDir, scene, scriptFile, traceFile, assetsDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> clock;
    std::optional<long> frames;
    std::map<std::string, std::string> services;
};

// Parses argv (without argv[0]). On a bad option returns nothing and sets error to one clear line.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usage();  // the synopsis, for a bad command line
const char* help();   // every option and the window's keys, for --help

}  // namespace app
