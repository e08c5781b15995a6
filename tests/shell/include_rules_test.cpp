// The shell is the game's base layer: the game folders build on it, never the other way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(ShellIncludes, NoGameFolder) {
    // The iterator does not descend, so only files directly in shell are read.
    const std::filesystem::path shell = std::filesystem::path(SKELVANE_SOURCE_DIR) / "shell";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shell)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (line.rfind("#include \"", 0) != 0) continue;
            // The opening quote is part of the search, so a folder matches only at the start of
            // the path: "match/x.h" fails, "shell/match/x.h" would not.
            for (const char* folder : {"match/", "court/", "frontend/", "versus/", "tutorial/", "app/"})
                EXPECT_EQ(line.find(std::string("\"") + folder), std::string::npos)
                    << entry.path().filename() << ":" << lineNo << ": " << line;
        }
    }
    // Without this floor, a folder with no sources would pass, having checked nothing.
    EXPECT_GT(files, 10);
}
