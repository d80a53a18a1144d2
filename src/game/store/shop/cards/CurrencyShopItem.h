#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

class RewardPanel;
class TimerRound;
struct SubscriptionWrapper;

/// A pack of currency sold for real money or for another currency, with what it gives; or one option of a
/// subscription that pays out currency day by day, with its state, countdowns and claim.
class CurrencyShopItem : public ShopIItem {
    TW_CLASS(CurrencyShopItem, ShopIItem);

    /// Empty unless the card shows a subscription.
    Ptr<SubscriptionWrapper> subscriptionData() const;
    /// The ring counts down to `end` over `duration` seconds; an `end` of 0 or less hides it.
    void setCooldownData(std::int64_t end, std::int64_t duration);
    void onOKSubscribeMessage();
    void onRestoreSubscribeMessage();
    /// A lock (after the lesson, or a purchase under way) takes the place of a subscription's own buttons too.
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenStarted() override;
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    void generateSubscription(const ProductWrapper& item);
    void showSubscriptionPanel(const ProductWrapper& item);
    void showSubscriptionButtons(const ProductWrapper& item);
    void showSubscriptionTimers(const ProductWrapper& item);
    /// The text of a state of the label's `loc`, as a pattern of the price; an empty one is the price alone.
    std::string priceText(const std::string& state, const Ref<Text>& label, const std::string& price);

    Ref<Image> _frame;
    Ref<SceneObject> _subscriptionPanel;
    Ref<RewardPanel> _subscriptionRewards;
    Ref<Text> _subscriptionReady;
    Ref<SceneObject> _subscriptionDescription;
    Ref<Button> cooldownButton;
    Ref<Button> buySubscribtionButton;
    Ref<Text> buySubscribtionButtonText;
    Ref<Button> restoreSubscribtionButton;
    Ref<SceneObject> subscriptionDescriptionGroup;
    Ref<Text> subscribtionDescriptionText;
    Ref<TimerRound> _timer;
    Ref<ScrollRect> _scrollRect; ///< optional: the subscription's description, which scrolls when it is long
};

} // namespace tw
