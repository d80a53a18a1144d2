#pragma once

#include "game/data/store/GOSubscriptions.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Image;
class OfferSplash;
class PayElement;
class RewardPanel;
class Text;
struct RecompenseHelper;

/// What the promo window shows of one subscription option.
struct SubscribePromoWrapper {
    std::string subscriptionId;
    std::string optionId;
    std::string price;
    Ptr<RecompenseHelper> reward;
    GOSubscriptionOffer::Types type = GOSubscriptionOffer::Types::promo;
};

/// Advertises one subscription option, with what it unlocks for a while.
class SubscribePromoWindow : public GUIDialog {
    TW_CLASS(SubscribePromoWindow, GUIDialog);

    static constexpr char BuyLoc[] = "dialog/subscription/button/subscribe_1";

    Event<> onClickBuy;

    void init(const SubscribePromoWrapper& info);

protected:
    void whenCreated() override;

private:
    void addPromoSplash();

    Ref<PayElement> _buyBtn;
    Ref<SceneObject> _splashGo;
    Ref<Image> _contentBackground;
    Ref<Image> _bigIcon;
    Ref<Text> _promoTitle;
    Ref<Text> _description;
    Ref<Text> _buyButtonText;
    Ref<RewardPanel> _rewardPanel;
    Ref<OfferSplash> _splash;
};

} // namespace tw
