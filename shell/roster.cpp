/*
 * Provides the constant character and language tables, with lookups that tolerate bad numbers, and
 * picks the two characters of a match. The picks work through the scores box: they read the
 * "Character" plus number unlock flags, draw a number, store it and save at once. ChooseOpponent
 * excludes whatever `CharacterPlay` holds, so that value must be set first, for example by
 * ChoosePlayCharacter.
 */
#include "shell/roster.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/value.h"
#include "shell/stored_settings.h"

namespace game {

const std::array<Character, kCharacterCount>& Roster() {
    static const std::array<Character, kCharacterCount> table{{
        {"Raphael", 'm'},  {"Frenchie", 'f'},   {"Andre", 'm'},     {"Lisa", 'f'},      {"Chris", 'm'},
        {"Lilo", 'f'},     {"James", 'm'},      {"Lilly", 'f'},     {"Pete", 'm'},      {"Anna", 'f'},
        {"Andy", 'm'},     {"Maria", 'f'},      {"Tye", 'm'},       {"Isabella", 'f'},  {"Tommy", 'm'},
        {"Elena", 'f'},    {"Giuseppe", 'm'},   {"Princess", 'f'},  {"Roger", 'm'},     {"Mia", 'f'},
        {"Monster", 'z'},  {"Monkey", 'c'},     {"Ninja", 'n'},     {"Pink Ninja", 'p'}, {"Alien", 'a'},
        {"Robo Girl", 'r'}, {"Clown", 'l'},     {"Super Hero", 'f'}, {"Fuzz Ball", 'b'}, {"Spartan", 's'},
    }};
    return table;
}

const Character& characters(int number) {
    static const Character none{"", 'm'};
    // Numbers start at 1 and the table at 0, so 24 reads index 23, "Pink Ninja". The fallback is
    // static because a reference to it is returned.
    if (number < 1 || number > kCharacterCount) return none;
    return Roster()[number - 1];
}

std::string DisplayName(int number) {
    std::string name = characters(number).Name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

const std::array<std::string, 12>& LanguageCodes() {
    static const std::array<std::string, 12> codes{"EN", "FR", "DE", "ES", "IT", "RU",
                                                   "PT", "NL", "JP", "CS", "CN", "ID"};
    return codes;
}

const std::string& LanguageCode(double languageIndex) {
    // The range test is negated as a whole so that NaN also falls back to "EN". 2 gives "FR",
    // while 2.5 and 13 give "EN".
    if (!(languageIndex >= 1 && languageIndex <= 12) || languageIndex != std::floor(languageIndex))
        return LanguageCodes()[0];
    return LanguageCodes()[static_cast<int>(languageIndex) - 1];
}

std::vector<std::string> split(const std::string& text, const std::string& sep) {
    std::vector<std::string> pieces;
    // An empty separator is found at every position without moving start forward, so the loop
    // below would never end.
    if (sep.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        // Neighbouring separators give an empty piece: "a,,b" splits into "a", "" and "b".
        // readList depends on this to notice gaps.
        pieces.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

int UnlockPrice(int character) { return character <= 20 ? 200 : 2000; }

namespace {

// Passing 0 as except leaves nobody out, since numbering starts at 1.
std::vector<int> unlockedCharacters(eng::Box& box, int except) {
    std::vector<int> out;
    for (int n = 1; n <= kCharacterCount; ++n)
        if (n != except && eng::asBool(box.retrieve("Character" + std::to_string(n)))) out.push_back(n);
    return out;
}

// The list must not be empty; both callers deal with that case before drawing.
int drawFrom(Game& game, const std::vector<int>& from) {
    return from[game.engine.random.between(0, static_cast<int>(from.size()) - 1)];
}

}  // namespace

int ChoosePlayCharacter(Game& game) {
    eng::Box& box = game.scores();
    const int stored = StoredWhole(box, "Character");
    int chosen = stored;
    // A stored number in 1..30 is used without checking its unlock flag; only a number outside
    // that range leads to a draw.
    if (stored <= 0 || stored > kCharacterCount) {
        const auto unlocked = unlockedCharacters(box, 0);
        // A box without any unlock flag (hand-edited or damaged) still gives a free character.
        chosen = unlocked.empty() ? game.engine.random.between(1, 2) : drawFrom(game, unlocked);
    }
    box.store("CharacterPlay", static_cast<double>(chosen));
    box.save();
    return chosen;
}

int ChooseOpponent(Game& game) {
    eng::Box& box = game.scores();
    const int player = StoredWhole(box, "CharacterPlay");
    auto pool = unlockedCharacters(box, player);
    if (pool.empty()) {
        // Only the player's own character is unlocked: any other ordinary character stands in, so
        // the two sides are never the same character.
        for (int n = 1; n <= 20; ++n)
            if (n != player) pool.push_back(n);
    }
    const int chosen = drawFrom(game, pool);
    box.store("opCharacter", static_cast<double>(chosen));
    box.save();
    return chosen;
}

}  // namespace game
