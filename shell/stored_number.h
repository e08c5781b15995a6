#pragma once
// Numbers read back from the store, where a damaged file may hold anything.
#include <cmath>

#include "engine/value.h"

namespace game {

// The stored number, or 0 when it is absent, not a number or not finite.
inline double StoredNumber(const eng::Value& v) {
    const double d = eng::asNumber(v, 0);
    return std::isfinite(d) ? d : 0;
}

// The stored number as a whole number from 0, or 0 when it is absent, malformed or out of range.
inline int StoredWholeNumber(const eng::Value& v) {
    const double d = StoredNumber(v);
    return d >= 0 && d < 1e6 ? static_cast<int>(d) : 0;
}

}  // namespace game
