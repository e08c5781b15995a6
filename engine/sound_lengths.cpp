/*
 * Turns a table of sound lengths into JSON text and back. Reading rejects the text as a whole only
 * when its top level is not an object; a bad entry inside is dropped alone.
 */
#include "engine/sound_lengths.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {

std::string formatSoundLengths(const SoundLengths& lengths) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [file, l] : lengths) j[file] = {{"ms", l.ms}, {"bytes", l.bytes}};
    // One sound a line keeps the file readable and its diffs small.
    std::string out = "{\n";
    bool first = true;
    for (const auto& [file, entry] : j.items()) {
        out += first ? " " : ",\n ";
        // Dumping the name as JSON quotes and escapes it, so a quote or backslash in it cannot
        // break the text.
        out += nlohmann::json(file).dump() + ": " + entry.dump();
        first = false;
    }
    return out + "\n}\n";
}

std::optional<SoundLengths> parseSoundLengths(const std::string& text, std::string& why) {
    // The false argument makes bad input yield a discarded value rather than throw.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        why = j.is_discarded() ? "is not JSON" : "is not a JSON object";
        return std::nullopt;
    }
    SoundLengths out;
    for (const auto& [file, entry] : j.items()) {
        if (!entry.is_object()) continue;
        const auto ms = entry.find("ms"), bytes = entry.find("bytes");
        // A size of -1 or 12.5 is not an unsigned number, so its entry is dropped.
        if (ms == entry.end() || !ms->is_number() || bytes == entry.end() || !bytes->is_number_unsigned()) continue;
        const double v = ms->get<double>();
        if (!std::isfinite(v) || v < 0) continue;
        out[file] = {v, bytes->get<std::uintmax_t>()};
    }
    return out;
}

}  // namespace eng
