/*
 * Holds the appearance of the thirty characters as one table, built on first use and then only
 * read. person fills a Look from raw colour values and special builds on it for the non-human
 * shapes and costumes. buildLooks lists the rows in character order and then patches two of them
 * by index. lookOf turns a character number into a row, so the order of the rows is what ties a
 * look to its number.
 */
#include "tools/images/looks.h"

#include <array>

namespace imagegen {
namespace {

// Colours are given as 0xRRGGBB. Shoes are the same near-white for everyone, while special,
// moustache and size keep the defaults of Look.
Look person(uint32_t skin, uint32_t hair, Hair style, Hat hat, uint32_t hatColor, uint32_t shirt, uint32_t trim,
            uint32_t shorts, uint32_t racket, bool female) {
    Look l;
    l.skin = Rgb::hex(skin);
    l.hair = Rgb::hex(hair);
    l.hairStyle = style;
    l.hatStyle = hat;
    l.hat = Rgb::hex(hatColor);
    l.shirt = Rgb::hex(shirt);
    l.trim = Rgb::hex(trim);
    l.shorts = Rgb::hex(shorts);
    l.shoes = Rgb::hex(0xF4F4F4);
    l.racket = Rgb::hex(racket);
    l.female = female;
    return l;
}

// Goes through person with no hair, no hat and female off, then sets the kind and the body scale.
// The hair colour is still stored, although the style is Bald.
Look special(Special kind, uint32_t skin, uint32_t hair, uint32_t shirt, uint32_t trim, uint32_t shorts,
             uint32_t racket, double size = 1.0) {
    Look l = person(skin, hair, Hair::Bald, Hat::None, 0, shirt, trim, shorts, racket, false);
    l.special = kind;
    l.size = size;
    return l;
}

// Row i belongs to character i + 1, so inserting or moving a row renumbers those after it. A row
// too many does not compile, but a missing one does: the array's tail is then filled with default
// Looks.
std::array<Look, 30> buildLooks() {
    // Skin tones shared by the rows of 1 to 20. Some specials repeat them as plain numbers, such
    // as 0xEDB990 for light, and do not follow a change made here.
    constexpr uint32_t fair = 0xF6D3B3, light = 0xEDB990, tan = 0xD39B6A, brown = 0xA86B3F, dark = 0x6E4427;
    std::array<Look, 30> a{
        // 1 Raphael .. 20 Mia: alternating men and women.
        person(tan, 0x3B2414, Hair::Long, Hat::Headband, 0xFFFFFF, 0x7BC043, 0xFFFFFF, 0xFFFFFF, 0xF5D000, false),
        person(fair, 0xF2CF5B, Hair::Ponytail, Hat::None, 0, 0xF06292, 0xFFFFFF, 0xFFFFFF, 0x5E35B1, true),
        person(brown, 0x1A1A1A, Hair::Bald, Hat::CapBack, 0xD32F2F, 0xFFD54F, 0x212121, 0x212121, 0xD32F2F, false),
        person(light, 0xC2461D, Hair::Bob, Hat::None, 0, 0x8E44AD, 0xFFFFFF, 0xFFFFFF, 0x00ACC1, true),
        person(fair, 0xF7D44A, Hair::Spiky, Hat::None, 0, 0x1E88E5, 0xFFFFFF, 0x0D47A1, 0xFF7043, false),
        person(tan, 0x111111, Hair::Long, Hat::Flower, 0xFF4081, 0xFF9800, 0xFFFFFF, 0xFFFFFF, 0x43A047, true),
        person(dark, 0x111111, Hair::Curly, Hat::None, 0, 0xE53935, 0xFFFFFF, 0x212121, 0x1E88E5, false),
        person(fair, 0x9C6B3C, Hair::Pigtails, Hat::None, 0, 0x26A69A, 0xFFFFFF, 0xFFFFFF, 0xEC407A, true),
        person(light, 0xD9742B, Hair::Short, Hat::Cap, 0x1A237E, 0xFFFFFF, 0x1A237E, 0x1A237E, 0x1A237E, false),
        person(tan, 0x4E2C17, Hair::Bun, Hat::None, 0, 0xFDD835, 0x6D4C41, 0x6D4C41, 0x8E24AA, true),
        person(light, 0x6D4C2F, Hair::Spiky, Hat::Visor, 0x1565C0, 0x37474F, 0x4FC3F7, 0x263238, 0x4FC3F7, false),
        person(tan, 0x1B1B1B, Hair::Ponytail, Hat::Visor, 0xFFFFFF, 0xD81B60, 0xFFFFFF, 0xFFFFFF, 0xFFB300, true),
        person(dark, 0x2B1B10, Hair::Dreads, Hat::None, 0, 0x2E7D32, 0xFFEB3B, 0xFFEB3B, 0xFFEB3B, false),
        person(fair, 0xF9E07F, Hair::Long, Hat::Headband, 0xF48FB1, 0xFFFFFF, 0xF06292, 0xF06292, 0xF06292, true),
        person(light, 0x151515, Hair::Mohawk, Hat::None, 0, 0xFF6F00, 0x212121, 0x212121, 0x76FF03, false),
        person(light, 0x8B2E16, Hair::Braid, Hat::None, 0, 0x1976D2, 0xFFEB3B, 0xFFFFFF, 0xFFEB3B, true),
        person(tan, 0xB0B0B0, Hair::Short, Hat::None, 0, 0x0D47A1, 0xFFFFFF, 0xFFFFFF, 0xC62828, false),
        person(fair, 0xFFC83D, Hair::Long, Hat::Tiara, 0xFFD700, 0xF8A5D1, 0xFFFFFF, 0xF8A5D1, 0xFFD700, true),
        person(fair, 0x7A5230, Hair::Short, Hat::Headband, 0xFFFFFF, 0xFAFAFA, 0xC62828, 0xFAFAFA, 0x424242, false),
        person(dark, 0x121212, Hair::Afro, Hat::None, 0, 0xC0E020, 0x311B92, 0x311B92, 0x311B92, true),
        // 21..30: the specials.
        special(Special::Monster, 0x6CC24A, 0x3E8E2A, 0x4E9F32, 0xF2E86D, 0x2E6B1E, 0x8D6E63, 1.12),
        special(Special::Monkey, 0x8D5A32, 0x5D3A1E, 0x8D5A32, 0xF1D3A6, 0x5D3A1E, 0xFFEB3B),
        special(Special::Ninja, 0xEDB990, 0x1A1A1A, 0x222222, 0xD32F2F, 0x1A1A1A, 0xB71C1C),
        special(Special::Ninja, 0xF6D3B3, 0xE04E9A, 0xF06BB0, 0xFFFFFF, 0xC2185B, 0xFFFFFF),
        special(Special::Alien, 0x9BE86A, 0x9BE86A, 0x7E57C2, 0xB2FF59, 0x4527A0, 0xB2FF59, 1.0),
        special(Special::Robot, 0xD6DEE6, 0x8FA3B5, 0xC5D0DA, 0x29D9F5, 0x7B8D9E, 0xF06292),
        special(Special::Clown, 0xFFFFFF, 0xFF5722, 0xFFEB3B, 0xE53935, 0x1E88E5, 0x43A047),
        special(Special::Hero, 0xEDB990, 0x111111, 0x1565C0, 0xD32F2F, 0x1565C0, 0xFFD600),
        special(Special::Fuzz, 0xFF8FB8, 0xFF6FA3, 0xFF8FB8, 0xFFFFFF, 0xFF6FA3, 0x7C4DFF, 1.0),
        special(Special::Spartan, 0xD39B6A, 0xC9A227, 0xB87333, 0xC62828, 0x6D4C41, 0xC9A227),
    };
    // Indexes count from 0, so 16 is character 17 and 27 is character 28. Both must move along if
    // the rows do.
    a[16].moustache = true;  // Giuseppe
    a[27].hairStyle = Hair::Short;  // the hero's black hair shows above the mask
    return a;
}

}  // namespace

const Look& lookOf(int character) {
    // Initialised once, even if several threads make the first call together. The returned
    // reference therefore stays valid for the rest of the run.
    static const std::array<Look, 30> looks = buildLooks();
    // 0 and 31 both become 1 and yield the first row. Without this check, 0 would turn into a huge
    // index in the subtraction and cast below.
    if (character < 1 || character > 30) character = 1;
    return looks[size_t(character - 1)];
}

}  // namespace imagegen
