#include "tools/audio/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/audio/canvas.h"
#include "tools/audio/dsp.h"
#include "tools/audio/instruments.h"
#include "tools/audio/mix_levels.h"
#include "tools/audio/track_styles.h"

namespace audiogen {

namespace {

constexpr int kStepsPerBar = 16;

struct Note {
    int step;      // 16th from the start of the loop
    int length;    // in 16ths
    int degree;    // scale index from the tonic (7 = an octave up)
    float velocity;
};

// Timing and pitch helpers for one track.
class Grid {
public:
    explicit Grid(const TrackStyle& s) : s_(s), step_(60.0 / s.bpm / 4.0) {}
    double time(double step) const {
        const long whole = long(std::floor(step));
        const bool off = (whole % 2) != 0;  // swing pushes the off 16ths late
        return (step + (off ? s_.swing : 0.0)) * step_;
    }
    double seconds(int steps) const { return steps * step_; }
    double loopSeconds() const { return s_.bars * kStepsPerBar * step_; }
    // Scale index (any integer) to a note number, `octave` 0 = the bass octave.
    int midi(int degree, int octave) const {
        const int n = int(s_.scale.size());
        const int oct = int(std::floor(double(degree) / n));
        const int idx = degree - oct * n;
        return s_.tonic + 12 * (oct + octave) + s_.scale[std::size_t(idx)] - 12;
    }
    int chordRoot(int bar) const { return s_.progression[std::size_t(bar) % s_.progression.size()]; }
    bool isChordTone(int degree, int bar) const {
        const int n = int(s_.scale.size());
        const int rel = ((degree - chordRoot(bar)) % n + n) % n;
        return rel == 0 || rel == 2 || rel == 4;
    }

private:
    const TrackStyle& s_;
    double step_;
};

// One beat's rhythm, as onsets within its four 16ths.
const std::vector<std::vector<int>>& rhythmCells() {
    static const std::vector<std::vector<int>> cells{
        {0}, {0, 2}, {0, 3}, {0, 1, 2}, {2}, {0, 2, 3}, {1, 3}, {0, 1, 2, 3}, {}, {0}, {0, 2}};
    return cells;
}

// A two-bar rhythm: busier tracks pick the fuller cells more often; the motif always starts on the beat.
std::vector<int> motifRhythm(Rng& rng, double density) {
    std::vector<int> onsets;
    const auto& cells = rhythmCells();
    for (int beat = 0; beat < 8; ++beat) {
        int pick;
        if (beat == 0) pick = rng.chance(0.5) ? 0 : 1;
        else if (beat == 7) pick = rng.chance(0.5) ? 8 : 4;  // breathe before the next motif
        else {
            const double r = rng.uniform();
            if (r < 0.15 * (1.2 - density)) pick = 8;
            else if (r < 0.5) pick = rng.pick(0, 2) == 0 ? 0 : (rng.chance(0.5) ? 1 : 2);
            else pick = density > 0.5 ? rng.pick(1, 7) : rng.pick(0, 6);
        }
        for (int o : cells[std::size_t(pick)]) onsets.push_back(beat * 4 + o);
    }
    return onsets;
}

// Gives pitches to a rhythm over the bars from `firstBar`: chord tones on the beats, steps between them.
std::vector<Note> fitMelody(const Grid& g, Rng& rng, const std::vector<int>& rhythm, int firstBar, int& last,
                            int total) {
    std::vector<Note> out;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        const int step = firstBar * kStepsPerBar + rhythm[i];
        const int next = i + 1 < rhythm.size() ? firstBar * kStepsPerBar + rhythm[i + 1] : (firstBar + 2) * kStepsPerBar;
        const int bar = step / kStepsPerBar;
        const bool strong = rhythm[i] % 4 == 0;
        int d = last;
        if (strong) {
            // Nearest chord tone to a small leap from the last note.
            const int aim = last + rng.pick(-2, 2);
            for (int off = 0; off < 7; ++off) {
                if (g.isChordTone(aim + off, bar)) { d = aim + off; break; }
                if (g.isChordTone(aim - off, bar)) { d = aim - off; break; }
            }
        } else {
            static constexpr std::array<int, 6> moves{-1, 1, -1, 1, -2, 2};
            d = last + moves[std::size_t(rng.pick(0, 5))];
        }
        // Keep the tune in a singable range, bouncing off its edges.
        if (d > 13) d -= 2;
        if (d < 3) d += 2;
        last = d;
        const int length = std::clamp(next - step, 1, 6);
        out.push_back({step % total, length, d, strong ? 1.0f : 0.8f});
    }
    return out;
}

// Moves a motif to later bars, keeping its shape: notes on the beat snap to the new chord, the notes
// between them keep their distance from the beat note before them.
std::vector<Note> transplant(const Grid& g, const std::vector<Note>& motif, int barShift, int total) {
    std::vector<Note> out;
    int anchorOld = 0, anchorNew = 0;
    for (const Note& n : motif) {
        Note m = n;
        m.step = (n.step + barShift * kStepsPerBar) % total;
        const int bar = m.step / kStepsPerBar;
        if (n.step % 4 == 0) {
            int d = n.degree;
            for (int off = 0; off < 7; ++off) {
                if (g.isChordTone(n.degree + off, bar)) { d = n.degree + off; break; }
                if (g.isChordTone(n.degree - off, bar)) { d = n.degree - off; break; }
            }
            anchorOld = n.degree;
            anchorNew = d;
            m.degree = d;
        } else {
            m.degree = anchorNew + (n.degree - anchorOld);
        }
        out.push_back(m);
    }
    return out;
}

// The tune: an eight-bar phrase A A' B A'' - A' is A moved onto the next chords, B a contrasting motif,
// A'' closes on the tonic - repeated with small variations in the longer tracks.
std::vector<Note> compose(const TrackStyle& s, const Grid& g, Rng& rng) {
    const int total = s.bars * kStepsPerBar;
    int last = 7 + rng.pick(0, 2) * 2;
    const std::vector<Note> a = fitMelody(g, rng, motifRhythm(rng, s.density), 0, last, total);
    last = a.empty() ? 9 : a.back().degree + 2;
    const std::vector<Note> b = fitMelody(g, rng, motifRhythm(rng, s.density), 4, last, total);
    std::vector<Note> tune;
    for (int phrase = 0; phrase < s.bars / 8; ++phrase) {
        const int base = phrase * 8;
        std::vector<Note> parts = transplant(g, a, base, total);
        const std::vector<Note> a2 = transplant(g, a, base + 2, total);
        const std::vector<Note> b1 = transplant(g, b, base, total);
        std::vector<Note> a3 = transplant(g, a, base + 6, total);
        // Cadence: drop A's second bar and land on the tonic, held.
        const int closing = (base + 7) * kStepsPerBar % total;
        a3.erase(std::remove_if(a3.begin(), a3.end(), [&](const Note& n) { return n.step >= closing; }), a3.end());
        const int tonic = (!a3.empty() && a3.back().degree >= 10) ? 14 : 7;
        a3.push_back({closing, 8, tonic, 1.0f});
        parts.insert(parts.end(), a2.begin(), a2.end());
        parts.insert(parts.end(), b1.begin(), b1.end());
        parts.insert(parts.end(), a3.begin(), a3.end());
        if (phrase > 0) {
            // Second time round: a few notes ornamented, so it is not a mere copy.
            for (Note& n : parts)
                if (n.step % 4 != 0 && rng.chance(0.25)) n.degree += rng.chance(0.5) ? 1 : -1;
        }
        tune.insert(tune.end(), parts.begin(), parts.end());
    }
    return tune;
}

void drums(Canvas& c, const TrackStyle& s, const Grid& g, Rng& rng) {
    struct Pattern { const char* kick; const char* snare; const char* hat; const char* open; };
    Pattern p{};
    switch (s.groove) {
    case Groove::Pop:      p = {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "..............x."}; break;
    case Groove::Four:     p = {"x...x...x...x...", "....x.......x...", "xxxxxxxxxxxxxxxx", "..x...x...x...x."}; break;
    case Groove::Break:    p = {"x.....x...x.....", "....x.......x..x", "x.xxx.xxx.xxx.xx", "......x........."}; break;
    case Groove::Halftime: p = {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x.", "..............x."}; break;
    case Groove::Shuffle:  p = {"x.......x..x....", "....x.......x...", "x.xxx.xxx.xxx.xx", "................"}; break;
    case Groove::Latin:    p = {"x..x..x.x..x..x.", "....x.......x...", "xxxxxxxxxxxxxxxx", "................"}; break;
    case Groove::Light:    p = {"x.......x..x....", "....x.......x...", "..x...x...x...x.", "................"}; break;
    case Groove::Drive:    p = {"x...x...x...x.x.", "....x.......x...", "x.x.x.x.x.x.x.x.", "..x...x...x...x."}; break;
    }
    const bool soft = s.groove == Groove::Light || s.groove == Groove::Halftime || s.groove == Groove::Latin;
    for (int bar = 0; bar < s.bars; ++bar) {
        const bool fill = bar % 8 == 7;
        for (int st = 0; st < kStepsPerBar; ++st) {
            const int step = bar * kStepsPerBar + st;
            const double t = g.time(step);
            const float accent = st % 4 == 0 ? 1.0f : 0.7f;
            if (fill && st >= 12) {
                // End of a phrase: a short fill into the next one.
                if (soft) tom(c, {t, 0.45f, st % 2 ? 0.3f : -0.3f}, 180.0 - 20.0 * (st - 12));
                else snare(c, {t, 0.35f + 0.08f * (st - 12), 0.1f}, rng, 0.8, 0.12);
                continue;
            }
            if (p.kick[st] == 'x') kick(c, {t, 0.75f, 0}, soft ? 0.6 : 1.0);
            if (p.snare[st] == 'x') {
                if (s.groove == Groove::Four || s.groove == Groove::Drive) clap(c, {t, 0.55f, 0.05f}, rng);
                if (s.groove != Groove::Four) snare(c, {t, soft ? 0.4f : 0.6f, 0.05f}, rng, soft ? 0.6 : 1.0);
            }
            if (p.hat[st] == 'x') {
                if (s.groove == Groove::Latin) shaker(c, {t, 0.28f * accent, 0.35f}, rng);
                else hat(c, {t, (soft ? 0.22f : 0.3f) * accent, 0.3f}, rng, false);
            }
            if (p.open[st] == 'x') hat(c, {t, 0.22f, 0.35f}, rng, true);
        }
        if (bar % 8 == 0 && !soft) cymbal(c, {g.time(bar * kStepsPerBar), 0.3f, -0.3f}, rng, 2.0);
        if (bar % 8 == 0 && soft) cymbal(c, {g.time(bar * kStepsPerBar), 0.15f, -0.3f}, rng, 1.5);
    }
}

void bassLine(Canvas& c, const TrackStyle& s, const Grid& g, Rng& rng) {
    struct Hit { int step, length, interval; };  // interval in chord steps: 0 root, 1 third, 2 fifth, 3 octave
    std::vector<Hit> bar;
    switch (s.bassPattern) {
    case 0: for (int i = 0; i < 16; i += 2) bar.push_back({i, 2, 0}); break;
    case 1: for (int i = 0; i < 16; i += 2) bar.push_back({i, 2, (i / 2) % 2 ? 3 : 0}); break;
    case 2: bar = {{0, 3, 0}, {3, 3, 0}, {6, 2, 2}, {8, 3, 0}, {11, 3, 0}, {14, 2, 2}}; break;
    case 3: bar = {{0, 4, 0}, {4, 4, 1}, {8, 4, 2}, {12, 4, 3}}; break;
    case 4: bar = {{0, 10, 0}, {10, 2, 2}, {12, 4, 3}}; break;
    default: bar = {{0, 2, 0}, {3, 1, 0}, {4, 2, 3}, {8, 2, 0}, {10, 2, 2}, {12, 2, 3}, {14, 2, 2}}; break;
    }
    for (int b = 0; b < s.bars; ++b) {
        const int root = g.chordRoot(b);
        for (const Hit& h : bar) {
            const int degree = h.interval == 3 ? root + 7 : root + 2 * h.interval;
            const double t = g.time(b * kStepsPerBar + h.step);
            bass(c, {t, h.step % 4 == 0 ? 0.8f : 0.65f, 0}, g.midi(degree, 0), g.seconds(h.length) * 0.9, s.bassTimbre);
        }
    }
    (void)rng;
}

void chordPart(Canvas& c, const TrackStyle& s, const Grid& g, Rng& rng) {
    for (int b = 0; b < s.bars; ++b) {
        const int root = g.chordRoot(b);
        const std::array<int, 4> tones{root, root + 2, root + 4, root + 7};
        const double bar0 = g.time(b * kStepsPerBar);
        switch (s.chords) {
        case ChordPart::Pad:
        case ChordPart::SoftPad:
            for (std::size_t k = 0; k < 3; ++k)
                pad(c, {bar0, 0.5f, k == 0 ? -0.35f : (k == 1 ? 0.35f : 0.0f)}, g.midi(tones[k], 1),
                    g.seconds(kStepsPerBar) * 0.95, s.chords == ChordPart::SoftPad ? 1 : 0);
            break;
        case ChordPart::Piano:
            for (int st : {0, 6, 10}) {
                const double t = g.time(b * kStepsPerBar + st);
                const int len = st == 0 ? 6 : 4;
                for (std::size_t k = 0; k < 3; ++k)
                    epiano(c, {t + 0.006 * k, 0.32f, k == 0 ? -0.3f : 0.3f}, g.midi(tones[k], 1), g.seconds(len) * 0.9);
            }
            break;
        case ChordPart::Strum:
            for (int st : {0, 4, 8, 12}) {
                const double t = g.time(b * kStepsPerBar + st);
                for (std::size_t k = 0; k < 4; ++k)
                    pluck(c, {t + 0.012 * k, 0.3f, -0.4f + 0.25f * k}, g.midi(tones[k], 1), g.seconds(3), rng, 0.55);
            }
            break;
        case ChordPart::Stabs:
            for (int st : {2, 6, 10, 14}) {
                const double t = g.time(b * kStepsPerBar + st);
                for (std::size_t k = 0; k < 3; ++k)
                    brass(c, {t, 0.22f, k == 0 ? -0.4f : 0.4f}, g.midi(tones[k], 1), g.seconds(1));
            }
            pad(c, {bar0, 0.25f, 0}, g.midi(root, 1), g.seconds(kStepsPerBar) * 0.95, 1);
            break;
        }
    }
}

void arpeggio(Canvas& c, const TrackStyle& s, const Grid& g, Rng& rng) {
    // Up and down the chord in 16ths, quietly, bouncing across the stereo field; silent in the first phrase
    // of longer tracks so the second one lifts.
    static constexpr std::array<int, 8> shape{0, 2, 4, 7, 9, 7, 4, 2};
    const int from = s.bars >= 16 ? 8 : 0;
    for (int b = from; b < s.bars; ++b) {
        const int root = g.chordRoot(b);
        for (int st = 0; st < kStepsPerBar; ++st) {
            const double t = g.time(b * kStepsPerBar + st);
            const int midi = g.midi(root + shape[std::size_t(st % 8)], 2);
            const float pan = st % 2 ? 0.45f : -0.45f;
            if (s.lead == LeadVoice::Bell || s.lead == LeadVoice::Marimba || s.lead == LeadVoice::Piano)
                pluck(c, {t, 0.16f, pan}, midi, g.seconds(1), rng, 0.7);
            else
                bell(c, {t, 0.12f, pan}, midi, g.seconds(1), 2.0, 1.0);
        }
    }
}

void playLead(Canvas& c, LeadVoice v, Place at, int midi, double hold, Rng& rng) {
    switch (v) {
    case LeadVoice::Square: lead(c, at, midi, hold, 0); break;
    case LeadVoice::Pulse: lead(c, at, midi, hold, 1); break;
    case LeadVoice::Flute: lead(c, at, midi, hold, 2); break;
    case LeadVoice::Saws: lead(c, at, midi, hold, 3); break;
    case LeadVoice::Pluck: pluck(c, at, midi, hold, rng, 0.8); break;
    case LeadVoice::Bell: bell(c, at, midi, hold, 3.5, 1.5); break;
    case LeadVoice::Piano: epiano(c, at, midi, hold); break;
    case LeadVoice::Marimba: marimba(c, at, midi); break;
    case LeadVoice::Brass: brass(c, at, midi, hold); break;
    }
}

void melody(Canvas& c, const TrackStyle& s, const Grid& g, Rng& rng, const std::vector<Note>& tune) {
    const float level = s.lead == LeadVoice::Bell || s.lead == LeadVoice::Marimba ? 1.0f : 0.85f;
    for (const Note& n : tune) {
        const double t = g.time(n.step);
        const int midi = g.midi(n.degree, 2);
        const double hold = g.seconds(n.length) * 0.85;
        playLead(c, s.lead, {t, level * n.velocity, 0.0f}, midi, hold, rng);
        // A dotted-eighth echo on the other side gives the lead some room.
        playLead(c, s.lead, {t + g.seconds(3), level * n.velocity * 0.22f, 0.5f}, midi, hold, rng);
    }
}

// Low-passes a loop as a loop: the filter is warmed on the tail so the seam stays smooth.
void loopLowpass(Pcm& p, double hz) {
    for (int ch = 0; ch < p.channels; ++ch) {
        Biquad f = Biquad::lowpass(p.rate, hz);
        const std::size_t n = p.frames(), warm = std::min<std::size_t>(n, 4096);
        for (std::size_t i = n - warm; i < n; ++i) f.process(p.samples[i * p.channels + ch]);
        for (std::size_t i = 0; i < n; ++i) p.samples[i * p.channels + ch] = f.process(p.samples[i * p.channels + ch]);
    }
}

}  // namespace

std::optional<Pcm> makeMusic(const AudioEntry& e) {
    const std::optional<TrackStyle> style = trackStyle(e.style, e.number);
    if (!style) return std::nullopt;
    const TrackStyle& s = *style;
    const bool wav = e.format == "wav";
    const int rate = wav ? 22050 : 44100;
    const int channels = wav ? 1 : 2;
    Rng rng = Rng::forName(e.path);
    const Grid g(s);
    Canvas c(rate, channels, g.loopSeconds(), true);
    const std::vector<Note> tune = compose(s, g, rng);
    drums(c, s, g, rng);
    bassLine(c, s, g, rng);
    chordPart(c, s, g, rng);
    if (s.arpeggio) arpeggio(c, s, g, rng);
    melody(c, s, g, rng, tune);
    Pcm p = c.take();
    if (wav) loopLowpass(p, 9500);  // keep the small WAVs free of aliasing fizz
    normalise(p, 1.0f);
    softLimit(p, 1.15f);
    // Every track at one loudness, under the umpire's calls.
    mix::setLoudness(p, mix::kMusicLufs, 0.84f);
    return p;
}

}  // namespace audiogen
