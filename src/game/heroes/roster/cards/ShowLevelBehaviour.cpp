/*
 * Ties the visibility of a hero card's level to that of its lock while an animator state plays:
 * entering the state finds both canvas groups, each update derives one alpha from the other, and
 * leaving shows the level in full.
 */
#include "game/heroes/roster/cards/ShowLevelBehaviour.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/scene/SceneUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

TW_TABLE(ShowLevelBehaviour) {}

void ShowLevelBehaviour::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    const Ref<HeroPortrait> card = animator.object()->getComponentInParent<HeroPortrait>(true);
    _level = card ? SceneUtils::findChildRecursive<CanvasGroup>(card->object(), "LevelText") : nullptr;
    _lock = SceneUtils::findChildRecursive<CanvasGroup>(animator.object(), "Lock");
    // Without a "Lock" child no update changes this alpha, so it holds until the state is left.
    if (_level) {
        _level->setAlpha(animator.getBool("locked") ? 0 : 1);
    }
}

void ShowLevelBehaviour::onStateUpdate(Animator&, const AnimatorStateInfo&, int) {
    if (_level && _lock) {
        // A lock at 0.3 leaves the level at 0.7.
        _level->setAlpha(1 - _lock->alpha());
    }
}

void ShowLevelBehaviour::onStateExit(Animator&, const AnimatorStateInfo&, int) {
    if (_level) {
        _level->setAlpha(1);
    }
}

} // namespace tw
