/*
 * Keeps a hero's idle sound groups loaded and plays sounds for the events of its clips. The group
 * names come from splitting idleAudioGroup at ";", and loading puts them under a dynamic group
 * object made for this component. playSound does nothing without that object, so
 * loadIdleSoundGroup has to run first. Unloading goes by name through AudioHelper and leaves the
 * object in place.
 */
#include "game/graphics/audio/HeroSounds.h"

#include "base/Text.h"
#include "engine/audio/AudioRoot.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/graphics/audio/AudioHelper.h"

namespace tw {

TW_FIELDS(HeroSounds, audioGroup, idleAudioGroup, playSound);

void HeroSounds::loadIdleSoundGroup() {
    if (_dynamicGroup) {
        _dynamicGroup->destroyNow();
    }
    _dynamicGroup = AudioHelper::createDynamicGroup(this);
    if (!_dynamicGroup) {
        return;
    }
    for (const std::string& name : idleGroups()) {
        AudioHelper::loadSoundGroup(_dynamicGroup, name);
    }
    _dynamicGroup->getComponent<DynamicSoundGroups>()->createItems();
}

void HeroSounds::unloadSoundUnused(const HeroSounds& before) const {
    for (const std::string& name : before.idleGroups()) {
        // With "a;b" before and "b;c" now, only "a" is unloaded; "b" stays for this hero.
        if (!idleGroups().contains(name)) {
            AudioHelper::unloadAudioGroup(name);
        }
    }
}

void HeroSounds::unloadAllSoundGroup() const {
    for (const std::string& name : idleGroups()) {
        AudioHelper::unloadAudioGroup(name);
    }
}

void HeroSounds::playSound(const std::string& soundShortKey) {
    if (!_dynamicGroup) {
        return;
    }
    // Another hero's leaving may have unloaded a group that the two share.
    _dynamicGroup->getComponent<DynamicSoundGroups>()->createItems();
    const List<std::string> parts = text::split(soundShortKey, '@');
    // "a@b" gives two parts and is played; "a" or "a@b@c" is logged and dropped.
    if (parts.count() != 2) {
        service<ILog>()->LogError("HeroController", "uncorrect format sound event");
        return;
    }
    AudioHelper::play3DSounds(parts[0], parts[1] == "*" ? "" : parts[1], this);
}

List<std::string> HeroSounds::idleGroups() const {
    return text::split(text::trim(idleAudioGroup), ';', text::Split::RemoveEmpty);
}

} // namespace tw
