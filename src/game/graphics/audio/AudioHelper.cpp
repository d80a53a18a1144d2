/*
 * Keeps one flag for effects and one for music, and loads, plays and unloads sounds by name. A
 * change of flag goes through the scene's `AudioGroupLoader` components, which call back into the
 * loading and unloading functions here. Groups and events are copies of templates: a copy with a
 * `SoundGroup` is handed to the audio root, while an event's copy is returned to the caller to
 * keep.
 */
#include "game/graphics/audio/AudioHelper.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/Console.h"
#include "game/graphics/audio/AudioGroupLoader.h"
#include "game/graphics/audio/BattleArenaMaterialHelper.h"

namespace tw {
namespace {

constexpr const char* kDynamicGroupPath = "Audio/DynamicGroup";

bool effectsOn = true;
bool musicOn = true;

/// Loaders with a group follow the effects switch, the others the music switch.
void switchLoaders(bool withGroup, bool on) {
    List<Ref<AudioGroupLoader>> loaders = SceneObject::findAllOfType<AudioGroupLoader>();
    loaders.reverse();
    // The order can decide names: of two loaders whose objects are both called "Name", the first
    // to load keeps it and the next becomes "Name_1".
    for (const Ref<AudioGroupLoader>& loader : loaders) {
        if (!loader || loader->loadGroup != withGroup) {
            continue;
        }
        if (on) {
            loader->createAudioGroup();
        } else {
            loader->destroyAudioGroup();
        }
    }
}

Ref<SceneObject> copyTemplate(const std::string& path, ObjectArg parent) {
    const Ref<SceneObject> pattern = Templates::find(path);
    if (!pattern) {
        Console::error(format("Can't load resource at path {0}", path));
        return nullptr;
    }
    return instantiate(pattern, parent);
}

Ref<SceneObject> copyGroup(std::string_view audioGroupName, std::string_view sceneGroupName, ObjectArg parent) {
    const Ref<SceneObject> copy = copyTemplate(format(AudioHelper::AudioGroupsPath, audioGroupName), parent);
    if (copy) {
        // The copy takes the scene name if there is one, so one template can be loaded under
        // several names.
        copy->setName(std::string(sceneGroupName.empty() ? audioGroupName : sceneGroupName));
    }
    return copy;
}

// Cuts at the last underscore and at most once: with the number test "hit_2_3" becomes "hit_2",
// and a name without an underscore comes back whole.
template <class Test>
std::string withoutSuffix(std::string_view name, Test isSuffix) {
    const size_t cut = name.rfind('_');
    return std::string(cut != std::string_view::npos && isSuffix(name.substr(cut + 1)) ? name.substr(0, cut) : name);
}

} // namespace

TW_ENUM_VALUES(AudioHelper::AudioEventType, General, MusicEvent, SFXEvent);

bool AudioHelper::sfxEnabled() {
    return effectsOn;
}

void AudioHelper::setSfxEnabled(bool enabled) {
    // `std::exchange` stores the new value before the loaders run. `loadAudioGroup` reads
    // `effectsOn`, so with the old value still in place switching on would load nothing.
    if (std::exchange(effectsOn, enabled) == enabled) {
        return;
    }
    switchLoaders(true, enabled);
    // The interface sounds follow the switch even in a scene without loaders: they have no switch of their own, so
    // otherwise a tap would still click with the effects off.
    if (enabled) {
        loadAudioGroup(DefaultGUISoundPath);
    } else {
        unloadAudioGroup(DefaultGUISoundPath);
    }
}

bool AudioHelper::musicEnabled() {
    return musicOn;
}

void AudioHelper::setMusicEnabled(bool enabled) {
    if (std::exchange(musicOn, enabled) == enabled) {
        return;
    }
    if (!enabled) {
        for (const Ref<Playlist>& playlist : SceneObject::findAllOfType<Playlist>()) {
            playlist->stop();
        }
    }
    switchLoaders(false, enabled);
}

void AudioHelper::changeMusicVolume(float volume) {
    if (Audio::isReady()) {
        // Going from 0.3 to 0.5 leaves the switch alone, because `setMusicEnabled` returns on an
        // unchanged value; going to 0 stops the playlists and removes the loaders' events.
        setMusicEnabled(volume > 0);
        Audio::setMusicVolume(volume);
    }
}

void AudioHelper::changeSFXVolume(float volume) {
    if (Audio::isReady()) {
        setSfxEnabled(volume > 0);
        Audio::setEffectsVolume(volume);
    }
}

// Sets the flags alone and loads nothing. A later call that switches on finds the value unchanged
// and returns at once.
void AudioHelper::resetSwitches() {
    effectsOn = true;
    musicOn = true;
}

void AudioHelper::playSound(std::string_view groupId, std::string_view soundId) {
    if (effectsOn) {
        Audio::play(groupId, soundId);
    }
}

void AudioHelper::playGUISounds(std::string_view soundId) {
    // The flag is not tested here, since `setSfxEnabled` unloads this whole group when effects go
    // off.
    Audio::play(DefaultGUISoundPath, soundId);
}

void AudioHelper::play3DSounds(std::string_view groupId, std::string_view soundId, ObjectArg position) {
    Audio::play(groupId, soundId, position);
}

void AudioHelper::fireAudioEvent(std::string_view eventName, AudioEventType eventType) {
    // A `General` event matches neither test, so it fires even with both switches off.
    const bool switchedOff =
        (eventType == AudioEventType::SFXEvent && !effectsOn) || (eventType == AudioEventType::MusicEvent && !musicOn);
    if (Audio::isReady() && !switchedOff) {
        Audio::fireEvent(eventName);
    }
}

Ref<SoundGroup> AudioHelper::loadAudioGroup(std::string_view audioGroupName, std::string_view sceneGroupName,
                                            ObjectArg dynamicGroupParent) {
    // The check for a loaded group uses the template's name, not `sceneGroupName`.
    if (!effectsOn || !Audio::isReady() || Audio::findGroup(audioGroupName)) {
        return nullptr;
    }
    const Ref<SceneObject> copy = copyGroup(audioGroupName, sceneGroupName, nullptr);
    if (!copy) {
        return nullptr;
    }
    if (const Ref<SoundGroup> group = copy->getComponent<SoundGroup>()) {
        // Our root finds its groups among its children as they stand, so there is no refresh to run after this.
        audioRoot()->addGroup(group);
        return group;
    }
    // A template without a `SoundGroup` of its own goes under a dynamic holder. The copy must be
    // its child before `createItems` runs, and the caller gets null although the sounds were set
    // up.
    if (const Ref<SceneObject> holder = createDynamicGroup(dynamicGroupParent)) {
        copy->setParent(holder);
        holder->getComponent<DynamicSoundGroups>()->createItems();
    }
    return nullptr;
}

void AudioHelper::loadSoundGroup(ObjectArg parent, std::string_view audioGroupName, std::string_view sceneGroupName) {
    copyGroup(audioGroupName, sceneGroupName, parent);
}

void AudioHelper::unloadAudioGroup(std::string_view audioGroupName) {
    if (Audio::isReady()) {
        audioRoot()->removeGroup(audioGroupName);
    }
}

Ref<SceneObject> AudioHelper::loadAudioEvent(std::string_view audioEventName) {
    // Looks the template up directly, because `copyTemplate` would log an error for each group
    // that has no event.
    const Ref<SceneObject> pattern = Templates::find(format(AudioEventPath, audioEventName));
    if (!pattern) {
        return nullptr;
    }
    const Ref<SceneObject> copy = instantiate(pattern);
    copy->setName(std::string(audioEventName));
    return copy;
}

Ref<SceneObject> AudioHelper::createDynamicGroup(ObjectArg parent) {
    return copyTemplate(kDynamicGroupPath, parent);
}

Ref<AudioRoot> AudioHelper::audioRoot() {
    return Audio::root();
}

std::string AudioHelper::getVariationNameWithoutIndex(std::string_view name) {
    return withoutSuffix(name, [](std::string_view suffix) { return text::tryParseInt(suffix).has_value(); });
}

std::string AudioHelper::getVariationNameWithoutMaterial(std::string_view name) {
    using MaterialType = BattleArenaMaterialHelper::MaterialType;
    return withoutSuffix(name, [](std::string_view suffix) {
        // Material names are lowered but the suffix is not, so "step_sand" loses its ending and
        // "step_Sand" keeps it.
        return enumValues<MaterialType>().any(
            [&](MaterialType type) { return text::toLower(enumName(type)) == suffix; });
    });
}

} // namespace tw
