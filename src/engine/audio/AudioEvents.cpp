/*
 * Runs lists of actions against sound groups, playlists and the mute switch. Enabling only marks
 * the start list as due and `lateUpdate` then runs it once, while `fire` runs a named list at
 * once. Both ways go through `run`, which keeps looping sounds in `_loops` until disabling fades
 * them out.
 */
#include "engine/audio/AudioEvents.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Playlist.h"

namespace tw {
namespace {

constexpr float kLoopFadeOut = 0.5f;

// An unknown playlist is passed over, but an unknown clip in a known playlist throws.
void playMusic(const AudioAction& action) {
    const Ref<Playlist> playlist = Playlist::find(action.playlist);
    if (playlist && action.clip.empty()) {
        playlist->resume();
    } else if (playlist && !playlist->play(action.clip)) {
        throw Error("The playlist '" + action.playlist + "' has no clip '" + action.clip + "'");
    }
}

} // namespace

TW_STRUCT_FIELDS(AudioAction, group, variation, loop, placed, playlist, clip, mute);
TW_FIELDS(AudioEvents, onStart, onEvent, fireAudioEvent);

void AudioEvents::fire(std::string_view name) {
    for (const AudioAction& action : onEvent.get(name)) {
        run(action);
    }
}

void AudioEvents::whenDisabled() {
    // The list is emptied as it is read, so the next enabling starts with no old loops.
    for (const Sound& loop : std::exchange(_loops, {})) {
        loop.stop(kLoopFadeOut);
    }
}

void AudioEvents::lateUpdate() {
    if (std::exchange(_startDue, false)) {
        for (const AudioAction& action : onStart) {
            run(action);
        }
    }
}

void AudioEvents::run(const AudioAction& action) {
    if (!action.group.empty()) {
        const Sound sound = Audio::play(action.group, action.variation, action.placed ? object() : nullptr);
        if (action.loop) {
            sound.setLoop(true);
            _loops.push_back(sound);
        }
    }
    if (!action.playlist.empty()) {
        playMusic(action);
    }
    if (action.mute) {
        Audio::setMuted(*action.mute);
    }
}

} // namespace tw
