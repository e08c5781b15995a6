#include "tools/audio/voices.h"

#include <array>
#include <cmath>

#include "tools/audio/dsp.h"
#include "tools/audio/mix_levels.h"
#include "tools/audio/speech.h"
#include "tools/audio/voice_fx.h"

namespace audiogen {

namespace {

constexpr int kOutRate = 44100;
constexpr float kVoicePeak = 0.84f;  // leaves room for the MP3 encoder's overshoot

struct Take {
    SpeechRequest speech;
    double pitchFactor = 1.0;  // resampling: raises pitch and formants together, shortens the clip
};

Take baseTake(const AudioEntry& e, Rng& rng) {
    Take t;
    t.speech.text = e.words;
    const bool hit = e.mood == "hit" || e.mood == "grunt";
    t.speech.wordsPerMinute = hit ? rng.pick(190, 230) : rng.pick(160, 190);
    return t;
}

// Men and women: several of the synthesiser's fuller-sounding variants (formant sets taken from real
// speakers rather than its plain buzz), so the sets don't all sound like one machine. British ones go
// through "en-gb-x-rp": espeak-ng quietly ignores a variant given on plain "en-gb".
void human(Take& t, Rng& rng, bool female) {
    static constexpr std::array<const char*, 6> men{"en-gb-x-rp+robert", "en-us+Michael", "en-gb-x-rp+paul", "en-us+Mike",
                                                    "en-gb-x-rp+m3", "en-us+david"};
    static constexpr std::array<const char*, 5> women{"en-us+steph", "en-gb-x-rp+linda", "en-us+Annie", "en-gb-x-rp+f2",
                                                      "en-us+belinda"};
    t.speech.voice = female ? women[rng.pick(0, int(women.size()) - 1)] : men[rng.pick(0, int(men.size()) - 1)];
    t.speech.pitch = female ? rng.pick(55, 80) : rng.pick(30, 60);
    t.pitchFactor = rng.range(0.97, 1.05);
}

std::optional<Pcm> render(const Take& t, const std::string& scratch) {
    std::optional<Pcm> raw = speak(t.speech, scratch);
    if (!raw) return std::nullopt;
    trimSilence(*raw, 0.01f, 0.02);
    return resample(*raw, t.pitchFactor, kOutRate);
}

// Every line at its group's loudness, ending in a short tail of room that fades out rather than
// stopping while the word still sounds: level by loudness, round off the peaks that poke out, cap the peak.
void finish(Pcm& p, double lufs, bool roomTail) {
    trimSilence(p, 0.004f, 0.01);
    if (roomTail) addRoom(p, 0.25, 0.55, 0.1f, 0.18);
    fadeOutTail(p, 0.16);
    fadeEdges(p, 0.004, 0.0);
    // A few passes: each lifts the level and rounds off the peaks it pushes up, so peaky words
    // still reach the group's loudness under the peak cap.
    for (int pass = 0; pass < 3; ++pass) {
        mix::setLoudness(p, lufs, 2.0f);
        softLimit(p, 1.0f);
        if (peak(p) > kVoicePeak) normalise(p, kVoicePeak);
    }
}

}  // namespace

std::optional<Pcm> makeVoice(const AudioEntry& e, const std::string& scratchWav) {
    Rng rng = Rng::forName(e.path);
    Take t = baseTake(e, rng);
    const std::string& code = e.voice;
    // Each line its own take: even two words the synthesiser says alike come out as different sounds.
    const double takeFactor = rng.range(0.96, 1.04);
    if (code == "m" || code == "nil") human(t, rng, false);
    if (code == "f") human(t, rng, true);
    if (code == "nil") {  // short effort sounds: low, clipped, breathy
        t.speech.pitch = rng.pick(20, 40);
        t.speech.wordsPerMinute = 260;
    } else if (code == "z") {  // monster: the deepest voice, slowed and rattling
        t.speech.voice = "en-us+m3";
        t.speech.pitch = 5;
        t.speech.wordsPerMinute = 150;
        t.pitchFactor = 0.68;
    } else if (code == "c") {  // monkey: high, fast and chattering
        t.speech.voice = "en-us+f4";
        t.speech.pitch = 99;
        t.speech.wordsPerMinute = 280;
        t.pitchFactor = 1.45;
    } else if (code == "n" || code == "p") {  // ninjas: clipped battle shouts
        t.speech.voice = code == "n" ? "en-gb-x-rp+m7" : "en-us+f2";
        t.speech.pitch = code == "n" ? 25 : 70;
        t.speech.wordsPerMinute = 240;
        t.pitchFactor = code == "n" ? 0.95 : 1.05;
    } else if (code == "a") {  // alien: up-pitched and warbling
        t.speech.voice = "en-us+m2";
        t.speech.pitch = 85;
        t.speech.wordsPerMinute = 200;
        t.pitchFactor = 1.2;
    } else if (code == "r") {  // robot girl: flat, metallic, modulated
        t.speech.voice = "en-us+f3";
        t.speech.pitch = 62;
        t.speech.wordsPerMinute = 170;
        t.pitchFactor = 1.0;
    } else if (code == "l") {  // clown: silly, high and wobbly
        t.speech.voice = "en-gb-x-rp+m3";
        t.speech.pitch = 95;
        t.speech.wordsPerMinute = 210;
        t.pitchFactor = 1.22;
    } else if (code == "b") {  // fuzz ball: a tiny squeaky creature
        t.speech.voice = "en-us+f5";
        t.speech.pitch = 99;
        t.speech.wordsPerMinute = 230;
        t.pitchFactor = 1.85;
    } else if (code == "s") {  // spartan: a deep battle cry in a stone hall
        t.speech.voice = "en-gb-x-rp+m1";
        t.speech.pitch = 18;
        t.speech.wordsPerMinute = 160;
        t.pitchFactor = 0.9;
    }
    if (code != "m" && code != "f" && code != "nil") t.pitchFactor *= takeFactor;
    std::optional<Pcm> out = render(t, scratchWav);
    if (!out) return std::nullopt;
    Pcm& p = *out;
    if (code == "m" || code == "f") {
        saturate(p, 1.4);  // a little effort in the voice
    } else if (code == "nil") {
        breath(p, rng, 0.5, 900);
        saturate(p, 2.0);
        filterLow(p, 3500);
    } else if (code == "z") {
        growl(p, rng, 0.8);
    } else if (code == "c") {
        tremolo(p, 16.0, 0.7, true);
        vibrato(p, 9.0, 0.05);
    } else if (code == "n" || code == "p") {
        filterHigh(p, 160);
        saturate(p, 1.8);
        breath(p, rng, 0.1, 2500);  // a hint of exhaled force behind the shout
        echo(p, 110, 0.22);
    } else if (code == "a") {
        vibrato(p, 7.5, 0.06);
        ringModulate(p, 220, 0.45, 3.0, 0.5);
    } else if (code == "r") {
        ringModulate(p, 95, 0.75);
        metallic(p, 3.2, 0.55);
        crush(p, 7, 2);
        filterLow(p, 7000);
    } else if (code == "l") {
        vibrato(p, 6.0, 0.07);
        tremolo(p, 6.0, 0.25, false);
    } else if (code == "b") {
        tremolo(p, 28.0, 0.35, false);
        saturate(p, 1.8);
    } else if (code == "s") {
        saturate(p, 2.4);
        addRoom(p, 0.8, 0.35, 0.35, 0.6);
    }
    // The spartan's stone hall is its own tail; the robot stays dry and mechanical.
    finish(p, mix::kVoiceLufs, code != "s" && code != "r");
    return out;
}

std::optional<Pcm> makeUmpireCall(const AudioEntry& e, const std::string& scratchWav) {
    // One calm, clear man's voice for every call (a variant with a real speaker's formants, a touch
    // slower than talk), in the open court's ambience.
    Take t;
    t.speech.voice = "en-gb-x-rp+robert";
    t.speech.pitch = 40;
    t.speech.wordsPerMinute = 145;
    t.speech.text = e.words;
    std::optional<Pcm> out = render(t, scratchWav);
    if (!out) return std::nullopt;
    filterHigh(*out, 90);
    addRoom(*out, 0.55, 0.5, 0.18, 0.45);
    finish(*out, mix::kCallLufs, false);
    return out;
}

}  // namespace audiogen
