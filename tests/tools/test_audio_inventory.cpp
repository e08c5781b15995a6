// The audio inventory against the sound bank's naming rules, and the generated audio/ tree against the
// inventory: every file present, of the right kind, decodable, neither silent nor clipped, loops seamless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools/audio/loudness.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Both roots are built into the binary, so the tests find the inventory and the generated files
// from whatever directory they are run in.
const fs::path kInventory = fs::path(SKELVANE_SOURCE_DIR) / "tools/inventory/audio.json";
const fs::path kAssets = fs::path(SKELVANE_ASSETS_DIR);

// Parses the file anew for each caller. A missing or malformed inventory throws from the parser,
// so a test fails outright instead of looping over nothing and passing.
json loadInventory() {
    std::ifstream in(kInventory);
    return json::parse(in);
}

// A file that cannot be opened comes back as an empty vector; the parsers then reject it, parseWav
// for its header and parseMp3 for having fewer than two frames.
std::vector<unsigned char> readBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The names the bank loads, built from its own counting rules rather than copied from the inventory.
std::set<std::string> expectedSounds() {
    std::set<std::string> s;
    // Both ends are included: stem "score" from 0 to 4 gives audio/score0.mp3 up to
    // audio/score4.mp3, five names.
    auto add = [&](const std::string& stem, int from, int to) {
        for (int i = from; i <= to; ++i) s.insert("audio/" + stem + std::to_string(i) + ".mp3");
    };
    for (const char* one : {"whoosh", "button", "win", "fireworks", "whistle", "up", "cheer", "cheer2", "bounce",
                            "loader", "duce", "drum", "coinwin"})
        s.insert(std::string("audio/") + one + ".mp3");
    s.insert("audio/coins.wav");
    s.insert("audio/practicemusic.wav");
    add("powerup", 1, 1);
    add("hit", 1, 3);
    for (const char* side : {"advantage", "gamep", "matchp", "match"}) add(side, 1, 3);
    add("score", 0, 4);
    add("game", 1, 5);
    add("slash", 1, 20);
    add("slashf", 1, 10);
    // Four letters with five lines and five letters with six give 20 + 30 = 50 names. A new voice
    // line must be counted here and in the inventory, and the total of 153 below moves with it.
    for (const char* c : {"z", "p", "l", "b"}) add(std::string("slash") + c, 1, 5);
    for (const char* c : {"c", "n", "a", "r", "s"}) add(std::string("slash") + c, 1, 6);
    add("slashnil", 1, 4);
    add("goal", 1, 5);
    add("goalf", 1, 5);
    for (const char* c : {"z", "c", "n", "p", "a", "r", "l", "b", "s"}) add(std::string("goal") + c, 1, 2);
    return s;
}

std::set<std::string> expectedStreams() {
    std::set<std::string> s;
    for (int i = 1; i <= 6; ++i) {
        s.insert("audio/music" + std::to_string(i) + ".mp3");
        s.insert("audio/menumusic" + std::to_string(i) + ".wav");
    }
    return s;
}

// Samples are interleaved, so a frame is one sample per channel: 88200 samples in 2 channels at
// 44100 Hz are 44100 frames, or 1 second. A clip with no rate or channels lasts 0 seconds rather
// than dividing by zero.
struct Clip {
    int rate = 0, channels = 0, bits = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return rate && channels ? double(samples.size()) / channels / rate : 0.0; }
};

