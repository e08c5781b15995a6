// Script parsing: everything is checked before the run starts, so a typo never half-runs a test.
#include "engine/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {

namespace {

// The whole string must be a number: "12x" fails because strtod stops at the x, and "inf" and
// "nan" fail the finite check. errno is cleared first because strtod sets it on a range error such
// as 1e999 but does not reset it on success.
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

// The text is read as a double first, so "3.0" and "1e3" pass as 3 and 1000 while "1.5" is
// refused. The limit of 1e9 fits an int, which keeps the cast defined. On failure out is left
// alone.
bool integer(const std::string& s, int& out) {
    double d;
    if (!number(s, d) || d != std::floor(d) || std::fabs(d) > 1e9) return false;
    out = static_cast<int>(d);
    return true;
}

std::optional<TouchPhase> phaseOf(const std::string& s) {
    if (s == "began") return TouchPhase::Began;
    if (s == "moved") return TouchPhase::Moved;
    if (s == "ended") return TouchPhase::Ended;
    if (s == "cancelled") return TouchPhase::Cancelled;
    return std::nullopt;
}

// Parses one line's tokens into ev; returns an empty string on success, else what is wrong.
std::string parseLine(const std::vector<std::string>& tok, ScriptEvent& ev) {
    // A run is virtual minutes long; a time beyond a day is a typo (or 1e300), never a plan.
    if (!number(tok[0], ev.ms) || ev.ms < 0 || ev.ms > kMaxScriptMs)
        return "bad time '" + tok[0] + "' (want milliseconds from 0 to " + std::to_string(kMaxScriptMs) + ")";
    // The kind is read from tok[1] next, so a line holding only a time has to stop here.
    if (tok.size() < 2) return "missing event after the time";
    const std::string& kind = tok[1];
    // n counts every token, the time and the event word included, so a tap wants 4. An exact match
    // returns an empty string, and only then may a branch read its arguments by index. With too
    // many tokens, tok[n] is the first surplus one and is the one named.
    auto want = [&](size_t n, const char* usage) -> std::string {
        if (tok.size() < n) return std::string("too few arguments (want: ") + usage + ")";
        if (tok.size() > n) return "unexpected '" + tok[n] + "' (want: " + usage + ")";
        return {};
    };
    std::string err;
    if (kind == "touch") {
        const char* usage = "<ms> touch <id> <began|moved|ended|cancelled> <x> <y>";
        if (!(err = want(6, usage)).empty()) return err;
        ev.type = ScriptEvent::Type::Touch;
        // The id has to be a whole number from 1 up: "0", "-1" and "1.5" are all refused, and the
        // message quotes the token as written.
        if (!integer(tok[2], ev.id) || ev.id < 1) return "bad touch id '" + tok[2] + "'";
        auto ph = phaseOf(tok[3]);
        if (!ph) return "bad touch phase '" + tok[3] + "' (want began, moved, ended or cancelled)";
        ev.phase = *ph;
        if (!number(tok[4], ev.x)) return "bad x '" + tok[4] + "'";
        if (!number(tok[5], ev.y)) return "bad y '" + tok[5] + "'";
    } else if (kind == "tap") {
        if (!(err = want(4, "<ms> tap <x> <y>")).empty()) return err;
        ev.type = ScriptEvent::Type::Tap;
        if (!number(tok[2], ev.x)) return "bad x '" + tok[2] + "'";
        if (!number(tok[3], ev.y)) return "bad y '" + tok[3] + "'";
    } else if (kind == "key") {
        if (!(err = want(4, "<ms> key <down|up> <name>")).empty()) return err;
        ev.type = ScriptEvent::Type::Key;
        if (tok[2] != "down" && tok[2] != "up") return "bad key phase '" + tok[2] + "' (want down or up)";
        ev.keyPhase = tok[2];
        ev.keyName = tok[3];
    } else if (kind == "snapshot" || kind == "dump") {
        // Both events take one file name and differ only in type and usage text. Tokens are split
        // at white space, so the name cannot contain a space.
        if (!(err = want(3, kind == "dump" ? "<ms> dump <file.json>" : "<ms> snapshot <file.png>")).empty())
            return err;
        ev.type = kind == "dump" ? ScriptEvent::Type::Dump : ScriptEvent::Type::Snapshot;
        ev.file = tok[2];
    } else if (kind == "alert") {
        if (!(err = want(3, "<ms> alert <button number>")).empty()) return err;
        ev.type = ScriptEvent::Type::Alert;
        if (!integer(tok[2], ev.button) || ev.button < 1) return "bad button number '" + tok[2] + "'";
    } else if (kind == "quit") {
        if (!(err = want(2, "<ms> quit")).empty()) return err;
        ev.type = ScriptEvent::Type::Quit;
    } else {
        // Matching is exact, so "Tap" ends up here as an unknown event.
        return "unknown event '" + kind + "'";
    }
    return {};
}

}  // namespace

bool Script::hasQuit() const {
    return std::any_of(events.begin(), events.end(),
                       [](const ScriptEvent& e) { return e.type == ScriptEvent::Type::Quit; });
}

// Works line by line and sorts only after the last line has parsed. A bad line returns at once, so
// the events gathered before it are dropped and the caller never sees part of a script.
std::optional<Script> parseScript(const std::string& text, const std::string& sourceName, std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string line;
    // Within this function the name hides the number() helper above; parseLine() is what calls
    // that helper.
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the text.
        ++number;
        // The cut is made before splitting and applies anywhere in the line, even inside a word:
        // "shot#1.png" would leave "shot".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tok;
        // Extraction splits at any run of white space, so tabs and the carriage return of a
        // Windows line ending disappear too.
        for (std::string w; words >> w;) tok.push_back(w);
        if (tok.empty()) continue;
        ScriptEvent ev;
        ev.line = number;
        const std::string why = parseLine(tok, ev);
        if (!why.empty()) {
            error = sourceName + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        script.events.push_back(std::move(ev));
    }
    // Lines may come in any order in the text. The sort has to be stable because a touch that
    // begins and ends at the same 500 ms must keep that order, and endMs() relies on the last
    // event being the latest.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.ms < b.ms; });
    return script;
}

}  // namespace eng
