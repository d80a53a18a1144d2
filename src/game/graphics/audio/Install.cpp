/*
 * Registers the audio components with the engine and has AudioHelper::resetSwitches run when the
 * frame loop shuts down.
 */
#include "game/graphics/audio/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"
#include "game/graphics/audio/AdditionalSceneScounds.h"
#include "game/graphics/audio/AudioGroupLoader.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/audio/BattleArenaMaterialHelper.h"
#include "game/graphics/audio/ListenerFollower.h"
#include "game/graphics/audio/MusicLoader.h"

namespace tw {

void installGameAudio() {
    // ListenerFollowerTarget comes from ListenerFollower.h, so it has no include of its own name
    // above.
    ComponentClasses::add<AdditionalSceneScounds, AudioGroupLoader, BattleArenaMaterialHelper, ListenerFollower,
                          ListenerFollowerTarget, MusicLoader>();
    FrameLoop::atShutdown(AudioHelper::resetSwitches);
}

} // namespace tw