// Built from single bytes, so neither the host's byte order nor alignment matters: 44 AC 00 00
// reads as 0xAC44 = 44100. The top byte is made unsigned before the shift because a value of 0x80
// or more would not fit a signed int.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// A strict reader: RIFF/WAVE, a PCM fmt chunk, then the data chunk.
std::optional<Clip> parseWav(const std::vector<unsigned char>& b, std::string& why) {
    // 44 bytes is the smallest usual header: 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the
    // data chunk's header. The size test comes first so that the comparisons never read past a
    // short file.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        why = "no RIFF/WAVE header";
        return std::nullopt;
    }
    Clip c;
    bool fmt = false;
    // Chunks follow the 12-byte file header, each with a 4-byte id and a 4-byte length. Ids other
    // than fmt and data are stepped over.
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::uint32_t size = le32(b.data() + pos + 4);
        // Checked before the body is used, so the sample loop below stays inside the buffer even
        // when the length field is wrong.
        if (pos + 8 + size > b.size()) { why = "chunk runs past the end"; return std::nullopt; }
        const unsigned char* body = b.data() + pos + 8;
        if (!std::memcmp(b.data() + pos, "fmt ", 4)) {
            // Format tag 1 is plain PCM; the extensible tag is refused even if it wraps PCM. The
            // byte rate and block alignment at offsets 8 to 13 are not read.
            if (le16(body) != 1) { why = "not PCM"; return std::nullopt; }
            c.channels = le16(body + 2);
            c.rate = int(le32(body + 4));
            c.bits = le16(body + 14);
            fmt = true;
        } else if (!std::memcmp(b.data() + pos, "data", 4)) {
            // Without a format the samples would have no channel count or rate to be read by.
            if (!fmt) { why = "data before fmt"; return std::nullopt; }
            // Samples are taken as 16-bit whatever the bits field says; the tree test asserts that
            // it is 16. An odd last byte is dropped: a size of 5 gives two samples. Reading ends
            // with the first data chunk.
            for (std::size_t i = 0; i + 1 < size; i += 2) c.samples.push_back(std::int16_t(le16(body + i)));
            return c;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // moves the position by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    why = "no data chunk";
    return std::nullopt;
}

// Filled from frame headers alone, with no audio decoded, so MP3 files can be checked for kind and
// length on a machine without lame.
struct Mp3Info {
    int frames = 0, rate = 0, version = 0;  // version 1 = MPEG-1
    double seconds = 0;
};

// Walks MPEG audio layer III frames from the first sync (after an ID3v2 tag, if any) to the end.
std::optional<Mp3Info> parseMp3(const std::vector<unsigned char>& b, std::string& why) {
    std::size_t pos = 0;
    // The tag length holds 7 bits per byte and leaves out the tag's own 10-byte header: bytes 00
    // 00 02 01 mean 2 * 128 + 1 = 257, so the frames start at 267.
    if (b.size() > 10 && !std::memcmp(b.data(), "ID3", 3))
        pos = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
    static constexpr int kRate1[] = {44100, 48000, 32000}, kRate2[] = {22050, 24000, 16000};
    // Indexed by the header's 4-bit bitrate field. Index 0 means a free bitrate and 15 is invalid;
    // both are refused before the lookup, which also keeps the index within the 15 entries.
    static constexpr int kKbps1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int kKbps2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    Mp3Info info;
    while (pos + 4 <= b.size()) {
        const unsigned char* h = b.data() + pos;
        // As raw header values, version 3 is MPEG-1, 2 is MPEG-2, 0 is MPEG-2.5 and 1 is reserved,
        // while layer 1 stands for layer III.
        const int version = (h[1] >> 3) & 3, layer = (h[1] >> 1) & 3, kbpsIdx = h[2] >> 4, rateIdx = (h[2] >> 2) & 3;
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || layer != 1 || version == 1 || kbpsIdx == 0 || kbpsIdx == 15 ||
            rateIdx == 3) {
            // Until a frame has been read, anything that is not a header means the file is not an
            // MP3. After that it is taken as the end of the audio, as with an ID3v1 tag.
            if (info.frames == 0) { why = "no layer III frame sync at byte " + std::to_string(pos); return std::nullopt; }
            break;  // trailing tag
        }
        const bool mpeg1 = version == 3;
        // MPEG-2.5 runs at half the MPEG-2 rates, so 22050 becomes 11025.
        const int rate = (mpeg1 ? kRate1 : kRate2)[rateIdx] / (version == 0 ? 2 : 1);
        const int kbps = (mpeg1 ? kKbps1 : kKbps2)[kbpsIdx];
        // Frame length in bytes, rounded down, plus the padding bit. MPEG-1 at 128 kbps and 44100
        // Hz gives 144 * 128000 / 44100 = 417, or 418 when padded. The next header must start
        // exactly there, so a false sync is soon found out.
        const std::size_t len = std::size_t((mpeg1 ? 144 : 72) * kbps * 1000 / rate + ((h[2] >> 1) & 1));
        // Only the sample rate has to stay the same; the bitrate may change from frame to frame.
        if (info.frames && rate != info.rate) { why = "sample rate changes mid-file"; return std::nullopt; }
        info.rate = rate;
        info.version = mpeg1 ? 1 : 2;
        ++info.frames;
        // An MPEG-1 frame holds 1152 samples per channel and the later versions 576, so a frame at
        // 44100 Hz adds about 26 ms.
        info.seconds += double(mpeg1 ? 1152 : 576) / rate;
        pos += len;
    }
    if (info.frames < 2) { why = "fewer than two frames"; return std::nullopt; }
    return info;
}

