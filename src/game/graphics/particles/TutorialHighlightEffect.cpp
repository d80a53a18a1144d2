/*
 * Stops whichever systems are set at the start, then emits by hand: one particle from each per
 * frame while the pointer is held, if both are set.
 */
#include "game/graphics/particles/TutorialHighlightEffect.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"

namespace tw {

TW_TABLE(TutorialHighlightEffect) {
    TW_OPTIONAL(largeRing, vignette);
}

void TutorialHighlightEffect::whenStarted() {
    for (const Ref<ParticleSystem>& system : {largeRing, vignette}) {
        if (system) {
            system->stop();
        }
    }
}

void TutorialHighlightEffect::frameUpdate() {
    if (Input::pointerHeld() && largeRing && vignette) {
        largeRing->emit(1);
        vignette->emit(1);
    }
}

} // namespace tw
