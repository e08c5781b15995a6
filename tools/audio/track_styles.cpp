/*
 * Looks up the fixed musical recipe for a track by family and number. Each recipe pairs a tonic
 * note with a shared scale table and a chord progression given as scale degrees, followed by
 * groove, instrument and density choices. Unknown families and out-of-range numbers yield nothing.
 */
#include "tools/audio/track_styles.h"

namespace audiogen {

namespace {
// Semitone offsets above the tonic, seven per mode, so progression degrees must stay within 0 to
// 6. These vectors are built at program start, so trackStyle must not be called from another
// file's static initialiser.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
// Minor with a raised sixth: 9 semitones instead of 8.
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
// Major with a lowered seventh, 10 instead of 11.
const std::vector<int> kMixolydian{0, 2, 4, 5, 7, 9, 10};
// Major with a raised fourth, 6 instead of 5.
const std::vector<int> kLydian{0, 2, 4, 6, 7, 9, 11};
}  // namespace

std::optional<TrackStyle> trackStyle(const std::string& family, int number) {
    TrackStyle s;
    // Match tracks: energetic and driving, one per court mood.
    if (family == "match") {
        switch (number) {
        // Values follow TrackStyle's field order; swapping the two adjacent bass integers would
        // still compile. Here degrees 0, 5, 2, 6 in minor are 0, 8, 3 and 10 semitones, so the
        // chord roots are 45, 53, 48 and 55 before any octave shift. Four chords cycle four times
        // over 16 bars.
        case 1: s = {45, kMinor, 140, 16, {0, 5, 2, 6}, Groove::Drive, 1, 0, ChordPart::Stabs, LeadVoice::Saws, true, 0, 0.6}; break;
        case 2: s = {48, kMajor, 132, 16, {0, 4, 5, 3}, Groove::Pop, 0, 1, ChordPart::Strum, LeadVoice::Square, false, 0, 0.55}; break;
        case 3: s = {50, kDorian, 128, 16, {0, 3, 0, 4}, Groove::Break, 2, 0, ChordPart::Piano, LeadVoice::Pulse, true, 0.12, 0.5}; break;
        case 4: s = {52, kMinor, 150, 16, {0, 6, 5, 4}, Groove::Four, 1, 2, ChordPart::Pad, LeadVoice::Pulse, true, 0, 0.65}; break;
        case 5: s = {55, kMixolydian, 136, 16, {0, 6, 3, 0}, Groove::Shuffle, 3, 1, ChordPart::Stabs, LeadVoice::Brass, false, 0.3, 0.5}; break;
        default: s = {53, kMajor, 144, 16, {0, 5, 3, 4}, Groove::Drive, 0, 0, ChordPart::Pad, LeadVoice::Square, true, 0, 0.6}; break;
        }
        // The default case fills in track 6 but also catches every other number, so this range
        // check is what rejects 0 or 7. A new track needs both a case and a wider range here.
        return number >= 1 && number <= 6 ? std::optional<TrackStyle>(s) : std::nullopt;
    }
    // Menu tracks: relaxed and friendly, shorter loops.
    if (family == "menu") {
        switch (number) {
        case 1: s = {48, kMajor, 100, 8, {0, 5, 3, 4}, Groove::Light, 4, 2, ChordPart::Piano, LeadVoice::Bell, true, 0.1, 0.45}; break;
        case 2: s = {50, kLydian, 92, 8, {0, 1, 0, 4}, Groove::Halftime, 4, 2, ChordPart::SoftPad, LeadVoice::Flute, true, 0, 0.4}; break;
        case 3: s = {57, kMinor, 104, 8, {0, 5, 6, 4}, Groove::Light, 2, 1, ChordPart::Strum, LeadVoice::Pluck, false, 0.15, 0.5}; break;
        case 4: s = {53, kMajor, 112, 8, {0, 3, 5, 4}, Groove::Pop, 3, 2, ChordPart::Piano, LeadVoice::Marimba, false, 0.2, 0.55}; break;
        case 5: s = {55, kMixolydian, 96, 8, {0, 6, 3, 0}, Groove::Halftime, 0, 0, ChordPart::SoftPad, LeadVoice::Piano, true, 0, 0.45}; break;
        default: s = {52, kDorian, 108, 8, {0, 3, 4, 3}, Groove::Latin, 2, 1, ChordPart::Strum, LeadVoice::Flute, false, 0.1, 0.5}; break;
        }
        return number >= 1 && number <= 6 ? std::optional<TrackStyle>(s) : std::nullopt;
    }
    // Practice: light and bouncy, not in the way of learning.
    if (family == "practice" && number == 1) {
        // Eight chords over eight bars, so the progression runs once per loop.
        return TrackStyle{50, kMajor, 116, 8, {0, 3, 4, 0, 5, 3, 1, 4}, Groove::Latin, 5, 2, ChordPart::Piano, LeadVoice::Marimba, true, 0.15, 0.55};
    }
    return std::nullopt;
}

}  // namespace audiogen
