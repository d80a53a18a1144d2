/*
 * Loads a screen's extra sound groups on request, and the idle sounds of one hero after another.
 */
#include "game/graphics/audio/AdditionalSceneScounds.h"

#include "game/graphics/audio/AudioGroupLoader.h"
#include "game/graphics/audio/HeroSounds.h"

namespace tw {

TW_TABLE(AdditionalSceneScounds) {
    TW_OPTIONAL(_groupSoundsOff);
}

void AdditionalSceneScounds::onSoundGroup() {
    for (const Ref<AudioGroupLoader>& loader : _groupSoundsOff) {
        // The flag goes first: with it false, `createAudioGroup` makes the audio event and returns
        // before it loads a group.
        loader->loadGroup = true;
        loader->createAudioGroup();
    }
}

void AdditionalSceneScounds::loadHeroIdleGroup(const Ref<HeroSounds>& hero) {
    if (_lastHero) {
        hero->unloadSoundUnused(*_lastHero);
    }
    hero->loadIdleSoundGroup();
    _lastHero = hero.lock();
}

void AdditionalSceneScounds::whenDisabled() {
    if (_lastHero) {
        _lastHero->unloadAllSoundGroup();
    }
}

} // namespace tw
