/*
 * Makes the sea, weather and ship sounds out of filtered noise, tones and instrument hits. Surf
 * and rain are rendered once per side from different seeds and folded into seamless loops, while
 * the other sounds are mono and play once. The side number, 1 or 2, picks the seeds and, for surf,
 * shifts the timing too.
 */
#include "Instruments.h"
#include "SoundFolder.h"

namespace tw::sounds {
namespace {

constexpr float kSurfSeconds = 20;
constexpr float kRainSeconds = 6;

/// A steady noise whose ends overlap when it is folded into a loop.
Signal bed(float loopSeconds, uint32_t seed) {
    // The noise runs 0.25 s past the loop and fades over that time at both ends. Once folded, the
    // fade-out lies on the fade-in and hides the seam.
    constexpr float kOverlap = 0.25f;
    return Signal::noise(loopSeconds + kOverlap, seed).held(kOverlap, kOverlap);
}

// The swell grows for 0.35 of the time and sinks for 0.2. The foam enters at 0.3 and is fullest at
// 0.4, just after the crest.
Signal breaker(float seconds, uint32_t seed) {
    Signal wave = Signal::noise(seconds * 0.55f, seed).lowPass({250, 1300}).held(seconds * 0.35f, seconds * 0.2f);
    const Signal foam = Signal::noise(seconds * 0.7f, seed + 1).bandPass({1800, 4000}, 0.6f).surging(9, seed);
    return wave.add(foam.held(seconds * 0.1f, seconds * 0.6f), 0.3f, seconds * 0.3f);
}

Signal gull(float hertz) {
    Signal calls;
    for (const float start : {0.0f, 0.38f, 0.68f}) {
        const Signal call = Signal::tone(Wave::Triangle, {hertz, hertz * 0.72f}, 0.26f, 0.02f).held(0.04f, 0.18f);
        calls.add(call, 1 - start * 0.7f, start);
    }
    return calls.inRoom(0.6f, 1);
}

Signal surf(uint32_t side) {
    Signal sea = bed(kSurfSeconds, side).lowPass(220);
    uint32_t seed = side * 100;
    for (const float start : {0.0f, 4.6f, 10.1f, 14.8f}) {
        // A breaker uses its seed and the next one, so steps of two keep the noises apart.
        seed += 2;
        // The last breaker runs past 20 s, and the fold carries its end over the start of the
        // loop.
        sea.add(breaker(7.5f, seed), 0.9f, start + 0.3f * static_cast<float>(side));
    }
    sea.add(gull(1700 + 200 * static_cast<float>(side)), 0.03f, side == 1 ? 3.0f : 13.0f);
    return sea.looped(kSurfSeconds);
}

Signal rain(uint32_t side) {
    Signal shower = bed(kRainSeconds, side).bandPass(4200, 0.5f).surging(160, side);
    // Adding 2 to the side gives the low layer a seed that neither side uses for the high one.
    return shower.add(bed(kRainSeconds, side + 2).lowPass(500), 0.8f).looped(kRainSeconds);
}

Signal thunder(uint32_t seed) {
    const Signal roll = Signal::noise(5, seed).lowPass({700, 70}).surging(7, seed).struck(0.08f).withPeak(1);
    // Fast surges break the blast into crackles, and the long roll follows 50 ms later.
    return blast(90, 0.7f, seed).surging(35, seed).withPeak(0.7f).add(roll, 1, 0.05f).inRoom(0.5f, 1.5f);
}

Signal broadside() {
    Signal guns = metalRing(660, 1.2f).withPeak(0.35f);
    uint32_t seed = 0;
    for (const float start : {0.3f, 0.62f, 1.05f}) {
        // Each later gun is slightly higher, from about 65 to 71 Hz, and has its own seed.
        guns.add(blast(62 + 9 * start, 1.2f, ++seed), 1, start);
    }
    return guns.inRoom(0.4f, 1.2f);
}

Signal sinking() {
    Signal wreck = creak({75, 38}, 1.5f).add(woodKnock(90, 0.4f), 1, 0.7f);
    wreck.add(breaker(2.6f, 5).withPeak(1), 0.9f, 0.7f);
    Dice dice(3);
    for (int i = 0; i < 26; ++i) {
        const float hertz = dice.between(220, 620);
        // A bubble rises by an octave in a tenth of a second.
        const Signal bubble = Signal::tone(Wave::Sine, {hertz, hertz * 2}, 0.1f).struck(0.006f);
        wreck.add(bubble, dice.between(0.1f, 0.3f), dice.between(1.6f, 3.4f));
    }
    return wreck;
}

} // namespace

void makeSeaSounds(const SoundFolder& folder) {
    folder.save("Sea/surf", surf(1), surf(2), 0.35f);
    folder.save("Sea/rain", rain(1), rain(2), 0.25f);
    folder.save("Sea/thunder_1", thunder(1), 0.75f);
    folder.save("Sea/thunder_2", thunder(2), 0.75f);
    folder.save("Sea/battle", broadside(), 0.7f);
    folder.save("Sea/ship_drown", sinking(), 0.6f);
}

} // namespace tw::sounds
