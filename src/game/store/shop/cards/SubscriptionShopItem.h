#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

struct GOPlayerQuest;
class IPlayerState;
class IQuestsModel;
class ScrollRect;
class Sprite;

/// A card of the premium-subscription category: one subscription option with its time-limited content and the
/// player's state of it, or a free gift that a quest unlocks.
class SubscriptionShopItem : public ShopIItem {
    TW_CLASS(SubscriptionShopItem, ShopIItem);

    static constexpr char HeadersImagesPath[] = "Sprites/Shop/Subscription/sub_header";
    static constexpr char ActiveBack[] = "Sprites/Shop/Subscription/subscription_active";
    static constexpr char InactiveBack[] = "Sprites/Shop/Subscription/subscription_inactive";
    static constexpr char BuyLoc[] = "dialog/subscription/button/subscribe_1";

    /// The price shows on the subscribe button instead.
    void updatePrice() override {}
    /// Never locked by availability.
    void updateLocked(bool) override {}
    void onOKSubscribeMessage();

protected:
    void whenStarted() override;
    void whenDestroyed() override;
    void generateItem(const Ptr<StoreEntry>& data) override;
    List<Ref<Image>> getLockDesaturate() const override { return {}; }

private:
    void generateSubscribtionItem(const Ptr<StoreEntry>& data);
    void generateClaimItem(const Ptr<StoreEntry>& data);
    void updateSubscriptionState(bool isActive);
    void updateClaimableByQuests();

    Ref<Image> ribbonImage;
    Ref<Text> _ribbonText; ///< on the ribbon: how long a share runs, that it is running, or that a gift is free
    Ref<SceneObject> subscribtionContentRoot;
    Ref<SceneObject> claimContentRoot;
    Ref<ScrollRect> scrollRect; ///< optional: an inner view whose unused drags move the shop's carousel
    Ref<Text> subscriptionDescription;
    Ref<Button> buySubscribtionButton;
    Ref<Text> buySubscribtionButtonText;
    Ref<SceneObject> subscriptionWaitButton;
    Ref<SceneObject> currentSubscriptionButton;
    Ref<RewardPanel> _rewardPanel;
    Ref<Image> _claimImage;
    Ref<RewardPanel> _freeReward;
    Ptr<Sprite> _ribbonSprite;
    Ptr<Sprite> _ribbonActiveSprite;
    Ptr<Sprite> _ribbonGift;

    std::string _questForFree;
    /// The gift's quest as the card last showed it to claim. A rank subscription gives its quest again, a new one, for
    /// each further day of its share: that one may be claimed, while the one whose claim is out may not.
    Ptr<GOPlayerQuest> _shownQuest;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IQuestsModel> _questsModel;
};

} // namespace tw
