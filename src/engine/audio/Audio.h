#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/SceneObject.h"

namespace tw {

class AudioRoot;
class Mixer;
class Random;
class SoundGroup;

/// The way in to the sound system; see docs/audio.md. Asking for a group, a variation or an event that is not there
/// does nothing. Sound runs on real time, whatever the time scale.
namespace Audio {

/// The enabled audio root. Until there is one, no group can be loaded.
Ref<AudioRoot> root();
bool isReady();

Ref<SoundGroup> findGroup(std::string_view name);
/// See `SoundGroup::play`.
Sound play(std::string_view group, std::string_view variation = {}, ObjectArg at = nullptr);
void stopGroup(std::string_view group);
/// Runs what the enabled `AudioEvents` components have under that name.
void fireEvent(std::string_view name);

void setEffectsVolume(float volume);
void setMusicVolume(float volume);
/// Silences everything and keeps the two volumes.
void setMuted(bool muted);

/// Without this call, or when there is no device, the game runs silently and sounds still take their time.
void openDevice();
Mixer& mixer();

// For the folder's own classes.
Random& random();
void setRoot(Ref<AudioRoot> root);
void advance();
void reset();

} // namespace Audio

} // namespace tw
