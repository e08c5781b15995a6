/*
 * Turns the JSON inventory into a list of entries, all or nothing: one bad entry rejects the whole
 * file, with the reason left in error. Absent keys take defaults, so only the path and format are
 * checked.
 */
#include "tools/audio/inventory.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace audiogen {

std::optional<std::vector<AudioEntry>> loadInventory(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("files") || !doc["files"].is_array()) {
        error = file + " is not an inventory (a JSON object with a \"files\" list)";
        return std::nullopt;
    }
    std::vector<AudioEntry> out;
    for (const auto& f : doc["files"]) {
        AudioEntry e;
        e.path = f.value("path", "");
        e.kind = f.value("kind", "");
        e.format = f.value("format", "");
        e.what = f.value("what", "");
        e.effect = f.value("effect", "");
        e.variant = f.value("variant", 1);
        e.style = f.value("style", "");
        e.number = f.value("number", 1);
        e.voice = f.value("voice", "");
        e.mood = f.value("mood", "");
        e.words = f.value("words", "");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (e.path.rfind("audio/", 0) != 0 || (e.format != "mp3" && e.format != "wav")) {
            error = file + ": bad entry " + f.dump();
            return std::nullopt;
        }
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace audiogen
