#include "game/store/offers/OfferPowerUpWindow.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/views/SafeTimeCounter.h"
#include "game/heroes/roster/IHeroCollectionModel.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

TW_FIELDS(OfferPowerUpWindow, _heroPortrait);

namespace {

constexpr int kSafeCloseMs = 1500;
constexpr Vec2 kLevelUpImageSize{125, 100};

} // namespace

void OfferPowerUpWindow::whenCreated() {
    setSafeTimer(make<SafeTimeCounter>(kSafeCloseMs));
    OfferWindow::whenCreated();
}

void OfferPowerUpWindow::show(bool isModal, const Ptr<OfferData>& offer, const Ptr<OfferItemData>& itemData,
                              const Ptr<PlayerHero>& referenceHero) {
    const StringMap<int>& levelUp = offer->rewards ? offer->rewards->level_up : StringMap<int>();
    const std::string heroId = levelUp.empty() ? std::string() : levelUp.keys().front();
    Ptr<PlayerHero> hero = referenceHero;
    if (!hero) {
        hero = service<IHeroCollectionModel>()->allHeroes().find(
            [&](const Ptr<PlayerHero>& candidate) { return candidate->id == heroId; });
    }
    if (hero) {
        _heroPortrait->Init(hero);
        _beforeLevel = hero->level();
        _afterLevel = _beforeLevel;
        int exp = hero->exp + (levelUp.empty() ? 0 : levelUp.values().front());
        service<IHeroesLibrary>()->calculateLevel(heroId, _afterLevel, exp);
    }
    // Level-ups and enhancements are shown against the hero as the player has it.
    _primaryInventory->referenceHero = hero;
    OfferWindow::show(isModal, offer, itemData, referenceHero);
    animateRewards();
}

void OfferPowerUpWindow::showRewards(const Ptr<RecompenseHelper>& rewards) {
    _primaryInventory->setRewards(rewards, bind(this, &OfferPowerUpWindow::rewardItemAction));
}

// A level-up reads as so many cards, and says the level they reach.
void OfferPowerUpWindow::rewardItemAction(const Ref<RewardItem>& item) {
    if (item->type != Recompense::level_up) {
        return;
    }
    if (_afterLevel > _beforeLevel) {
        const Ptr<SceneObject> source = Assets::find<SceneObject>(RewardItemLevelUpComment::TemplatePath);
        if (source) {
            const Ref<SceneObject> comment = instantiate(*source, item->object());
            if (const Ref<RewardItemLevelUpComment> caption = comment->getComponent<RewardItemLevelUpComment>()) {
                caption->init(_afterLevel);
            }
        }
    }
    item->setImageSize(kLevelUpImageSize);
    item->setText("x" + item->text());
}

// The rewards come up one after another; a window closed meanwhile shows none of the rest.
void OfferPowerUpWindow::animateRewards() {
    List<Ref<RewardItem>> items;
    _primaryInventory->forEach([&](const Ref<RewardItem>& item) {
        if (item->object()->activeSelf()) {
            items.push_back(item);
        }
    });
    for (int index = 0; index < items.count(); ++index) {
        const Ref<RewardItem> item = items[index];
        item->object()->setActive(false);
        _scheduler->schedule(RewardItemsAppearPauseMs * (index + 1), bind(this, [item] {
                                 if (item) {
                                     item->object()->setActive(true);
                                 }
                             }));
    }
}

} // namespace tw
