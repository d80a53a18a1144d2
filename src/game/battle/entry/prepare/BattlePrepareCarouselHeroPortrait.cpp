/*
 * Fills a hero card, tints its portrait by the hero's status and, if the card's click flags
 * include Hold, passes the button's hold and hold cancel on as events that carry the hero.
 */
#include "game/battle/entry/prepare/BattlePrepareCarouselHeroPortrait.h"

#include "base/Fields.h"
#include "game/core/Utils.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

TW_TABLE(BattlePrepareCarouselHeroPortrait) {}

void BattlePrepareCarouselHeroPortrait::Init(const Ptr<PlayerHero>& hero) {
    setData(hero);
    HeroCarouselSelectablePortrait::Init(hero);
    heroPortraitBtn->setCustomSound("hero");
    if (hero->status == GOHeroStatus::open) {
        heroPortrait()->colorize(Color::white(), PlayerHeroExtension::levelProgressNormalized(hero));
    } else if (hero->status == GOHeroStatus::on_duty) {
        heroPortrait()->colorize(GUIConstant::ColorFreeze(), 1);
    }
    onInited();

    // Init may run again on the same card for another hero. The old handlers are removed first, or
    // else one hold would raise onItemHeld once for each earlier Init.
    if (Utils::checkFlag(clickableItem, ItemsListView::ClickType::Hold)) {
        heroPortraitBtn->onHold.removeAll(this);
        heroPortraitBtn->onHoldCancel.removeAll(this);
        heroPortraitBtn->onHold += bind(this, &BattlePrepareCarouselHeroPortrait::HoldItem);
        heroPortraitBtn->onHoldCancel += bind(this, &BattlePrepareCarouselHeroPortrait::HoldCancel);
    }
}

} // namespace tw
