// The application's scene table is the one list of scene names: the driver accepts exactly its
// names for --scene, and names them, in its order, when it refuses another.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scene_table.h"
#include "tests/file_text.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

TEST(SceneTable, HoldsEveryScreenOnceWithTheSplashFirst) {
    const auto names = game::SceneNames(app::GameScenes());
    EXPECT_EQ(names, (std::vector<std::string>{"loader", "menu", "game", "gamex", "continue", "arcade", "tournament",
                                               "startnewt", "game2", "game2x", "continue2", "gametutorial",
                                               "gametutorialx", "more"}));
}

TEST(SceneTable, AnUnknownSceneIsRefusedWithTheTablesNames) {
    const testdir::Private tmp("scenes");
    const fs::path& dir = tmp.path;
    const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            SKELVANE_BIN + "' --headless --data-dir data --scene nowhere --frames 2 2> stderr.txt";
    const int st = std::system(cmd.c_str());
    const std::string err = readAll(dir / "stderr.txt");
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 2) << err;
    std::string known;
    for (const auto& name : game::SceneNames(app::GameScenes())) known += (known.empty() ? "" : ", ") + name;
    EXPECT_EQ(err, "skelvane: unknown scene 'nowhere' (known: " + known + ")\n");
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing was started";
}
