#pragma once

#include "game/store/offers/OfferWindow.h"

namespace tw {

class HeroPortraitExtension;
class IScheduler;
class RewardItem;

/// A power-up offer: the hero it raises as the player has it now, and what the offer gives, item by item. Its purchase
/// closes it.
class OfferPowerUpWindow : public OfferWindow {
    TW_CLASS(OfferPowerUpWindow, OfferWindow);

    static constexpr int RewardItemsAppearPauseMs = 200;

    bool closeOnPurchase() const override { return true; }
    SplashColorSet defaultSplashColor() const override { return SplashColorSet::Warning; }
    std::string defaultSplashText() const override { return "<line-height=100%><size=42>ONE-TIME \n OFFER!</size>"; }
    List<float> defaultSplashAnchor() const override { return {84, 67}; }

    using OfferWindow::show;
    void show(bool isModal, const Ptr<OfferData>& offer, const Ptr<OfferItemData>& itemData,
              const Ptr<PlayerHero>& referenceHero) override;
    void showRewards(const Ptr<RecompenseHelper>& rewards) override;
    /// The level that the offer's cards take the hero to; the hero's own without any.
    int afterLevel() const { return _afterLevel; }

protected:
    void whenCreated() override;

private:
    void animateRewards();
    void rewardItemAction(const Ref<RewardItem>& item);

    Ref<HeroPortraitExtension> _heroPortrait;
    int _beforeLevel = 0;
    int _afterLevel = 0;
    LazyInjection<IScheduler> _scheduler;
};

} // namespace tw
