// The layers of the game: the shell is the base, the court builds on it, and the game folders build
// on both; neither the shell nor the court includes anything above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(LayerIncludes, ShellAndCourtIncludeNoFolderAboveThem) {
    const std::vector<std::string> above = {"match/", "frontend/", "versus/", "tutorial/", "app/"};
    struct Layer {
        const char* folder;
        std::vector<std::string> forbidden;
    };
    std::vector<Layer> layers = {{"shell", above}, {"court", above}};
    layers[0].forbidden.push_back("court/");
    // The two-player match plays on the shared court, never on the single-player match's code.
    layers.push_back({"versus", {"match/", "frontend/", "tutorial/", "app/"}});
    for (const auto& layer : layers) {
        const std::filesystem::path dir = std::filesystem::path(SKELVANE_SOURCE_DIR) / layer.folder;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            ++files;
            std::ifstream in(entry.path());
            int lineNo = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNo;
                if (line.rfind("#include \"", 0) != 0) continue;
                for (const auto& folder : layer.forbidden)
                    EXPECT_EQ(line.find("\"" + folder), std::string::npos)
                        << layer.folder << "/" << entry.path().filename().string() << ":" << lineNo << ": " << line;
            }
        }
        EXPECT_GT(files, 10) << layer.folder;
    }
}
