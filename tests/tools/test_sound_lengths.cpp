// The sound lengths manifest the audio generator writes: the game reads its lengths instead of the
// files, and the headless trace depends on them, so each must be exactly what the file measures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/sound_lengths.h"

namespace {

namespace fs = std::filesystem;

// Compares the manifest with the audio folder in both directions, measuring each file again, then
// checks the manifest's text format on its own with made-up entries. Only the first test needs
// built assets; the second works purely on strings.
const fs::path kAssets = fs::path(SKELVANE_ASSETS_DIR);

TEST(SoundLengthsManifest, ListsEverySoundWithExactlyItsMeasuredLength) {
    const fs::path manifest = kAssets / eng::kSoundLengthsFile;
    ASSERT_TRUE(fs::is_regular_file(manifest)) << manifest << " is missing: build the assets target";
    std::ifstream in(manifest);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    const auto lengths = eng::parseSoundLengths(text.str(), why);
    ASSERT_TRUE(lengths) << why;

    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(kAssets / "audio")) {
        const auto ext = e.path().extension();
        // Keys are built in the manifest's own form, audio/ plus the file name, so they can be
        // looked up directly.
        if (ext == ".mp3" || ext == ".wav") files.insert("audio/" + e.path().filename().string());
    }
    // Stops an almost empty folder from passing the loop below with little or nothing compared.
    ASSERT_GT(files.size(), 150u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto it = lengths->find(file);
        ASSERT_NE(it, lengths->end()) << "not listed";
        const auto probed = eng::probeLengthMs((kAssets / file).string());
        ASSERT_TRUE(probed);
        EXPECT_EQ(it->second.ms, *probed);  // to the last bit: the golden traces count on it
        EXPECT_EQ(it->second.bytes, fs::file_size(kAssets / file));
    }
    // The loop above finds unlisted files; this one finds entries whose file has gone.
    for (const auto& [file, length] : *lengths) EXPECT_TRUE(files.count(file)) << file << " is listed but not there";
}

TEST(SoundLengthsManifest, ReadsBackTheSameDoublesAndSkipsWhatIsNoLength) {
    // Values that expose lost digits: a third has no exact decimal form, and 399.9999999999999
    // would turn into 400 if written with few digits.
    const eng::SoundLengths written{{"audio/a.mp3", {2152.63038548753, 26644}},
                                    {"audio/b.wav", {1.0 / 3.0, 7}},
                                    {"audio/c.mp3", {399.9999999999999, 5642}}};
    std::string why;
    EXPECT_EQ(eng::parseSoundLengths(eng::formatSoundLengths(written), why), written);

    // The document is valid, so parsing succeeds and only bad entries drop out: b has text for ms,
    // c is negative, d lacks bytes and e is not an object. Only a remains.
    const auto mixed = eng::parseSoundLengths(
        R"({"audio/a.mp3": {"ms": 10, "bytes": 3}, "audio/b.mp3": {"ms": "long", "bytes": 3},
            "audio/c.mp3": {"ms": -1, "bytes": 3}, "audio/d.mp3": {"ms": 5}, "audio/e.mp3": 7})",
        why);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(*mixed, (eng::SoundLengths{{"audio/a.mp3", {10, 3}}}));

    for (const char* bad : {"", "not json", "[1, 2]", "12"}) {
        // Cleared each round so that a reason left by the previous input cannot satisfy the check.
        why.clear();
        EXPECT_FALSE(eng::parseSoundLengths(bad, why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

}  // namespace
