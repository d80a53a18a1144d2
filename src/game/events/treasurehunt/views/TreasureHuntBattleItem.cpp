/*
 * Fills one row of the hunt's list of fights: its number, its state marks, the enemy portraits and
 * their total weight. `init` may run again on the same row, since it hides the old portraits and
 * reuses them by place. `setFullMode` then unfolds or folds the row and relies on the `_isCurrent`
 * that `init` has stored.
 */
#include "game/events/treasurehunt/views/TreasureHuntBattleItem.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"
#include "game/map/missions/MissionWrapper.h"

namespace tw {

TW_FIELDS(TreasureHuntBattleItem, _indexText, _portrateTemplate, _completeObject, _failObject, _currentObject,
          _levelText, _portratesRoot, _background, _currentBackgroundColor, _nonCurrentBackgroundColor, _grayscaler,
          _fullHeight, _smallHeight);

void TreasureHuntBattleItem::init(int index, const Ptr<MissionWrapper>& mission, const std::string& episodeId,
                                  bool isCurrent, bool isComplete, bool isFailed) {
    _isCurrent = isCurrent;
    // Without this, a row that showed five enemies and now gets three would keep two old portraits
    // on screen.
    for (const Ref<HeroSmallPortrait>& portrait : _portrates) {
        portrait->object()->setActive(false);
    }
    _completeObject->setActive(isComplete);
    _failObject->setActive(isFailed);
    _currentObject->setActive(isCurrent);
    _background->setColor(isCurrent ? _currentBackgroundColor : _nonCurrentBackgroundColor);
    // A fight that is over is greyed whether it was won or lost.
    _grayscaler->setGrayscaleMode(isComplete || isFailed, true, true);
    // `index` counts from 0, so index 3 is shown as IV.
    _indexText->setText(GUIUtils::ToRoman(index + 1));

    // `mission` and its template must be set. An episode that is not found gives an empty troop:
    // no portraits and a weight of 0.
    const Ptr<GOLevelObject> episode = mission->missionTemplate->episodes.get(episodeId);
    const List<Ptr<GOLevelSoldier>> troop = episode ? episode->troop : List<Ptr<GOLevelSoldier>>();
    const Ptr<IGOHeroFactory> factory = service<IGOHeroFactory>();
    std::int64_t weight = 0;
    for (int place = 0; place < troop.count(); ++place) {
        // Places are filled in order, so one new portrait at a time is enough: with three in stock
        // and five soldiers, places 3 and 4 each add one.
        if (place == _portrates.count()) {
            _portrates.push_back(instantiate(_portrateTemplate, _portratesRoot));
        }
        const Ref<HeroSmallPortrait>& portrait = _portrates[place];
        const Ptr<GOLevelSoldier>& soldier = troop[place];
        // The enemy's equipment counts towards the weight that the row shows, as it does in the battle.
        const auto equipment = make<GearInfo>();
        equipment->gearData = soldier->gear;
        equipment->gemsData = soldier->gems;
        equipment->skillBooksData = soldier->skillboks;
        equipment->paintData = soldier->paint;
        const Ptr<GOHero> hero =
            factory->getHero(soldier->id, soldier->level, soldier->enhancement, soldier->gear_level, equipment);
        // A reused portrait was hidden at the start of `init` and has to be switched on again.
        portrait->object()->setActive(true);
        HeroSmallPortraitInitializingExtension::initFrom(portrait, hero);
        weight += hero->Weight;
    }
    _levelText->setText(GUIUtils::formatNumber(weight));
}

void TreasureHuntBattleItem::setFullMode(bool full) {
    // The current fight stays unfolded even when the list is folded, so call this after `init`.
    const bool shown = full || _isCurrent;
    _portratesRoot->setActive(shown);
    // A row without a layout element still shows or hides its portraits, but keeps its height.
    if (const Ref<LayoutElement> layout = getComponent<LayoutElement>()) {
        layout->setPreferredHeight(static_cast<float>(shown ? _fullHeight : _smallHeight));
    }
}

} // namespace tw