// Both are fractions of full scale, where 1.0 is a sample of magnitude 32768.
struct Levels { double peak = 0, rms = 0; };

// Takes the samples of all channels together. An empty clip gives zero for both levels, which
// fails the loudness checks instead of dividing by zero.
Levels levels(const Clip& c) {
    Levels l;
    double acc = 0;
    for (std::int16_t s : c.samples) {
        l.peak = std::max(l.peak, std::fabs(s / 32768.0));
        acc += double(s) * s;
    }
    l.rms = c.samples.empty() ? 0 : std::sqrt(acc / c.samples.size()) / 32768.0;
    return l;
}

// Read as a circle, the curvature (second difference) across the loop point must look like that of the
// samples around it; a loop cut without its wrapped-round tails jumps there instead.
void expectSeamless(const Clip& c, const std::string& name) {
    // Length in frames. More than 1000 are required so that the two stretches of about 200 frames
    // beside the loop point do not overlap.
    const long n = long(c.samples.size() / c.channels);
    ASSERT_GT(n, 1000);
    // Reads the first channel with the index wrapped round. The second modulo is needed because %
    // keeps the sign: at(-1) becomes (-1 + n) % n = n - 1, the last frame.
    auto at = [&](long i) { return long(c.samples[std::size_t(((i % n) + n) % n) * c.channels]); };
    auto curve = [&](long i) { return std::labs(at(i + 1) - 2 * at(i) + at(i - 1)); };
    // These are the two curvatures that span the join. If the clip ends 100, 110 and starts 500,
    // 510, both come to 380, while an even ramp running through the join would give 0.
    const long seam = std::max(curve(-1), curve(0));
    long local = 0;
    // Starts at 2 and -3, so no value that crosses the join enters the yardstick it is measured
    // against.
    for (long i = 2; i < 200; ++i) local = std::max({local, curve(i), curve(-1 - i)});
    EXPECT_LE(seam, 2 * local) << name << " clicks where it loops";
}

bool haveLame() { return std::system("lame --version > /dev/null 2>&1") == 0; }

// Overwrites wav on each call, so callers can reuse one scratch path as long as they take the clip
// before the next call. The parser's reason is dropped, and a failure shows only as an empty
// result.
std::optional<Clip> decodeMp3(const fs::path& mp3, const fs::path& wav) {
    const std::string cmd = "lame --quiet --decode '" + mp3.string() + "' '" + wav.string() + "'";
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    std::string why;
    return parseWav(readBytes(wav), why);
}

// The floor turns silence into -180 dB instead of minus infinity, so differences between two
// levels stay finite.
double db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

// Integrated loudness (LUFS) as the game plays the file.
double loudnessOf(const Clip& c) {
    // The meter is given float samples in the range -1 to 1, still interleaved, and a length
    // counted in frames, not in samples.
    std::vector<float> f(c.samples.size());
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = c.samples[i] / 32768.0f;
    return audiogen::integratedLoudness(f.data(), f.size() / c.channels, c.channels, c.rate);
}

// RMS of frames [from, from + count) of the first channel.
double windowRms(const Clip& c, std::size_t from, std::size_t count) {
    // The caller must keep from + count within the clip's frames; nothing is checked here.
    double acc = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double s = c.samples[i * c.channels] / 32768.0;
        acc += s * s;
    }
    return count ? std::sqrt(acc / count) : 0.0;
}

// Every file of the tree decoded once, for the tests that listen to the mix.
struct DecodedTree {
    struct Entry { json meta; Clip clip; };
    std::vector<Entry> entries;
    // Holds the first failure, after which the entries are incomplete. A constructor cannot use
    // the ASSERT macros, so a test must check that this is empty before it uses the entries.
    std::string error;

    DecodedTree() {
        // The process id keeps test processes running at the same time from overwriting each
        // other's decoded file.
        const fs::path scratch = fs::temp_directory_path() / ("skelvane-audio-mix-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        const json inv = loadInventory();
        for (const json& f : inv["files"]) {
            const std::string path = f["path"];
            std::string why;
            std::optional<Clip> clip = f["format"] == "wav" ? parseWav(readBytes(kAssets / path), why)
                                                            : decodeMp3(kAssets / path, scratch / "decoded.wav");
            // Leaves only the loop, so the scratch folder is still removed below.
            if (!clip) { error = path + " does not decode " + why; break; }
            entries.push_back({f, std::move(*clip)});
        }
        fs::remove_all(scratch);
    }
};

}  // namespace

