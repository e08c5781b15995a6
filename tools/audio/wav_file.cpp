/*
 * Converts between float samples and RIFF bytes, holding the whole file in one buffer in both
 * directions. The writer lays down a 44-byte header and then the samples; the reader checks the
 * outer tags, walks the chunks and returns at the first data chunk that follows a format chunk.
 * The put and get helpers fix little-endian order by shifting, so the host's byte order doesn't
 * matter.
 */
#include "tools/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace audiogen {

namespace {
void put16(std::vector<unsigned char>& b, std::uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); }
void put32(std::vector<unsigned char>& b, std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); }
void putTag(std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + 4); }
// The top byte is widened before its shift: as a plain int, a byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t get16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

bool writeWav(const std::string& path, const Pcm& pcm) {
    const std::uint32_t dataBytes = std::uint32_t(pcm.samples.size() * 2);
    std::vector<unsigned char> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, std::uint16_t(pcm.channels));
    put32(b, std::uint32_t(pcm.rate));
    put32(b, std::uint32_t(pcm.rate * pcm.channels * 2));
    put16(b, std::uint16_t(pcm.channels * 2));
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (float s : pcm.samples) {
        // Scaling by 32767 keeps +1.0 in range. The reader divides by 32768, so full scale comes
        // back as about 0.99997.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(b, std::uint16_t(std::int16_t(v)));
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(f);
}

std::optional<Pcm> readWav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Pcm pcm;
    int bits = 0;
    bool haveFmt = false;
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::uint32_t size = get32(b.data() + pos + 4);
        const unsigned char* body = b.data() + pos + 8;
        // Streamed writers leave the data size as 0 or 0xFFFFFFFF: take what is there.
        const std::size_t avail = b.size() - (pos + 8);
        const std::size_t len = (size == 0 || size > avail) ? avail : size;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && len >= 16) {
            if (get16(body) != 1) return std::nullopt;
            pcm.channels = get16(body + 2);
            pcm.rate = int(get32(body + 4));
            bits = get16(body + 14);
            haveFmt = true;
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0 && haveFmt) {
            if (bits == 16) {
                for (std::size_t i = 0; i + 1 < len; i += 2) pcm.samples.push_back(std::int16_t(get16(body + i)) / 32768.0f);
            } else if (bits == 8) {
                // 8-bit samples are unsigned with silence at 128, so 0 becomes -1.0.
                for (std::size_t i = 0; i < len; ++i) pcm.samples.push_back((body[i] - 128) / 128.0f);
            } else {
                return std::nullopt;
            }
            if (pcm.channels < 1) return std::nullopt;
            // Drops an incomplete last frame: 7 stereo samples become 6.
            pcm.samples.resize(pcm.samples.size() - pcm.samples.size() % pcm.channels);
            return pcm;
        }
        // Chunks are padded to even length, but the size field doesn't count the pad: a 5-byte
        // body advances 14.
        pos += 8 + len + (len & 1);
    }
    return std::nullopt;
}

}  // namespace audiogen
