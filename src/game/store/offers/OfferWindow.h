#pragma once

#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class IGUITimer;
class OfferSplash;
class PayElement;
class RewardPanel;
class Text;
struct PlayerHero;

/// One offer: its title, picture, ribbons, countdown, rewards and a pay button with the device store's price. The offer
/// presenter fills it and buys; the window only shows. The other offer windows are its kinds.
class OfferWindow : public GUIDialog, public ILockableView {
    TW_CLASS(OfferWindow, GUIDialog);

    static constexpr char OneItemTitle[] = "dialog/offer_window/title";

    bool isLocked = false;

    UIMode uiMode() const override { return UIMode::Blur_Pause_Background_CameraOff | UIMode::Top_Currency; }
    virtual bool closeOnPurchase() const { return false; }
    virtual SplashColorSet defaultSplashColor() const { return SplashColorSet::Action; }
    /// The default ribbon's text for this discount.
    virtual std::string defaultSplashText(int discountRate) const;
    virtual List<float> defaultSplashAnchor() const { return {-40, -40}; }

    using GUIDialog::show;
    virtual void show(bool isModal, const Ptr<OfferData>& offer, const Ptr<OfferItemData>& itemData,
                      const Ptr<PlayerHero>& referenceHero);
    virtual void showRewards(const Ptr<RecompenseHelper>& rewards);
    const Ref<PayElement>& buyButton() const { return _buyButton; }

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;
    /// The offer is sold once: the window shows what it brought and sells it no more.
    void lockAsBought();

    using GUIDialog::close;
    /// Frees the ribbons first.
    void close() override;

protected:
    void whenCreated() override;
    void showPrice(const Ref<PayElement>& button, const Ptr<OfferItemData>& itemData);
    void clearSplashes();

    Ref<Image> _contentBack;
    Ref<Image> _contentGlow;
    Ref<Image> _backImage;
    Ref<Image> _itemImage;
    Ref<SceneObject> _splashGo;
    Ref<Text> _mainTitle;
    Ref<Text> _title; ///< the offer's own, below the frame's
    Ref<Text> _duration;
    Ref<RewardPanel> _primaryInventory;
    Ref<RewardPanel> _inventory;
    Ref<PayElement> _buyButton;

    Ptr<OfferData> _offer;
    List<Ref<OfferSplash>> _splashes;
    Ptr<LockableContainer> _locker;
    LazyInjection<IGUITimer> _guiTimer;
};

/// A chest offer: one-time, and closed by its purchase.
class OfferChestWindow : public OfferWindow {
    TW_CLASS(OfferChestWindow, OfferWindow);

    bool closeOnPurchase() const override { return true; }
    SplashColorSet defaultSplashColor() const override { return SplashColorSet::Warning; }
    std::string defaultSplashText(int discountRate) const override;
    List<float> defaultSplashAnchor() const override { return {84, 67}; }

protected:
    void whenCreated() override;
};

} // namespace tw