TEST(AudioInventory, NamesEveryFileOfTheBankOnce) {
    const json inv = loadInventory();
    std::set<std::string> sounds, streams;
    std::size_t entries = 0;
    for (const json& f : inv["files"]) {
        ++entries;
        const std::string path = f["path"], kind = f["kind"], format = f["format"];
        // The path must end in its format, since the other tests pick the decoder by the format
        // field and not by the file name.
        EXPECT_EQ(path.substr(path.size() - format.size()), format) << path;
        (kind == "stream" ? streams : sounds).insert(path);
    }
    // The sets drop repeats, so a path listed twice within one kind makes the sum fall short of
    // the entry count. A path listed under both kinds is caught by the comparisons that follow.
    EXPECT_EQ(entries, sounds.size() + streams.size()) << "a path is listed twice";
    EXPECT_EQ(streams, expectedStreams());
    EXPECT_EQ(sounds, expectedSounds());
    EXPECT_EQ(streams.size(), 12u);
    EXPECT_EQ(sounds.size(), 153u);
}

TEST(AudioInventory, VoicesAndCallsCarryWhatTheGameExpectsOfThem) {
    const json inv = loadInventory();
    // The code "nil" is not among these because its lines are dealt with before the lookup.
    const std::set<std::string> codes{"m", "f", "z", "c", "n", "p", "a", "r", "l", "b", "s"};
    std::map<std::string, std::string> words;
    for (const json& f : inv["files"]) {
        const std::string path = f["path"], what = f["what"];
        if (what == "umpire" || what == "voice") {
            ASSERT_TRUE(f.contains("words")) << path;
            EXPECT_FALSE(f["words"].get<std::string>().empty()) << path;
            words[path] = f["words"];
        }
        if (what != "voice") continue;
        const std::string code = f["voice"], mood = f["mood"];
        // The 6 skips "audio/", and the stem runs up to the first digit: audio/slashz3.mp3 gives
        // stem "slashz" and member 3, as stoi stops at the dot.
        const std::string stem = path.substr(6, path.find_first_of("0123456789") - 6);
        const int member = std::stoi(path.substr(path.find_first_of("0123456789")));
        if (stem == "slashnil") {
            EXPECT_EQ(code, "nil");
            EXPECT_EQ(mood, "grunt");
            continue;
        }
        EXPECT_TRUE(codes.count(code)) << path;
        // Code m has no letter in its file names: slash3 belongs to m and slashf3 to f.
        const std::string letter = code == "m" ? "" : code;
        if (stem.rfind("slash", 0) == 0) {
            EXPECT_EQ(stem, "slash" + letter) << path;
            EXPECT_EQ(mood, "hit") << path;
        } else {
            EXPECT_EQ(stem, "goal" + letter) << path;
            // m and f: 1-4 pleased, 5 disappointed; every other code: 1 pleased, 2 disappointed
            const int sad = (code == "m" || code == "f") ? 5 : 2;
            // So goalf2 must be pleased but goalz2 disappointed, since the families differ in
            // size.
            EXPECT_EQ(mood, member == sad ? "disappointed" : "pleased") << path;
        }
    }
    // Score words: love, 15, 30, 40 and the level call that follows a first score ("fifteen all").
    const std::vector<std::string> scores{"love", "fifteen", "thirty", "forty", "all"};
    // Looking up a path the inventory lacks yields an empty string, so a missing score call fails
    // here as a mismatch.
    for (std::size_t i = 0; i < scores.size(); ++i) EXPECT_EQ(words["audio/score" + std::to_string(i) + ".mp3"], scores[i]);
    EXPECT_EQ(words["audio/duce.mp3"], "deuce");
    // Side calls: 1 the bottom player, 2 player two, 3 the computer; each family says its own thing.
    for (const char* family : {"advantage", "gamep", "matchp", "match"}) {
        const std::string one = words[std::string("audio/") + family + "1.mp3"];
        const std::string two = words[std::string("audio/") + family + "2.mp3"];
        const std::string three = words[std::string("audio/") + family + "3.mp3"];
        EXPECT_NE(two.find("player two"), std::string::npos) << family;
        EXPECT_NE(three.find("computer"), std::string::npos) << family;
        EXPECT_EQ(one.find("computer"), std::string::npos) << family;
        // The bottom player's call must name neither opponent, or the same words would fit two
        // sides.
        EXPECT_EQ(one.find("two"), std::string::npos) << family;
    }
    EXPECT_NE(words["audio/matchp1.mp3"].find("match point"), std::string::npos);
    // Winning the match and holding match point are separate families, and this keeps their words
    // from being swapped.
    EXPECT_EQ(words["audio/match1.mp3"].find("point"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // words begin with "game ".
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(words["audio/game" + std::to_string(i) + ".mp3"].rfind("game ", 0), 0u);
}

TEST(AudioTree, EveryInventoryFileIsThereAndDecodesAsItsKind) {
    // Stops at once with a hint when the assets were not built, before any single file is looked
    // at.
    ASSERT_TRUE(fs::is_directory(kAssets / "audio")) << kAssets << "/audio is missing: build the assets target";
    const json inv = loadInventory();
    for (const json& f : inv["files"]) {
        const std::string path = f["path"], format = f["format"], what = f["what"];
        const fs::path file = kAssets / path;
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::is_regular_file(file)) << "missing";
        const std::vector<unsigned char> bytes = readBytes(file);
        std::string why;
        double seconds = 0;
        if (format == "wav") {
            const std::optional<Clip> clip = parseWav(bytes, why);
            ASSERT_TRUE(clip) << why;
            EXPECT_EQ(clip->bits, 16);
            EXPECT_TRUE(clip->rate == 22050 || clip->rate == 44100) << clip->rate;
            seconds = clip->seconds();
        } else {
            // Tested ahead of the MP3 parser so that a mislabelled WAV is named as such, not
            // reported as a missing frame sync.
            ASSERT_FALSE(bytes.size() >= 4 && !std::memcmp(bytes.data(), "RIFF", 4)) << "a WAV under an .mp3 name";
            const std::optional<Mp3Info> mp3 = parseMp3(bytes, why);
            ASSERT_TRUE(mp3) << why;
            seconds = mp3->seconds;
        }
        EXPECT_GT(seconds, 0.05);
        if (what == "music") {
            EXPECT_GE(seconds, 10.0) << "a music loop this short would grate";
            EXPECT_LE(seconds, 45.0);
        } else {
            EXPECT_LE(seconds, 8.0) << "effects and voices are short";
        }
    }
}

TEST(AudioTree, SoundsAreNeitherSilentNorClipped) {
    // Without lame the whole test is skipped, its WAV files included.
    if (!haveLame()) GTEST_SKIP() << "lame is needed to decode the MP3 files";
    ASSERT_TRUE(fs::is_directory(kAssets / "audio")) << "build the assets target";
    const fs::path scratch = fs::temp_directory_path() / ("skelvane-audio-test-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const json inv = loadInventory();
    for (const json& f : inv["files"]) {
        const std::string path = f["path"], format = f["format"];
        SCOPED_TRACE(path);
        std::optional<Clip> clip;
        std::string why;
        if (format == "wav") clip = parseWav(readBytes(kAssets / path), why);
        else clip = decodeMp3(kAssets / path, scratch / "decoded.wav");
        ASSERT_TRUE(clip) << "does not decode " << why;
        const Levels l = levels(*clip);
        // The limit lies at about 32735 of 32768, so a sample of 32736 or more in either direction
        // counts as clipped.
        EXPECT_LT(l.peak, 0.999) << "clipped";
        EXPECT_GT(l.peak, 0.15) << "far too quiet";
        EXPECT_GT(l.rms, 0.02) << "nearly silent";
    }
    fs::remove_all(scratch);
}

TEST(AudioTree, LoopingWavsJoinWithoutAClick) {
    // The WAV loops (menu music, practice music, coin count-up) are played looping from the file as is.
    for (const char* name : {"menumusic1", "menumusic2", "menumusic3", "menumusic4", "menumusic5", "menumusic6",
                             "practicemusic", "coins"}) {
        const fs::path file = kAssets / "audio" / (std::string(name) + ".wav");
        std::string why;
        const std::optional<Clip> clip = parseWav(readBytes(file), why);
        ASSERT_TRUE(clip) << name << ": " << why;
        // A fatal assertion inside the helper returns only from the helper, so the remaining loops
        // are still checked.
        expectSeamless(*clip, name);
    }
}

// The mix by group, as integrated loudness (LUFS) heard as the game plays each file: the umpire's
// calls are the reference; the voices sit level with them or a little over; every music track at one
// loudness 3 to 5 LU under the calls, so a call is heard over any of them; no effect louder than the
// calls by more than a little, and the whistle, which the calls follow at once, short and no louder.
TEST(AudioTree, EachGroupSitsInItsLoudnessBand) {
    if (!haveLame()) GTEST_SKIP() << "lame is needed to decode the MP3 files";
    const DecodedTree tree;
    ASSERT_TRUE(tree.error.empty()) << tree.error;
    std::map<std::string, std::vector<std::pair<std::string, double>>> groups;
    for (const auto& e : tree.entries) groups[e.meta["what"]].push_back({e.meta["path"], loudnessOf(e.clip)});
    // Also keeps the mean below from dividing by zero.
    ASSERT_FALSE(groups["umpire"].empty());
    double calls = 0;
    for (const auto& [path, lufs] : groups["umpire"]) calls += lufs;
    calls /= double(groups["umpire"].size());
    // Bands in LU around the calls' mean.
    struct Band {
        const char* group;
        // Offsets from the mean, not absolute levels: with calls averaging -16 LUFS, music has to
        // lie between -21 and -19.
        double below, above;
    } bands[] = {{"umpire", -1.5, 1.5}, {"voice", -1.5, 3.0}, {"music", -5.0, -3.0}, {"effect", -19.0, 3.0}};
    for (const auto& band : bands)
        for (const auto& [path, lufs] : groups[band.group]) {
            EXPECT_GE(lufs - calls, band.below) << band.group << " " << path << " is too quiet at " << lufs << " LUFS";
            EXPECT_LE(lufs - calls, band.above) << band.group << " " << path << " is too loud at " << lufs << " LUFS";
        }
    double quietest = 0, loudest = -200;
    for (const auto& [path, lufs] : groups["music"]) {
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    // Tighter than the music band, which alone would let two tracks lie 2 LU apart.
    EXPECT_LE(loudest - quietest, 1.0) << "the music tracks differ in loudness";
    for (const auto& e : tree.entries)
        if (e.meta["path"] == "audio/whistle.mp3") {
            const double lufs = loudnessOf(e.clip);
            EXPECT_LE(lufs, calls + 0.5) << "the whistle masks the call after it";
            EXPECT_GE(lufs, calls - 3.0);
            EXPECT_LE(e.clip.seconds(), 0.45);
        }
}

// A sound that is not a loop dies away: its last 30 ms lie far under its loudest 30 ms, so no word
// or effect stops dead while it still sounds. And each voice line is its own recording.
TEST(AudioTree, ShortSoundsFadeOutAndEveryLineIsItsOwn) {
    if (!haveLame()) GTEST_SKIP() << "lame is needed to decode the MP3 files";
    const DecodedTree tree;
    ASSERT_TRUE(tree.error.empty()) << tree.error;
    int checked = 0;
    for (const auto& e : tree.entries) {
        const std::string path = e.meta["path"];
        if (e.meta["what"] == "music" || path == "audio/coins.wav") continue;  // loops
        // 30 ms is 1323 frames at 44100 Hz and 661 at 22050 Hz.
        const std::size_t frames = e.clip.samples.size() / e.clip.channels, window = std::size_t(e.clip.rate * 0.03);
        // A sound of two windows or less would leave too little to compare its tail with.
        ASSERT_GT(frames, 2 * window) << path;
        double loudest = 0;
        // Windows overlap by half, so a short peak that falls across one window's edge lies
        // further inside the next.
        for (std::size_t at = 0; at + window <= frames; at += window / 2)
            loudest = std::max(loudest, windowRms(e.clip, at, window));
        const double end = windowRms(e.clip, frames - window, window);
        // 36 dB is a factor of about 63: if the loudest window has an RMS of 0.2, the last may
        // have at most about 0.0032.
        EXPECT_LE(db(end) - db(loudest), -36.0) << path << " ends while still sounding";
        ++checked;
    }
    // Shows that the filter for loops has not left most of the tree unchecked.
    EXPECT_GT(checked, 140);
    std::map<std::vector<unsigned char>, std::string> seen;
    const json inv = loadInventory();
    for (const json& f : inv["files"]) {
        if (f["what"] != "voice" && f["what"] != "umpire") continue;
        const std::string path = f["path"];
        // Keyed by the whole content, so only byte-identical files collide. emplace keeps the
        // earlier entry, and the message can name the file that came first.
        auto [it, fresh] = seen.emplace(readBytes(kAssets / path), path);
        EXPECT_TRUE(fresh) << path << " is the same file as " << it->second;
    }
}

