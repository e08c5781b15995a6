// The layers of the game: the shell is the base, the court builds on it, and the game folders build
// on both; neither the shell nor the court includes anything above it, and no game folder includes
// another: what two of them share lives in the court or the shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(LayerIncludes, EachFolderIncludesOnlyTheLayersBelowIt) {
    const std::vector<std::string> gameFolders = {"match", "frontend", "versus", "tutorial"};
    std::vector<std::string> above = {"app/"};
    for (const auto& g : gameFolders) above.push_back(g + "/");
    struct Layer {
        std::string folder;
        std::vector<std::string> forbidden;
    };
    std::vector<Layer> layers = {{"shell", above}, {"court", above}};
    layers[0].forbidden.push_back("court/");
    for (const auto& g : gameFolders) {
        Layer layer{g, {"app/"}};
        for (const auto& other : gameFolders)
            if (other != g) layer.forbidden.push_back(other + "/");
        layers.push_back(layer);
    }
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

// Inside the court, a rule takes the context and the records it reads; only the frame of a scene's
// build, which joins the look, the score display and the ball, sees the whole court state.
TEST(LayerIncludes, OnlyTheCourtFrameSeesTheWholeCourtState) {
    const std::filesystem::path dir = std::filesystem::path(SKELVANE_SOURCE_DIR) / "court";
    std::vector<std::string> including;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        if (name == "court_state.h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("#include \"court/court_state.h\"", 0) == 0) including.push_back(name);
    }
    EXPECT_EQ(including, std::vector<std::string>{"court_frame.cpp"});
}
