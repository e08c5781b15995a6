#pragma once
// A stored value: absent, boolean, number or text. Absent is distinct from false and 0.
#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, bool, double, std::string>;

inline bool isAbsent(const Value& v) { return std::holds_alternative<std::monostate>(v); }
inline bool isBool(const Value& v) { return std::holds_alternative<bool>(v); }
inline bool isNumber(const Value& v) { return std::holds_alternative<double>(v); }
inline bool isText(const Value& v) { return std::holds_alternative<std::string>(v); }

// Readers follow the game's absent rule: anything absent or of another type reads as off, zero or empty.
inline bool asBool(const Value& v) { return isBool(v) && std::get<bool>(v); }
inline double asNumber(const Value& v, double fallback = 0) { return isNumber(v) ? std::get<double>(v) : fallback; }
inline std::string asText(const Value& v) { return isText(v) ? std::get<std::string>(v) : std::string(); }

}  // namespace eng
