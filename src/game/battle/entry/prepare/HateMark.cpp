/*
 * Compares the faction abilities of heroes to tell who hates whom, sums that up over a party, and
 * shows the outcome as a pulsing image. The two getHateStatus functions are pure, and
 * toggleHateHighlight only turns a finished status into a sprite and an animation.
 */
#include "game/battle/entry/prepare/HateMark.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/battle/engine/BattleUtility.h"
#include "game/data/heroes/GOHero.h"
#include "game/gui/controls/animation/AnimatorExtension.h"

namespace tw {
namespace {

constexpr char SpeedParameter[] = "Speed";
constexpr char PulseState[] = "Pulse";

bool hates(const Ptr<GOHero>& hero, const Ptr<GOHero>& other) {
    const Ptr<GOHeroAbility> ability = BattleUtility::getAbility(hero, AbilityType::Faction);
    return ability && ability->target_faction == other->Faction;
}

} // namespace

HateStatus getHateStatus(const Ptr<GOHero>& other, const Ptr<GOHero>& hero) {
    // Tested before the other hero's ability, so a hero without one stays neutral even when the
    // other's ability targets its faction.
    if (!hero || !BattleUtility::getAbility(hero, AbilityType::Faction)) {
        return HateStatus::Neutral;
    }
    if (hates(hero, other)) {
        return HateStatus::HatedBy;
    }
    return hates(other, hero) ? HateStatus::Hates : HateStatus::Neutral;
}

HateStatus getHateStatus(const List<Ptr<GOHero>>& others, const Ptr<GOHero>& hero) {
    HateStatus summary = HateStatus::Neutral;
    for (const Ptr<GOHero>& other : others) {
        const HateStatus status = getHateStatus(other, hero);
        // Neutral members change nothing, and two different views merge for good: HatedBy,
        // Neutral, Hates takes the summary through HatedBy, HatedBy, Both.
        if (status != HateStatus::Neutral && status != summary) {
            summary = summary == HateStatus::Neutral ? status : HateStatus::Both;
        }
    }
    return summary;
}

TW_FIELDS(HateMark, _image, _animator, _hatesSprite, _hatedSprite, _bothSprite);

void HateMark::toggleHateHighlight(HateStatus status, float speed, bool invert, const Ref<Animator>& reference) {
    object()->setActive(status != HateStatus::Neutral);
    if (status == HateStatus::Neutral) {
        return;
    }
    // Inverting swaps the two sides: HatedBy with invert gives false != true, so danger, and Hates
    // with invert gives none. Both is picked out first below, as it reads the same from either
    // side.
    const bool inDanger = (status == HateStatus::Hates) != invert;
    _image->setSprite(status == HateStatus::Both ? _bothSprite : inDanger ? _hatesSprite : _hatedSprite);
    // The mark is an object of its own, on only while it shows something, and its controller has the one pulsing
    // state on its one layer: there are no "Hates" and "Hated" switches to lead into it.
    _animator->setFloat(SpeedParameter, speed);
    AnimatorExtension::sync(_animator, reference, 0, List<std::string>{PulseState});
}

} // namespace tw
