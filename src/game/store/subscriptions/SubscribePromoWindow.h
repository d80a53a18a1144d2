#pragma once

#include "base/Routine.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Image;
class OfferSplash;
class PayElement;
class RectTransform;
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

/// What the promo presenter asks of its window.
class ISubscribePromoWindow : public virtual Object {
public:
    /// The pay button's price check has passed.
    Event<> onClickBuy;

    virtual void init(const SubscribePromoWrapper& info) = 0;
};

/// Advertises one subscription option, with what it unlocks for a while.
class SubscribePromoWindow : public GUIDialog, public ISubscribePromoWindow {
    TW_CLASS(SubscribePromoWindow, GUIDialog);

    static constexpr char BuyLoc[] = "dialog/subscription/button/subscribe_1";

    void init(const SubscribePromoWrapper& info) override;

protected:
    void whenCreated() override;
    void whenEnabled() override;

private:
    void addPromoSplash();
    /// The title's plate fits its text once the text has been laid out.
    Routine fitTitleBack();

    Ref<PayElement> _buyBtn;
    Ref<SceneObject> _splashGo;
    Ref<Image> _contentBackground;
    Ref<Image> _bigIcon;
    Ref<RectTransform> _titleBackRect;
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Text> _buyButtonText;
    Ref<RewardPanel> _rewardPanel;
    Ref<OfferSplash> _splash;
    SubscribePromoWrapper _info; ///< what is shown
};

} // namespace tw
