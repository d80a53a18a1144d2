#include "game/store/offers/OfferPowerUpWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/SafeTimeCounter.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

#include <algorithm>

namespace tw {

TW_TABLE(OfferPowerUpWindow) {
    TW_MEMBERS(_heroPortrait);
    TW_OPTIONAL(_rarityCards, _rarityCard, _rewardItemsAppearPauseMs);
}

namespace {

constexpr int kSafeCloseMs = 1500;
constexpr Vec2 kLevelUpImageSize{125, 100};
/// Far longer than a star takes to land on the card.
constexpr std::int64_t kStarLandingBoundMs = 3000;

} // namespace

std::string OfferPowerUpWindow::defaultSplashText(int) const {
    return OfferSplash::oneTimeOfferText();
}

void OfferPowerUpWindow::whenCreated() {
    setSafeTimer(make<SafeTimeCounter>(kSafeCloseMs));
    OfferWindow::whenCreated();
}

void OfferPowerUpWindow::show(bool isModal, const Ptr<OfferData>& offer, const Ptr<OfferItemData>& itemData,
                              const Ptr<PlayerHero>& referenceHero) {
    const Ptr<RecompenseHelper>& rewards = offer->rewards;
    const StringMap<int>& levelUp = rewards ? rewards->level_up : StringMap<int>();
    const std::string heroId = levelUp.empty() ? std::string() : levelUp.keys().front();
    // Level-ups and enhancements are shown against the hero as the player has it.
    _primaryInventory->referenceHero = referenceHero ? referenceHero : ownedHero(heroId);
    const int exp = levelUp.empty() ? 0 : levelUp.values().front();
    const int enhancement = rewards ? rewards->enhancement.get(heroId, 0) : 0;
    const int gearLevel = rewards ? rewards->gear_level.get(heroId, 0) : 0;
    _before = createHeroCopy(heroId, 0, 0, 0, {});
    _after = createHeroCopy(heroId, exp, gearLevel, enhancement, rewards ? rewards->inventory : StringMap<int>());
    if (_before) {
        showRarityCard(_before->goHero->Rarity);
        _beforeLevel = _before->l;
        _afterLevel = _after->l;
        _heroPortrait->Init(_before);
        if (const Ref<HeroPortrait>& card = _heroPortrait->heroPortrait()) {
            card->setEnhancementRarity(_before->goHero->Rarity);
            if (card->experience) {
                card->experience->hideExceptLock();
            }
        }
    }
    OfferWindow::show(isModal, offer, itemData, referenceHero);
    alignALoneReward();
    animateRewards();
    if (_before) {
        startRoutine(animateCard());
    }
}

Ptr<PlayerHero> OfferPowerUpWindow::ownedHero(const std::string& heroName) {
    return service<IHeroCollectionModel>()->allHeroes().find(
        [&](const Ptr<PlayerHero>& candidate) { return candidate->id == heroName; });
}

void OfferPowerUpWindow::showRarityCard(GOHeroRarity rarity) {
    const int index = int(rarity);
    if (_rarityCard && index >= 0 && index < _rarityCards.count()) {
        _rarityCard->setSprite(_rarityCards[index]);
    }
}

Ptr<PlayerHero> OfferPowerUpWindow::createHeroCopy(const std::string& heroName, int addExp, int newGearLevel,
                                                   int newEnhancement, const StringMap<int>& addInventory) const {
    const Ptr<PlayerHero> owned = ownedHero(heroName);
    if (!owned) {
        return nullptr; // the offer always names a hero of the player's
    }
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    const auto copy = make<PlayerHero>();
    copy->id = heroName;
    copy->l = owned->l;
    if (addExp > 0) {
        int level = copy->l;
        int exp = addExp;
        library->calculateLevel(heroName, level, exp);
        // What is left over joins the experience the hero has, and may raise one level more.
        if (exp > 0 && owned->exp > 0) {
            exp += owned->exp;
            library->calculateLevel(heroName, level, exp, level + 1);
        }
        copy->l = level;
    }
    copy->exp = 0;
    copy->status = copy->l > 0 ? GOHeroStatus::available : owned->status;
    copy->enhancement = newEnhancement >= 1 ? newEnhancement : owned->enhancement;
    copy->gear_level = newGearLevel >= 1 ? newGearLevel : owned->gear_level;
    copy->gear = owned->gear;
    copy->gems = copySlots(owned->gems);
    copy->skillbooks = copySlots(owned->skillbooks);
    for (const auto& [inventoryId, amount] : addInventory) {
        addOffered(*copy, inventoryId);
    }
    copy->goHero = service<IGOHeroFactory>()->getHero(heroName, copy);
    return copy;
}

// The slots are copied one by one: the owned hero's own must not take the offered items.
List<Ptr<GearData>> OfferPowerUpWindow::copySlots(const List<Ptr<GearData>>& slots) {
    List<Ptr<GearData>> copies;
    for (const Ptr<GearData>& slot : slots) {
        copies.push_back(slot ? make<GearData>(*slot) : make<GearData>());
    }
    return copies;
}

// Gems and skill books of the offer go into the first free slot of their kind; other items change nothing on the card.
void OfferPowerUpWindow::addOffered(PlayerHero& hero, const std::string& inventoryId) const {
    const std::string itemId = Inventory::GeneralId(inventoryId);
    const Ptr<GearTemplate> item = _gearLibrary->itemById(itemId);
    if (!item) {
        return;
    }
    const int tier = text::tryParseInt(Inventory::TierId(inventoryId).value_or("")).value_or(0);
    if (item->type == GOInventoryType::gear_skillbook) {
        equip(hero.skillbooks, itemId, tier);
    } else if (item->type == GOInventoryType::gear_gem) {
        equip(hero.gems, itemId, tier);
    }
}

void OfferPowerUpWindow::equip(List<Ptr<GearData>>& slots, const std::string& itemId, int tier) {
    for (Ptr<GearData>& slot : slots) {
        if (slot->item_id.empty()) {
            slot = make<GearData>();
            slot->item_id = itemId;
            slot->tier = tier;
            slot->equipped = 1;
            return;
        }
    }
}

// A lone reward that raises no level sits under the description rather than in the middle of the empty row.
void OfferPowerUpWindow::alignALoneReward() {
    if (_primaryInventory->itemsCount() != 1 || isLevelUp()) {
        return;
    }
    if (const Ref<LayoutGroup> layout = _primaryInventory->getComponent<LayoutGroup>()) {
        layout->setChildAlignment(Alignment::Top);
    }
}

bool OfferPowerUpWindow::isLevelUp() const {
    return _after && _before && _after->l > _before->l;
}

Routine OfferPowerUpWindow::animateCard() {
    const Ref<HeroPortrait> card = _heroPortrait->heroPortrait();
    const Ref<HeroPortraitExperience> experience = card->experience;
    _arrows = isLevelUp() && experience;
    // The card lands each new star on its own and reports each landing.
    _stars = _after->enhancement - _before->enhancement;
    if (experience) {
        experience->onExperienceAnimationComplete += bind(this, &OfferPowerUpWindow::onExperienceAnimationComplete);
        experience->animatePowerUp = true;
        experience->animateWithLevels = true;
    }
    card->onHeroChanged += bind(this, &OfferPowerUpWindow::onHeroChanged);
    HeroPortraitAnimationExtension::animateOfferUpgraded(card, _before, _after, true);
    if (experience) {
        experience->hideExceptLock();
    }
    card->setWeight(float(_after->goHero->Weight));
    while (_arrows) {
        co_await nextFrame;
    }

    if (experience) {
        experience->onExperienceAnimationComplete -= bind(this, &OfferPowerUpWindow::onExperienceAnimationComplete);
    }
    if (_stars > 0) {
        card->onStarAnimationFinished += bind(this, &OfferPowerUpWindow::onStarAnimationFinished);
        card->animator->setTrigger("StartArrowLayer");
        // A card switched off mid-flight loses its landings; the window still ends on the hero after.
        _scheduler->schedule(kStarLandingBoundMs * _stars, bind(this, [this] { _stars = 0; }));
    }
    while (_stars >= 1) {
        co_await nextFrame;
    }

    // The card may swap in the hero after only now, when the bar was quicker than its flash: its stars still wait for
    // their landings.
    card->onHeroChanged -= bind(this, &OfferPowerUpWindow::onHeroChanged);
    card->onStarAnimationFinished -= bind(this, &OfferPowerUpWindow::onStarAnimationFinished);
    card->animator->setTrigger("OfferHighlight");
    HeroPortraitInitializingExtension::updateGear(card, _after, false, true);
    _cardAnimationDone = true;
}

void OfferPowerUpWindow::onExperienceAnimationComplete(const Ref<HeroPortraitExperience>&) {
    _arrows = false;
}

void OfferPowerUpWindow::onHeroChanged() {
    const Ref<HeroPortrait>& card = _heroPortrait->heroPortrait();
    card->setEnhancement(_before->enhancement, _before->goHero->Rarity);
}

void OfferPowerUpWindow::onStarAnimationFinished() {
    _stars = std::max(0, _stars - 1);
}

void OfferPowerUpWindow::showRewards(const Ptr<RecompenseHelper>& rewards) {
    _primaryInventory->setRewards(rewards, bind(this, &OfferPowerUpWindow::rewardItemAction));
}

// Every item takes the offer look; a level-up reads as so many cards, and says the level they reach.
void OfferPowerUpWindow::rewardItemAction(const Ref<RewardItem>& item) {
    GUIUtils::setParametersRewardItemsOffer(item, {.useImageScale = true, .bigPremPack = true});
    if (item->type != Recompense::level_up) {
        return;
    }
    if (_afterLevel > _beforeLevel) {
        const Ptr<SceneObject> source =
            Assets::find<SceneObject>(format("{0}/{1}", RewardPanel::ItemFolder, RewardItemLevelUpCommentName));
        if (source) {
            const Ref<SceneObject> comment = instantiate(*source, item->object());
            if (const Ref<RewardItemLevelUpComment> caption = comment->getComponent<RewardItemLevelUpComment>()) {
                caption->init(_afterLevel);
            }
        }
    }
    item->setImageSize(kLevelUpImageSize);
    item->setText("x" + item->text());
    GUIUtils::updateLayout(_primaryInventory->object(), true);
}

// The group keeps the height of all its items, so that nothing round it moves while they come up. A column stacks
// them; a row holds them side by side at the height of one.
void OfferPowerUpWindow::fixGroupHeight(LinearLayoutGroup& layout, int count) {
    const List<Ref<SceneObject>> children = layout.object()->children();
    if (count == 0 || children.empty()) {
        return;
    }
    const float itemHeight = RectTransform::of(children.front())->size().y;
    const bool column = dynamic_cast<VerticalLayoutGroup*>(&layout) != nullptr;
    const int stacked = column ? count : 1;
    const float height = layout.padding().top + layout.padding().bottom + layout.spacing() * float(stacked - 1) +
                         itemHeight * float(stacked);
    layout.object()->getOrAddComponent<LayoutElement>()->setPreferredHeight(height);
}

// The rewards come up one after another, each in the place it will keep; a window closed meanwhile shows none of the
// rest.
void OfferPowerUpWindow::animateRewards() {
    List<Ref<RewardItem>> items;
    _primaryInventory->forEach([&](const Ref<RewardItem>& item) {
        if (item->object()->activeSelf()) {
            items.push_back(item);
        }
    });
    if (const Ref<LinearLayoutGroup> layout = _primaryInventory->getComponent<LinearLayoutGroup>()) {
        fixGroupHeight(*layout, items.count());
        GUIUtils::updateLayout(_primaryInventory->object(), true);
        layout->setEnabled(false);
    }
    for (const Ref<RewardItemLevelUpComment>& caption :
         _primaryInventory->object()->getComponentsInChildren<RewardItemLevelUpComment>(true)) {
        caption->keepWithin(*RectTransform::of(_primaryInventory->object()));
    }
    for (int index = 0; index < items.count(); ++index) {
        const Ref<RewardItem> item = items[index];
        item->object()->setActive(false);
        _scheduler->schedule(_rewardItemsAppearPauseMs * (index + 1), bind(this, [item] {
                                 if (item) {
                                     item->object()->setActive(true);
                                 }
                             }));
    }
}

} // namespace tw
