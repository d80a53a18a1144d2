/*
 * Fills in the hero's name, rarity and card counts from localized texts, and hides the bonus line
 * when there is no bonus.
 */
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

std::string localized(const std::string& key) {
    // A key without a translation is returned as it stands, so the text shows the key.
    return service<ILocalization>()->tryLocalize(key).value_or(key);
}

} // namespace

TW_FIELDS(BoosterOpenAnimation, _heroName, _heroRarity, _cardBase, _cardVipBonus);

void BoosterOpenAnimation::Initialize(const Ptr<GOHero>& hero, int cardBase, int cardVIPBonus) {
    _heroName->setText(localized(format("hero/hero/{0}_grade_1/name", hero->HeroName)));
    _heroRarity->setText(localized(format("booster_screen/hero_rarity/{0}", enumName(hero->Rarity))));
    GUIUtils::updateEpicCopy(_heroRarity);
    _cardBase->setText(format(localized("booster_screen/cards_count/base"), cardBase));
    // A bonus of 0 or less hides the line and leaves its old text untouched; a bonus of 3 shows it
    // with 3 in the text. setActive is called only when the state changes.
    const bool showsBonus = cardVIPBonus > 0;
    if (_cardVipBonus->object()->activeSelf() != showsBonus) {
        _cardVipBonus->object()->setActive(showsBonus);
    }
    if (showsBonus) {
        _cardVipBonus->setText(format(localized("booster_screen/cards_count/bonus"), cardVIPBonus));
    }
}

} // namespace tw
