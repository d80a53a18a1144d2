#pragma once

#include "base/Routine.h"
#include "game/store/offers/OfferWindow.h"

namespace tw {

struct GearData;
struct GearTemplate;
class HeroPortraitExperience;
class HeroPortraitExtension;
class IScheduler;
class Image;
class LinearLayoutGroup;
class RewardItem;
class Sprite;
template <typename T>
class ISimpleLibrary;
enum class GOHeroRarity;

/// A power-up offer: the hero it raises as the player has it now, and what the offer gives, item by item. Its purchase
/// closes it.
class OfferPowerUpWindow : public OfferWindow {
    TW_CLASS(OfferPowerUpWindow, OfferWindow);

    /// The caption laid over a level-up reward, among the reward panel's item templates.
    static constexpr char RewardItemLevelUpCommentName[] = "RewardItemLevelUpComment";

    bool closeOnPurchase() const override { return true; }
    SplashColorSet defaultSplashColor() const override { return SplashColorSet::Warning; }
    std::string defaultSplashText(int discountRate) const override;
    List<float> defaultSplashAnchor() const override { return {84, 67}; }

    using OfferWindow::show;
    void show(bool isModal, const Ptr<OfferData>& offer, const Ptr<OfferItemData>& itemData,
              const Ptr<PlayerHero>& referenceHero) override;
    void showRewards(const Ptr<RecompenseHelper>& rewards) override;
    /// The level that the offer's cards take the hero to; the hero's own without any.
    int afterLevel() const { return _afterLevel; }
    /// The hero as the player has it, and as the offer would make it.
    const Ptr<PlayerHero>& beforeHero() const { return _before; }
    const Ptr<PlayerHero>& afterHero() const { return _after; }
    /// The card has shown the whole rise: the experience, the stars and the after hero's gear.
    bool cardAnimationDone() const { return _cardAnimationDone; }

protected:
    void whenCreated() override;

private:
    static Ptr<PlayerHero> ownedHero(const std::string& heroName);
    /// The owned hero of that id, raised by what the offer gives; with nothing given, the hero as the player has it.
    Ptr<PlayerHero> createHeroCopy(const std::string& heroName, int addExp, int newGearLevel, int newEnhancement,
                                   const StringMap<int>& addInventory) const;
    static List<Ptr<GearData>> copySlots(const List<Ptr<GearData>>& slots);
    void addOffered(PlayerHero& hero, const std::string& inventoryId) const;
    static void equip(List<Ptr<GearData>>& slots, const std::string& itemId, int tier);
    void showRarityCard(GOHeroRarity rarity);
    bool isLevelUp() const;
    void alignALoneReward();
    void animateRewards();
    static void fixGroupHeight(LinearLayoutGroup& layout, int count);
    void rewardItemAction(const Ref<RewardItem>& item);
    /// The card rises from the hero before to the hero after: first the experience, then each new star.
    Routine animateCard();
    void onExperienceAnimationComplete(const Ref<HeroPortraitExperience>& experience);
    void onHeroChanged();
    void onStarAnimationFinished();

    Ref<HeroPortraitExtension> _heroPortrait;
    List<Ptr<Sprite>> _rarityCards; // by rarity: common, uncommon, rare, legendary, epic
    Ref<Image> _rarityCard;
    int _rewardItemsAppearPauseMs = 200;
    int _beforeLevel = 0;
    int _afterLevel = 0;
    Ptr<PlayerHero> _before;
    Ptr<PlayerHero> _after;
    bool _arrows = false;
    int _stars = 0;
    bool _cardAnimationDone = false;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<ISimpleLibrary<GearTemplate>> _gearLibrary;
};

} // namespace tw
