/*
 * Synthesises the sounds of battle and saves them by name into the given folder. Weapons, voices
 * and footing go through saveTakes, which runs a recipe once per take with its own pitch and
 * number, while ability sounds are saved once each. The recipes layer on one another: a hit
 * contains a punch, and a falling body contains two footfalls.
 */
#include "Score.h"
#include "SoundFolder.h"

namespace tw::sounds {
namespace {

// Also the seed offset in bodyFall, so that the two stay in step.
constexpr uint32_t kTakes = 3;

// The name doubles as the folder of the saved sounds. Hollowness is the level of the wooden knock
// in a step, with 0 for none.
struct Ground {
    const char* name;
    float thudHertz;
    float gritHertz;
    float gritSeconds;
    float hollowness;
};

constexpr Ground kGrounds[] = {
    {"Concrete", 120, 2400, 0.06f, 0.1f}, {"Sand", 80, 1500, 0.22f, 0},       {"Wood", 110, 900, 0.05f, 0.9f},
    {"Gravel", 95, 3200, 0.25f, 0},       {"Stone", 150, 3000, 0.05f, 0.25f},
};

/// Saves name_1, name_2, ...: the same recipe at slightly different pitches, so that a flurry does not sound canned.
template <class Recipe>
void saveTakes(const SoundFolder& folder, const std::string& name, float peak, Recipe recipe) {
    // Counting from 1 gives pitches 0.9, 1.0 and 1.1. The take's number is also the recipe's noise
    // seed, so the grain changes along with the pitch.
    for (uint32_t take = 1; take <= kTakes; ++take) {
        const float pitch = 0.8f + 0.1f * static_cast<float>(take);
        folder.save(name + "_" + std::to_string(take), recipe(pitch, take), peak);
    }
}

// Three layers: a thud, a crunch of filtered noise and a knock at 1.7 times the thud. Wood at
// pitch 1 thuds at 110 Hz, crunches around 900 and knocks at 187 with level 0.9.
Signal footfall(const Ground& ground, float pitch, uint32_t seed) {
    const Signal grit = Signal::noise(ground.gritSeconds, seed).bandPass(ground.gritHertz * pitch, 0.8f);
    Signal step = drum(ground.thudHertz * pitch, 0.1f);
    step.add(grit.surging(90, seed).struck(0.004f), 1.6f);
    return step.add(woodKnock(ground.thudHertz * pitch * 1.7f, 0.14f), ground.hollowness);
}

// A deep thump with two landings, the second quieter and 0.16 seconds later. Its seeds are 4 to 6
// where the first uses 1 to 3, so no two landings on the same ground share their noise.
Signal bodyFall(const Ground& ground, float pitch, uint32_t seed) {
    Signal fall = drum(65 * pitch, 0.4f).add(footfall(ground, pitch * 0.7f, seed), 0.7f);
    return fall.add(footfall(ground, pitch * 0.8f, seed + kTakes), 0.45f, 0.16f);
}

Signal punch(float pitch, uint32_t seed) {
    return drum(105 * pitch, 0.2f).add(Signal::noise(0.08f, seed).bandPass(1100 * pitch, 0.7f).struck(), 1.5f);
}

/// A wordless cry: the buzz of a throat through the two resonances that make a vowel.
Signal cry(Sweep hertz, float seconds, float openness, float pitch) {
    // Pitch moves only the throat and not the resonances, so all takes seem to come from the same
    // mouth. Openness 1 puts the lower resonance at 800 sliding to 620 Hz and the next at 1250.
    // Openness 0.2 gives 520 to 460 and 1010.
    Signal throat = Signal::tone(Wave::Saw, {hertz.from * pitch, hertz.to * pitch}, seconds, 0.015f);
    throat.add(Signal::noise(seconds, 9), 0.35f);
    Signal vowel = throat.bandPass({450 + 350 * openness, 420 + 200 * openness}, 4);
    vowel.add(throat.bandPass(950 + 300 * openness, 6), 0.7f).add(throat.bandPass(2600, 8), 0.3f);
    return vowel.held(0.025f, seconds * 0.7f);
}

void makeWeaponSounds(const SoundFolder& folder) {
    saveTakes(folder, "Battle/swing", 0.35f, [](float pitch, uint32_t seed) {
        return whoosh({500 * pitch, 2200 * pitch}, 0.22f, seed);
    });
    saveTakes(folder, "Battle/block", 0.5f,
              [](float pitch, uint32_t) { return metalRing(1500 * pitch, 0.55f).inRoom(0.25f, 0.4f); });
    saveTakes(folder, "Battle/punch", 0.6f, punch);
    // Builds on the punch with the same pitch and seed, then adds a bright edge of noise that
    // sweeps downwards and a faint ring of metal.
    saveTakes(folder, "Battle/hit", 0.6f, [](float pitch, uint32_t seed) {
        const Signal edge = Signal::noise(0.2f, seed).bandPass({5000 * pitch, 1800}, 2).struck();
        return punch(pitch, seed).add(edge, 2).add(metalRing(2300 * pitch, 0.2f), 0.2f);
    });
    // A faint click comes first and the blast follows 0.03 seconds later. The click has a fixed
    // pitch, so only the blast varies between takes.
    saveTakes(folder, "Battle/shot", 0.7f, [](float pitch, uint32_t seed) {
        return metalRing(1900, 0.04f).withPeak(0.2f).add(blast(150 * pitch, 0.45f, seed), 1, 0.03f).inRoom(0.35f, 0.7f);
    });
    saveTakes(folder, "Battle/explosion", 0.8f,
              [](float pitch, uint32_t seed) { return blast(58 * pitch, 1.5f, seed).inRoom(0.4f, 1); });
    saveTakes(folder, "Battle/rustle", 0.18f, [](float pitch, uint32_t seed) {
        return whoosh(2600 * pitch, 0.25f, seed).surging(40, seed).add(metalRing(3000 * pitch, 0.12f), 0.2f, 0.1f);
    });
}

void makeAbilitySounds(const SoundFolder& folder) {
    folder.save("Battle/heal", playTune(chime, "C5 E5 G5 B5 E6", 0.09f).inRoom(0.7f, 1.2f), 0.45f);
    // Buff and debuff mirror each other: this one climbs an octave while its filter opens, and the
    // other falls from 330 to 110 Hz while its filter closes.
    const Signal surge = Signal::tone(Wave::Reed, {147, 294}, 0.5f).lowPass({400, 2500}).held(0.3f, 0.15f);
    // Since add() changes the signal it is called on, the constant surge is copied first.
    folder.save("Battle/buff", Signal(surge).add(chime(pitchOf("D6"), 0.2f), 0.7f, 0.4f).inRoom(0.5f, 0.8f), 0.45f);
    const Signal sag = Signal::tone(Wave::Reed, {330, 110}, 0.7f, 0.05f).lowPass({2000, 300}).held(0.05f, 0.4f);
    folder.save("Battle/debuff", sag.inRoom(0.5f, 0.8f), 0.4f);
    folder.save("Battle/rage", drum(60, 0.7f).add(playTune(horn, "E3 B3:4", 0.12f), 0.8f).inRoom(0.4f, 0.8f), 0.6f);
    folder.save("Battle/slowmo", whoosh({1800, 120}, 0.8f, 4).add(drum(50, 0.7f), 0.6f, 0.3f), 0.45f);
    folder.save("Battle/gesture_success", playTune(chime, "B5 E6", 0.07f), 0.45f);
    folder.save("Battle/gesture_fail", playTune(lute, "E3 Bb2", 0.12f), 0.45f);
}

// The courses are multiples of the voice's own pitch, so one set of cries serves every voice. An
// attack at 125 Hz slides from 169 to 131 Hz before the take's pitch is applied.
void makeVoice(const SoundFolder& folder, const std::string& voice, float hertz) {
    const auto saveCry = [&](const char* name, Sweep course, float seconds, float openness) {
        saveTakes(folder, voice + "/" + name, 0.3f, [&](float pitch, uint32_t) {
            return cry({course.from * hertz, course.to * hertz}, seconds, openness, pitch);
        });
    };
    saveCry("attack", {1.35f, 1.05f}, 0.22f, 1);
    saveCry("pain", {1.25f, 0.8f}, 0.2f, 0.2f);
    saveCry("death", {1.3f, 0.6f}, 0.7f, 0.6f);
    saveCry("win", {1.1f, 1.6f}, 0.5f, 0.9f);
}

} // namespace

void makeBattleSounds(const SoundFolder& folder) {
    makeWeaponSounds(folder);
    makeAbilitySounds(folder);
    makeVoice(folder, "VoiceLow", 125);
    makeVoice(folder, "VoiceHigh", 240);
    // Each ground yields six sounds, from Concrete/step_1 to Concrete/fall_3 for the first. The
    // recipes hold the ground by reference, which is enough because saveTakes runs them before it
    // returns.
    for (const Ground& ground : kGrounds) {
        const std::string name = ground.name;
        saveTakes(folder, name + "/step", 0.22f,
                  [&](float pitch, uint32_t seed) { return footfall(ground, pitch, seed); });
        saveTakes(folder, name + "/fall", 0.55f,
                  [&](float pitch, uint32_t seed) { return bodyFall(ground, pitch, seed); });
    }
}

} // namespace tw::sounds
