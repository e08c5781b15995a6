#pragma once
// The headless driver's script: one event a line, times in ms from start-up.
//   <ms> touch <id> <began|moved|ended|cancelled> <x> <y>
//   <ms> tap <x> <y>
//   <ms> key <down|up> <name>
//   <ms> snapshot <file.png>
//   <ms> dump <file.json>
//   <ms> alert <button number>
//   <ms> quit
// '#' starts a comment; blank lines are skipped.
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace eng {

constexpr long kMaxScriptMs = 24L * 60 * 60 * 1000;  // times lie within a day of start-up

struct ScriptEvent {
    enum class Type { Touch, Tap, Key, Snapshot, Dump, Alert, Quit };
    double ms = 0;
    Type type = Type::Quit;
    int line = 0;
    int id = 1;                             // touch id
    TouchPhase phase = TouchPhase::Began;   // touch phase
    double x = 0, y = 0;                    // touch and tap
    std::string keyPhase, keyName;          // key
    std::string file;                       // snapshot and dump
    int button = 0;                         // alert
};

struct Script {
    std::vector<ScriptEvent> events;  // in time order (stable: lines with equal times keep their order)
    double endMs() const { return events.empty() ? 0 : events.back().ms; }
    bool hasQuit() const;
};

// Parses a whole script. On the first malformed line returns nothing and sets error to
// "<sourceName>:<line>: <what is wrong>".
std::optional<Script> parseScript(const std::string& text, const std::string& sourceName, std::string& error);

}  // namespace eng
