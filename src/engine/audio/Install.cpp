/*
 * Hooks the sound code into the engine: its component classes, a loader that turns "wav" files
 * into clips, a call to `Audio::advance` at the end of the frame, and `Audio::reset` at shutdown.
 */
#include "engine/audio/Install.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"

namespace tw {

void installAudio() {
    ComponentClasses::add<AudioRoot, AudioListener, AudioEvents, DynamicSoundGroups, Playlist, SoundGroup>();
    Assets::addLoader<AudioClip>({"wav"}, [](const AssetFile& file) { return AudioClip::read(file.bytes()); });
    FrameLoop::add(FramePhase::FrameEnd, Audio::advance);
    FrameLoop::atShutdown(Audio::reset);
}

} // namespace tw
