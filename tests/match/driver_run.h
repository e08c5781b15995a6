#pragma once
// Runs the game binary headless on a prepared folder: <dir>/script.txt in, <dir>/data as the data
// dir, and the trace read back from <dir>/trace.jsonl.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace matchtest {

struct DriverResult {
    int rc = -1;
    std::vector<nlohmann::json> trace;
};

inline DriverResult RunScene(const std::filesystem::path& dir, const std::string& scene) {
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + SKELVANE_BIN +
                            "' --headless --seed 3 --scene " + scene + " --data-dir '" + (dir / "data").string() +
                            "' --trace '" + (dir / "trace.jsonl").string() + "' --script '" +
                            (dir / "script.txt").string() + "' > /dev/null 2>&1";
    DriverResult r;
    r.rc = std::system(cmd.c_str());
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) r.trace.push_back(nlohmann::json::parse(line));
    return r;
}

}  // namespace matchtest
