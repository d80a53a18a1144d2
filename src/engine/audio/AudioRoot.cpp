/*
 * Keeps the loaded groups as children of one root object and settles which root and which listener
 * are in force. Being a child is all the registration a group has, since lookups walk the root's
 * children. The first root to be enabled holds its place until it is disabled, whereas the latest
 * enabled listener wins and the one before it takes over again when it goes.
 */
#include "engine/audio/AudioRoot.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundGroup.h"

namespace tw {
namespace {

List<Ref<AudioListener>>& listeners() {
    static List<Ref<AudioListener>> enabled;
    return enabled;
}

} // namespace

TW_TABLE(AudioRoot) {}
TW_TABLE(AudioListener) {}
TW_TABLE(DynamicSoundGroups) {}

void AudioRoot::addGroup(const Ref<SoundGroup>& group) {
    group->object()->setParent(this);
}

Ref<SoundGroup> AudioRoot::findGroup(std::string_view name) const {
    for (const Ptr<SceneObject>& child : object()->childList()) {
        // A child of the right name but without a `SoundGroup` is passed over, so a later one can
        // still match.
        if (child->name() == name && child->getComponent<SoundGroup>()) {
            return child->getComponent<SoundGroup>();
        }
    }
    return nullptr;
}

void AudioRoot::removeGroup(std::string_view name) {
    if (const Ref<SoundGroup> group = findGroup(name)) {
        group->object()->destroyNow();
    }
}

void AudioRoot::whenEnabled() {
    if (!Audio::root()) {
        Audio::setRoot(this);
    }
}

void AudioRoot::whenDisabled() {
    // A root that never got the place must not clear it for the one that did.
    if (Audio::root() == this) {
        Audio::setRoot(nullptr);
    }
}

Ref<AudioListener> AudioListener::current() {
    return listeners().empty() ? nullptr : listeners().back();
}

void AudioListener::whenEnabled() {
    listeners().push_back(this);
}

void AudioListener::whenDisabled() {
    listeners().remove(this);
}

List<std::string> DynamicSoundGroups::groupsToCreate() const {
    return getComponentsInChildren<SoundGroup>(true).map(
        [](const Ref<SoundGroup>& group) { return group->object()->name(); });
}

void DynamicSoundGroups::createItems() {
    for (const Ref<SoundGroup>& pattern : getComponentsInChildren<SoundGroup>(true)) {
        if (Audio::isReady() && !Audio::findGroup(pattern->object()->name())) {
            const Ref<SoundGroup> group = instantiate(pattern);
            // The copy needs the pattern's exact name, since `findGroup` and `removeGroup` go by
            // it.
            group->object()->setName(pattern->object()->name());
            Audio::root()->addGroup(group);
        }
    }
}

} // namespace tw
