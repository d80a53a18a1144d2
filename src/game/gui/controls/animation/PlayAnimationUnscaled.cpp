/*
 * Switches the clip player to unscaled time and starts its clip from the beginning, on creation if
 * so set, or when called.
 */
#include "game/gui/controls/animation/PlayAnimationUnscaled.h"

#include "base/Fields.h"
#include "engine/animation/ClipPlayer.h"

namespace tw {

TW_FIELDS(PlayAnimationUnscaled, playAutomaticaly);

void PlayAnimationUnscaled::whenCreated() {
    if (playAutomaticaly) {
        PlayAnimUnscaled();
    }
}

void PlayAnimationUnscaled::PlayAnimUnscaled() {
    const Ref<ClipPlayer> player = getComponent<ClipPlayer>();
    player->updateMode = AnimationUpdateMode::Unscaled;
    // Stopping first rewinds a clip that is under way, so that `play` begins at its start.
    player->stop();
    player->play();
}

} // namespace tw
