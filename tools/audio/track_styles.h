#pragma once
// The hand-set character of each music track.
#include <optional>
#include <string>
#include <vector>

namespace audiogen {

enum class Groove { Pop, Four, Break, Halftime, Shuffle, Latin, Light, Drive };
enum class ChordPart { Pad, SoftPad, Piano, Strum, Stabs };
enum class LeadVoice { Square, Pulse, Flute, Saws, Pluck, Bell, Piano, Marimba, Brass };

struct TrackStyle {
    int tonic = 57;                 // note number of the key's tonic in the bass octave's top
    std::vector<int> scale;         // semitone steps of the mode
    double bpm = 120;
    int bars = 16;                  // a multiple of 8
    std::vector<int> progression;   // scale degree (0 = tonic) of each bar's chord, cycled
    Groove groove = Groove::Pop;
    int bassPattern = 0;
    int bassTimbre = 0;
    ChordPart chords = ChordPart::Pad;
    LeadVoice lead = LeadVoice::Square;
    bool arpeggio = false;
    double swing = 0;               // delay of the off 16ths, as a share of a 16th
    double density = 0.5;           // how busy the melody is, 0..1
};

// "match", "menu" or "practice", track number from 1.
std::optional<TrackStyle> trackStyle(const std::string& family, int number);

}  // namespace audiogen
