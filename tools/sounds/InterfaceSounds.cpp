/*
 * Builds short interface sounds by mixing instrument hits and little tunes, then saves each mix
 * with its own peak. The helpers return a bare mix and leave room and level to the caller, so one
 * recipe can serve several files, as the lid does. Gains inside a mix are only relative, because
 * saving rescales the whole.
 */
#include "Score.h"
#include "SoundFolder.h"

namespace tw::sounds {
namespace {

// Spreads the coins over the given time, each softer than the last: five in 0.3 s start near 0,
// 0.06, 0.12, 0.18 and 0.24 s with gains 1, 0.88, 0.76, 0.64 and 0.52. The count is also the seed,
// so equal counts ring at equal pitches.
Signal coins(int count, float seconds) {
    Signal heap;
    Dice dice(static_cast<uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const Signal coin = metalRing(dice.between(2100, 3400), 0.28f);
        heap.add(coin, 1 - progress * 0.6f, seconds * progress + dice.between(0, 0.025f));
    }
    return heap;
}

Signal fanfare() {
    Signal call = playTune(horn, "G4 C5 E5 G5:2 E5 G5:6", 0.1f);
    call.add(playTune(horn, "E4 G4 C5 E5:2 C5 E5:6", 0.1f), 0.6f);
    // The last horn note begins after six steps of 0.1 s, just where the chimes enter.
    return call.add(playTune(chime, "C6 E6 G6 C7", 0.06f), 0.5f, 0.6f);
}

Signal lidOpening() {
    Signal lid = metalRing(900, 0.12f);
    lid.add(creak({70, 130}, 0.45f), 0.6f, 0.08f);
    return lid.add(woodKnock(150, 0.2f), 0.9f, 0.5f);
}

void makeWidgetSounds(const SoundFolder& folder) {
    folder.save("Interface/click", woodKnock(620, 0.07f), 0.35f);
    folder.save("Interface/hero", woodKnock(330, 0.1f).add(playTune(lute, "D4 A4", 0.04f), 0.6f), 0.4f);
    folder.save("Interface/coin", coins(2, 0.14f), 0.35f);
    folder.save("Interface/many_coin", coins(16, 0.8f), 0.4f);
    folder.save("Interface/chest", lidOpening(), 0.45f);
    folder.save("Interface/revard", playTune(chime, "G5 B5 D6 G6:3", 0.08f).inRoom(0.4f, 0.8f), 0.45f);
    folder.save("Interface/reward_claim", playTune(chime, "E6 A6", 0.08f).add(coins(5, 0.3f), 0.35f), 0.4f);
    folder.save("Interface/equip_item", drum(140, 0.15f).add(metalRing(1250, 0.4f), 0.7f, 0.07f), 0.45f);
    folder.save("Interface/levelup_v3", fanfare().inRoom(0.5f, 1), 0.55f);
}

void makeBoosterSounds(const SoundFolder& folder) {
    Signal drop = drum(70, 0.5f).add(woodKnock(130, 0.25f), 0.8f);
    drop.add(woodKnock(150, 0.15f), 0.35f, 0.18f).add(coins(4, 0.2f), 0.15f, 0.03f);
    folder.save("Booster/chest_drop", drop.inRoom(0.3f, 0.6f), 0.65f);

    const Signal glitter = playTune(chime, "D5 F#5 A5 D6 F#6 A6 D7", 0.06f);
    // The glitter starts 0.05 s before the knock that ends the lid's opening.
    folder.save("Booster/chest_opening", lidOpening().add(glitter, 0.7f, 0.45f).inRoom(0.5f, 1), 0.55f);
    folder.save("Booster/chest_hide", whoosh({1500, 250}, 0.4f, 1).add(woodKnock(120, 0.2f), 0.6f, 0.32f), 0.4f);

    Signal reveal = whoosh({400, 3000}, 0.3f, 2).withPeak(0.5f);
    reveal.add(playChords(horn, "D4", "x", 0.7f), 0.8f, 0.22f).add(playTune(chime, "A5 D6 F#6", 0.07f), 0.6f, 0.22f);
    folder.save("Booster/show_hero", reveal.inRoom(0.5f, 1), 0.55f);

    Signal fading = playTune(chime, "A6 F6 E6 D6 A5 F5 D5:3", 0.1f).add(whoosh({3000, 300}, 1, 3), 0.4f);
    folder.save("Booster/disassemble", fading.inRoom(0.6f, 1.2f), 0.5f);
}

} // namespace

void makeInterfaceSounds(const SoundFolder& folder) {
    makeWidgetSounds(folder);
    makeBoosterSounds(folder);
}

} // namespace tw::sounds
