// Headers that the game's files include leave the heavy libraries (JSON, Box2D, SDL, regex) to the
// few sources that use them, so that a change to one file does not recompile them everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(PublicHeaders, IncludeNoHeavyLibrary) {
    const std::vector<std::string> heavy = {"<nlohmann/json.hpp>", "<box2d/", "<SDL", "<regex>"};
    // The drawing backend's own header hands SDL's renderer around; only the backends include it.
    const std::vector<std::string> exempt = {"engine/render.h"};
    int headers = 0;
    for (const char* folder : {"engine", "shell", "court", "match", "frontend", "versus", "tutorial", "app"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SKELVANE_SOURCE_DIR) / folder)) {
            const std::string name = entry.path().filename().string();
            const std::string rel = std::string(folder) + "/" + name;
            if (entry.path().extension() != ".h" || name.ends_with("_internal.h")) continue;
            if (std::find(exempt.begin(), exempt.end(), rel) != exempt.end()) continue;
            ++headers;
            std::ifstream in(entry.path());
            int lineNo = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNo;
                if (line.rfind("#include", 0) != 0) continue;
                for (const auto& h : heavy) EXPECT_EQ(line.find(h), std::string::npos) << rel << ":" << lineNo << ": " << line;
            }
        }
    }
    EXPECT_GT(headers, 50);
}
