/*
 * Gives the game one static entry to sound, backed by a single state object that is made on first
 * use. Named groups are reached through the root, and calls for a group do nothing when there is
 * no root or no such group. The device pulls from the mixer when it could be opened; otherwise
 * `advance` has to move the mixer on.
 */
#include "engine/audio/Audio.h"

#include "base/Random.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/Application.h"
#include "engine/scene/Console.h"
#include "engine/scene/Time.h"

namespace tw {
namespace {

struct State {
    Mixer mixer;
    /// After the mixer, so that it stops pulling before the mixer goes.
    std::optional<SoundDevice> device;
    /// Its own, so that whether sound is on never changes what the game draws.
    Random random{1};
    Ref<AudioRoot> root;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool muted = false;
};

std::unique_ptr<State> current;

State& state() {
    if (!current) {
        current = std::make_unique<State>();
    }
    return *current;
}

void applyVolumes() {
    State& audio = state();
    audio.mixer.setBusVolume(AudioBus::Effects, audio.muted ? 0 : audio.effectsVolume);
    audio.mixer.setBusVolume(AudioBus::Music, audio.muted ? 0 : audio.musicVolume);
}

} // namespace

Ref<AudioRoot> Audio::root() {
    return state().root;
}

bool Audio::isReady() {
    return static_cast<bool>(root());
}

Ref<SoundGroup> Audio::findGroup(std::string_view name) {
    return isReady() ? root()->findGroup(name) : nullptr;
}

Sound Audio::play(std::string_view group, std::string_view variation, ObjectArg at) {
    const Ref<SoundGroup> found = findGroup(group);
    return found ? found->play(variation, at) : Sound();
}

void Audio::stopGroup(std::string_view group) {
    if (const Ref<SoundGroup> found = findGroup(group)) {
        found->stopAll();
    }
}

void Audio::fireEvent(std::string_view name) {
    for (const Ref<AudioEvents>& receiver : SceneObject::findAllOfType<AudioEvents>()) {
        if (receiver->isActiveAndEnabled()) {
            receiver->fire(name);
        }
    }
}

void Audio::setEffectsVolume(float volume) {
    state().effectsVolume = volume;
    applyVolumes();
}

void Audio::setMusicVolume(float volume) {
    state().musicVolume = volume;
    applyVolumes();
}

void Audio::setMuted(bool muted) {
    state().muted = muted;
    applyVolumes();
}

void Audio::openDevice() {
    try {
        // If the constructor throws, the optional stays empty and the game runs on without sound.
        state().device.emplace(mixer());
    } catch (const Error& error) {
        Console::info(std::string("No sound: ") + error.what());
        return;
    }
    Application::onPause() += [](bool paused) {
        // The handler outlives a `reset`, so it looks the device up at each call instead of
        // capturing it.
        if (state().device) {
            state().device->setPaused(paused);
        }
    };
}

Mixer& Audio::mixer() {
    return state().mixer;
}

Random& Audio::random() {
    return state().random;
}

void Audio::setRoot(Ref<AudioRoot> root) {
    state().root = std::move(root);
}

void Audio::advance() {
    if (!state().device) {
        // Skipping by real time lets sounds run their course unheard, whatever the game's time
        // scale.
        mixer().skip(Time::unscaledDeltaTime());
    }
}

void Audio::reset() {
    // Members go in reverse order, so the device is destroyed before the mixer it pulls from. A
    // later call would start with a new state.
    current.reset();
}

} // namespace tw
