/*
 * Makes a signal from a pitch and a length for each instrument and noise, and turns note names
 * into pitches. Struck sounds are sums of dying sines or filtered tones and noise, while sustained
 * ones are mostly detuned pairs with a soft start and end. Percussion and effects finish at a peak
 * of 1, so callers can mix them by plain gains; the melodic instruments are left at their natural
 * level.
 */
#include "Instruments.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace tw::sounds {
namespace {

struct Overtone {
    float ratio;
    float strength;
    float ringing; // as a share of the whole length
};

Signal struckBody(float hertz, float seconds, std::initializer_list<Overtone> overtones) {
    Signal body;
    for (const Overtone& overtone : overtones) {
        const float frequency = hertz * overtone.ratio;
        // A digital signal cannot hold frequencies above half its sample rate; they would fold
        // back as false low tones. Overtones near that limit are left out, and if all of them are,
        // the body stays empty.
        if (frequency < kSampleRate * 0.45f) {
            body.add(Signal::tone(Wave::Sine, frequency, seconds * overtone.ringing).struck(), overtone.strength);
        }
    }
    return body;
}

// Two reeds or strings a hair apart beat against each other, which is what makes them sound warm.
Signal doubled(Wave wave, float hertz, float seconds, float vibrato) {
    // The gap is 0.005 of the pitch, so A at 440 Hz beats 2.2 times a second. Only the stronger
    // voice gets the vibrato.
    Signal pair;
    pair.add(Signal::tone(wave, hertz * 0.998f, seconds, vibrato), 0.6f);
    pair.add(Signal::tone(wave, hertz * 1.003f, seconds), 0.4f);
    return pair;
}

} // namespace

// Takes a capital letter, an optional # or b, and a one-digit octave at the end. A letter's place
// in kScale is its semitone, the dots standing for the black keys. A4 is 4 * 12 + 9 = 57, hence
// 440 Hz; Bb2 is 24 + 11 - 1 = 34, about 116.5 Hz. A note that is too short or has an unknown
// letter throws.
float pitchOf(std::string_view note) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kConcertA = 57;
    const size_t step = note.size() < 2 ? std::string_view::npos : kScale.find(note.front());
    if (step == std::string_view::npos) {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(step) + accidental;
    return 440 * std::pow(2.0f, static_cast<float>(semitone - kConcertA) / 12);
}

// Rings 0.6 seconds past the note's length, so notes in a tune overlap.
Signal chime(float hertz, float seconds) {
    return struckBody(hertz, seconds + 0.6f, {{1, 0.7f, 1}, {2, 0.2f, 0.6f}, {4.02f, 0.1f, 0.25f}});
}

Signal lute(float hertz, float seconds) {
    // The filter closes from 7 times the pitch to below it, so the string grows duller as it
    // fades, as a plucked one does.
    const float ringing = seconds + 0.7f;
    return Signal::tone(Wave::Saw, hertz, ringing).lowPass({hertz * 7, hertz * 0.8f}).struck(0.003f);
}

Signal bass(float hertz, float seconds) {
    return Signal::tone(Wave::Saw, hertz, seconds + 0.8f).lowPass({hertz * 5, hertz * 1.5f}).struck(0.008f);
}

Signal concertina(float hertz, float seconds) {
    return doubled(Wave::Reed, hertz, seconds, 0).lowPass(2400).held(0.03f, 0.06f);
}

Signal whistle(float hertz, float seconds) {
    Signal note = Signal::tone(Wave::Triangle, hertz, seconds, 0.005f);
    // A little noise an octave above the note serves as breath.
    note.add(Signal::noise(seconds, 1).bandPass(hertz * 2, 6), 0.12f);
    return note.held(0.035f, 0.08f);
}

Signal fiddle(float hertz, float seconds) {
    return doubled(Wave::Saw, hertz, seconds, 0.006f).lowPass(2800).held(0.04f, 0.06f);
}

Signal horn(float hertz, float seconds) {
    return doubled(Wave::Saw, hertz, seconds, 0.002f).lowPass({hertz * 4, hertz * 2.5f}).held(0.04f, 0.1f);
}

Signal drum(float hertz, float seconds) {
    // The pitch drops as the skin settles: 120 Hz starts at 180 and ends at 72. The slap added
    // below lasts 0.08 seconds whatever the drum's length.
    Signal skin = Signal::tone(Wave::Sine, {hertz * 1.5f, hertz * 0.6f}, seconds).struck();
    return skin.add(Signal::noise(0.08f, 2).lowPass(hertz * 9).struck(), 0.9f).withPeak(1);
}

Signal woodKnock(float hertz, float seconds) {
    Signal body = struckBody(hertz, seconds, {{1, 1, 1}, {2.3f, 0.45f, 0.6f}, {3.9f, 0.2f, 0.35f}});
    return body.add(Signal::noise(0.025f, 3).bandPass(hertz * 4, 1).struck(0.0005f), 0.8f).withPeak(1);
}

Signal metalRing(float hertz, float seconds) {
    // The ratios are not whole numbers, which makes a clang rather than a note, and the higher
    // ones die away sooner.
    Signal body =
        struckBody(hertz, seconds,
                   {{1, 1, 1}, {1.47f, 0.6f, 0.8f}, {2.09f, 0.5f, 0.7f}, {2.76f, 0.35f, 0.5f}, {4.1f, 0.2f, 0.3f}});
    return body.add(Signal::noise(0.03f, 4).highPass(hertz * 2).struck(0.0005f), 1.2f).withPeak(1);
}

Signal snare() {
    return Signal::noise(0.2f, 5).bandPass(2600, 0.6f).struck().add(drum(190, 0.1f), 0.4f).withPeak(1);
}

Signal tambourine() {
    return Signal::noise(0.16f, 6).bandPass(7500, 3).struck(0.004f).withPeak(1);
}

Signal whoosh(Sweep hertz, float seconds, uint32_t seed) {
    // Swelling and fading take half the length each, so there is no steady middle.
    return Signal::noise(seconds, seed).bandPass(hertz, 2).held(seconds * 0.5f, seconds * 0.5f).withPeak(1);
}

Signal blast(float hertz, float seconds, uint32_t seed) {
    // The noise is brought to peak 1 before the drum joins, so that 0.8 is a true proportion
    // whatever the filter left over. The sum then needs levelling again.
    Signal burst = Signal::noise(seconds, seed).lowPass({hertz * 40, hertz * 1.5f}).struck(0.001f).withPeak(1);
    return burst.add(drum(hertz, seconds * 0.5f), 0.8f).withPeak(1);
}

Signal creak(Sweep hertz, float seconds) {
    const Signal judder = Signal::tone(Wave::Saw, hertz, seconds, 0.04f).surging(25, 7);
    // The filter stays around 700 Hz whatever the pitch, so a sweep changes the speed of the
    // judder more than its colour.
    return judder.bandPass(700, 3).held(seconds * 0.3f, seconds * 0.3f).withPeak(1);
}

} // namespace tw::sounds
