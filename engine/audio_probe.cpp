// Sound lengths read from the files themselves, so the silent mixer needs no decoder or device:
// WAV from its format and data chunks, MP3 by walking its frame headers.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/sound_lengths.h"

namespace eng {

namespace {

// The top byte is widened before its shift, since a byte promotes to a signed int and 24 places
// could reach the sign bit.
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Walks the chunks after the 12-byte header until the data chunk, whose bytes divided by the byte
// rate give the time: 352800 bytes at 176400 per second are 2000 ms. The format chunk must come
// first, or there is no rate to divide by.
std::optional<double> wavLength(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint8_t* c = b.data() + pos;
        const uint32_t size = le32(c + 4);
        const size_t body = pos + 8;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            byteRate = le32(b.data() + body + 8);
        } else if (std::memcmp(c, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // A WAV written to a pipe may carry a placeholder size: count what is really there.
            const size_t avail = b.size() - body;
            const size_t bytes = size > avail ? avail : size;
            return double(bytes) * 1000.0 / byteRate;
        }
        // Chunks are padded to an even length, and the padding is not in size: a body of 5 bytes
        // takes up 6.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

struct Mp3Frame {
    size_t bytes = 0;
    int samples = 0, rate = 0;
};

// The frame header at p (4 bytes), or bytes == 0 when it is none.
Mp3Frame mp3Header(const uint8_t* p) {
    static constexpr int kBitrate[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int kRate[3] = {44100, 48000, 32000};
    Mp3Frame f;
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return f;
    const int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layerBits = (p[1] >> 1) & 3;
    const int bitrateIx = p[2] >> 4;
    const int rateIx = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    // Refuses reserved values and the two bitrate indices without a usable rate. This also keeps
    // the table lookups below in range and the frame size above 0.
    if (version == 1 || layerBits == 0 || bitrateIx == 0 || bitrateIx == 15 || rateIx == 3) return f;
    const int layer = 4 - layerBits;  // 1..3
    const bool mpeg1 = version == 3;
    const int bitrate = kBitrate[mpeg1 ? 0 : 1][layer - 1][bitrateIx] * 1000;
    // MPEG 2 halves the table's rate and 2.5 quarters it: 44100 becomes 22050 or 11025.
    const int rate = kRate[rateIx] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (layer == 1) {
        f.samples = 384;
        f.bytes = size_t((12 * bitrate / rate + padding) * 4);
    } else {
        f.samples = (layer == 3 && !mpeg1) ? 576 : 1152;
        // At 128000 bits per second and 44100 Hz, 1152 samples give 144 * 128000 / 44100 = 417
        // bytes, rounded down, or 418 with padding.
        f.bytes = size_t(f.samples / 8 * bitrate / rate + padding);
    }
    f.rate = rate;
    return f;
}

std::optional<double> mp3Length(const std::vector<uint8_t>& b) {
    size_t pos = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // The tag's size holds 7 bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257. The 10-byte
        // header is not counted in it, nor is the optional footer.
        const size_t tag = (size_t(b[6] & 0x7F) << 21) | ((b[7] & 0x7F) << 14) | ((b[8] & 0x7F) << 7) | (b[9] & 0x7F);
        pos = 10 + tag + ((b[5] & 0x10) ? 10 : 0);
    }
    // The first frame is where two valid headers follow each other.
    Mp3Frame first;
    for (; pos + 4 <= b.size(); ++pos) {
        first = mp3Header(b.data() + pos);
        if (!first.bytes) continue;
        const size_t next = pos + first.bytes;
        // A frame ending exactly at the end of the file is accepted too, so a file of one frame
        // has a length.
        if (next == b.size() || (next + 4 <= b.size() && mp3Header(b.data() + next).bytes)) break;
    }
    // The position is tested as well because first may still hold a lone, unconfirmed header when
    // the search runs out.
    if (pos + 4 > b.size() || !first.bytes) return std::nullopt;
    double seconds = 0;
    bool firstFrame = true;
    long frames = 0;
    long trimSamples = 0;  // the encoder's delay and end padding, when its info frame gives them
    int rate = first.rate;
    while (pos + 4 <= b.size()) {
        const Mp3Frame f = mp3Header(b.data() + pos);
        // Trailing data that is no frame, or a frame cut short, ends the count and keeps what was
        // summed so far.
        if (!f.bytes || pos + f.bytes > b.size()) break;
        // An encoder's info frame ("Xing"/"Info") holds no sound.
        bool info = false;
        if (firstFrame) {
            const size_t end = pos + std::min<size_t>(f.bytes, 64);
            for (size_t i = pos + 4; i + 8 <= end && !info; ++i) {
                if (std::memcmp(&b[i], "Xing", 4) && std::memcmp(&b[i], "Info", 4)) continue;
                info = true;
                const uint32_t flags = be32(&b[i + 4]);
                // Each of the four low flag bits announces an optional field; with all of them
                // set, the encoder's part starts 8 + 112 bytes after the marker.
                size_t q = i + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
                           ((flags & 8) ? 4 : 0);
                // Delay and padding are two 12-bit numbers packed in three bytes: 0x24, 0x01, 0x2C
                // give 576 and 300, so 876 samples to trim.
                if (q + 24 <= pos + f.bytes && (!std::memcmp(&b[q], "LAME", 4) || !std::memcmp(&b[q], "Lavc", 4) ||
                                                !std::memcmp(&b[q], "Lavf", 4)))
                    trimSamples = ((b[q + 21] << 4) | (b[q + 22] >> 4)) + (((b[q + 22] & 0xF) << 8) | b[q + 23]);
            }
        }
        firstFrame = false;
        if (!info) {
            // Summed frame by frame, so variable bitrates need no special case.
            seconds += double(f.samples) / f.rate;
            rate = f.rate;
            ++frames;
        }
        pos += f.bytes;
    }
    if (frames == 0) return std::nullopt;
    const double trimmed = seconds - double(trimSamples) / rate;
    // A trim that would leave nothing is ignored.
    return (trimmed > 0 ? trimmed : seconds) * 1000.0;
}

}  // namespace

std::optional<double> probeLengthMs(const std::string& path) {
    // Opened at the end, so the position read next is the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    if (auto w = wavLength(bytes)) return w;
    return mp3Length(bytes);
}

}  // namespace eng
