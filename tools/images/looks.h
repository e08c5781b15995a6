#pragma once
// How each of the thirty characters looks: colours, hair and the special shapes of 21..30.
#include "tools/images/paint.h"

namespace imagegen {

enum class Hair { Short, Spiky, Ponytail, Long, Bun, Bob, Curly, Pigtails, Mohawk, Afro, Braid, Bald, Dreads };
enum class Hat { None, Cap, CapBack, Headband, Visor, Tiara, Flower };
enum class Special { None, Monster, Monkey, Ninja, Alien, Robot, Clown, Hero, Fuzz, Spartan };

struct Look {
    Rgb skin, hair, shirt, trim, shorts, shoes, racket, hat;
    Hair hairStyle = Hair::Short;
    Hat hatStyle = Hat::None;
    Special special = Special::None;
    bool female = false;
    bool moustache = false;
    double size = 1.0;   // overall body scale
};

// Character numbers run from 1 to 30; anything else gives character 1.
const Look& lookOf(int character);

}  // namespace imagegen
