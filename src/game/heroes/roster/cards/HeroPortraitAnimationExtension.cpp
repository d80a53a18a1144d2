/*
 * Starts card animations by setting parameters on the card's animator. The animations with two
 * heroes share one preparation: it puts the overlay on the card, draws the old hero and stores the
 * new one in `heroTo`; each caller then adds the triggers of its own variant. Apart from the
 * purchase animation, a card is either set going at once or left to the `AnimatorController` above
 * it.
 */
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/data/heroes/IHero.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw::HeroPortraitAnimationExtension {
namespace {

constexpr char kOverlayName[] = "HeroPortraitUpgradeReplace";

Ref<Animator> enabledAnimator(Card portrait) {
    // Parameters are set only after this, so a card whose animator was switched off still plays.
    portrait->animator->setEnabled(true);
    return portrait->animator;
}

/// Without a controller above it, nobody would ever call the card's turn.
void proceedUnlessGrouped(Card portrait, bool single) {
    if (single || !portrait->getComponentInParent<AnimatorController>(true)) {
        portrait->animator->setTrigger(AnimatorController::GroupSequenceTrigger);
    }
}

void fireStar(const Ref<Animator>& animator, int enhanceLevel) {
    // Each star has its own trigger: level 3 fires "EnhanceStar_3".
    animator->setTrigger(format("EnhanceStar_{0}", enhanceLevel));
}

} // namespace

void animateAppear(Card portrait) {
    enabledAnimator(portrait)->setBool("Appear", true);
    proceedUnlessGrouped(portrait, false);
}

Ref<Animator> initUpgradeReplaceAnimator(Card portrait, Hero before, Hero after, bool single) {
    // Either may be the card's own field, which is about to change.
    const Ptr<IHero> from = before;
    const Ptr<IHero> to = after;
    if (!portrait->upgradeReplace) {
        addUpgradeReplace(portrait);
    }
    // Must be in place before the animation runs, because a clip swaps `heroTo` in midway.
    portrait->heroTo = to;
    HeroPortraitInitializingExtension::initFromCast(portrait, from, portrait->curPortraitSize);
    enabledAnimator(portrait)->setBool("UPGRADE_REPLACE", true);
    proceedUnlessGrouped(portrait, single);
    return portrait->animator;
}

void animateUpgraded(Card portrait, Hero before, Hero after, bool single) {
    const Ref<Animator> animator = initUpgradeReplaceAnimator(portrait, before, after, single);
    animator->setTrigger("StartArrowLayer");
    animator->setTrigger("UpgradedStart");
    // Unlocking is not a rise: level 0 to 1 gives no arrow, 3 to 4 does.
    animator->setBool("UpgradeArrow", before->level() != 0 && before->level() < after->level());
    if (before->enhanceLevel() != after->enhanceLevel()) {
        // Fires only the star reached: from 2 to 4 that is "EnhanceStar_4" alone.
        fireStar(animator, after->enhanceLevel());
    }
}

void animateOfferUpgraded(Card portrait, Hero before, Hero after, bool single) {
    const Ref<Animator> animator = initUpgradeReplaceAnimator(portrait, before, after, single);
    animator->setTrigger("OfferStart");
    // Its stars land only once the arrow layer starts, each reported on its own.
    animator->setBool("OfferStars", before->enhanceLevel() < after->enhanceLevel());
    // From 1 to 3 this fires "EnhanceStar_2" and "EnhanceStar_3"; without a rise it fires nothing.
    for (int level = before->enhanceLevel() + 1; level <= after->enhanceLevel(); ++level) {
        fireStar(animator, level);
    }
}

void animateReplaced(Card portrait, Hero before, Hero after, bool rotateRight, bool flash, bool single, float speed) {
    const Ref<Animator> animator = initUpgradeReplaceAnimator(portrait, before, after, single);
    animator->setBool("ReplaceFlash", flash);
    animator->setFloat("ReplacedSpeed", speed);
    animator->setTrigger("StartArrowLayer");
    animator->setTrigger("ResetArrowLayer");
    animator->setTrigger(rotateRight ? "ReplacedStart" : "ReplacedStartReverse");
}

void animateBuyOfferUp(Card portrait) {
    // Takes no turn in a group: it starts at once even under a controller.
    enabledAnimator(portrait)->setTrigger("PowerUpBuy");
}

void playUpgradeSound(Card) {
    AudioHelper::playGUISounds("levelup_v3");
}

void addUpgradeReplace(Card portrait) {
    const Ref<SceneObject> overlay = service<IGUILoader>()->load(kOverlayName, UIType::Widget, portrait);
    GUIUtils::placeAtOrigin(overlay, portrait, kOverlayName);
    // An experience bar 20 high gives a vertical offset of -20; a card without one gets 0.
    RectTransform::of(overlay)->setOffsets({0, portrait->experience ? -portrait->experience->height() : 0}, {});
    // The animator looks again for a part it could not find each time it plays, so the card needs no switching off
    // and on to take the overlay in.
    portrait->upgradeReplace = overlay;
}

} // namespace tw::HeroPortraitAnimationExtension
