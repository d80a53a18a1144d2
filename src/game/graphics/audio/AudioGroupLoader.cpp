#include "game/graphics/audio/AudioGroupLoader.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/Transform.h"
#include "game/graphics/audio/AudioHelper.h"

namespace tw {

TW_FIELDS(AudioGroupLoader, loadGroup, groupName, autoDestroyDynamicGroup);

std::string AudioGroupLoader::findGroupName(const std::string& originalName, int id) {
    const std::string candidate = id == 0 ? originalName : originalName + '_' + std::to_string(id);
    return Audio::findGroup(candidate) ? findGroupName(originalName, id + 1) : candidate;
}

void AudioGroupLoader::createAudioGroup() {
    // The earlier copy of the event goes: two copies would both play at every start, and the old one would name a
    // group that may be gone.
    destroyAudioEvent();
    _currentAudioEvent = AudioHelper::loadAudioEvent(groupName);
    if (_currentAudioEvent) {
        _currentAudioEvent->setParent(this);
        _currentAudioEvent->transform()->setLocalPosition({});
    }
    if (!loadGroup) {
        return;
    }
    if (!_currentGroup) {
        object()->setName(findGroupName(object()->name(), 0));
        _currentGroup = AudioHelper::loadAudioGroup(groupName, object()->name(), this);
    }
    // Also when the group was loaded before: the new copy of the event must play it under the loader's own name.
    const Ref<AudioEvents> events = _currentAudioEvent ? _currentAudioEvent->getComponent<AudioEvents>() : nullptr;
    if (events && !events->onStart.empty()) {
        events->onStart.front().group = object()->name();
    }
}

void AudioGroupLoader::destroyAudioGroup() {
    if (_currentGroup) {
        AudioHelper::unloadAudioGroup(std::string(_currentGroup->object()->name()));
    }
    destroyAudioEvent();
    const Ref<DynamicSoundGroups> holder = getComponentInChildren<DynamicSoundGroups>(true);
    if (autoDestroyDynamicGroup && holder) {
        for (const std::string& name : holder->groupsToCreate()) {
            AudioHelper::unloadAudioGroup(name);
        }
    }
}

void AudioGroupLoader::destroyAudioEvent() {
    if (_currentAudioEvent) {
        _currentAudioEvent->destroyNow();
    }
}

} // namespace tw
