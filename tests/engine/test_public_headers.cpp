// The headers that the game's files reach leave the heavy libraries (JSON, Box2D, SDL, regex) to
// the few engine sources that use them, so that a change to one file does not recompile them
// everywhere and every game file stays quick to compile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The project headers a file includes ("folder/name.h"), as paths from the source root.
std::vector<std::string> quotedIncludes(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#include \"", 0) != 0) continue;
        const auto end = line.find('"', 10);
        if (end != std::string::npos) out.push_back(line.substr(10, end - 10));
    }
    return out;
}

TEST(PublicHeaders, HeadersTheGameReachesIncludeNoHeavyLibrary) {
    const fs::path root(SKELVANE_SOURCE_DIR);
    std::vector<std::string> todo;
    for (const char* folder : {"shell", "court", "match", "frontend", "versus", "tutorial", "app"})
        for (const auto& entry : fs::directory_iterator(root / folder))
            if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
                for (auto& inc : quotedIncludes(entry.path())) todo.push_back(inc);
    std::set<std::string> reached;
    while (!todo.empty()) {
        const std::string header = todo.back();
        todo.pop_back();
        if (!reached.insert(header).second || !fs::exists(root / header)) continue;
        for (auto& inc : quotedIncludes(root / header)) todo.push_back(inc);
    }
    const std::vector<std::string> heavy = {"<nlohmann/json.hpp>", "<box2d/", "<SDL", "<regex>"};
    int engineHeaders = 0;
    for (const auto& header : reached) {
        if (header.rfind("engine/", 0) == 0) ++engineHeaders;
        std::ifstream in(root / header);
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (line.rfind("#include <", 0) != 0) continue;
            for (const auto& h : heavy) EXPECT_EQ(line.find(h), std::string::npos) << header << ":" << lineNo << ": " << line;
        }
    }
    EXPECT_GT(engineHeaders, 10);  // the walk found the engine
}

}  // namespace
