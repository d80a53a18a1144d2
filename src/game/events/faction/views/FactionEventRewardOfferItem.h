#pragma once

#include "game/core/events/Disposables.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class DropChance;
class Grayscaler;
class OfferSplash;
class PayElement;
class RewardItem;
struct Payload;
struct ProductWrapper;
class RewardPanel;
struct RecompenseHelper;

/// What one reward item of the faction event shows.
struct RewardItemWrapper {
    /// The real-money offer's store item, with the store's price.
    const ProductWrapper* product = nullptr;
    /// An in-game price.
    Ptr<RecompenseHelper> price;
    Ptr<RecompenseHelper> reward;
    /// A chest of the store that the reward holds, whose drop chances (and, on the free item, ribbons) are shown.
    const ProductWrapper* storeProduct = nullptr;
    bool isFree = false;
};

/// One of the faction event's three rewards of a stage: free, for premium currency, or for real money. It shows a
/// lock, a claimed mark, a claim button or a pay button beside the reward, and its buttons run one action. A store
/// chest among the rewards brings its drop chances and its ribbons; a real-money offer brings the offer's ribbons.
class FactionEventRewardOfferItem : public GUIView {
    TW_CLASS(FactionEventRewardOfferItem, GUIView);

public:
    static constexpr char LockTooltip[] = "faction_event_reward_lock";

    void setEnvironment(Action<> onBuyButton);
    /// Rebuilds the state from scratch; a pay button that waits for an answer takes taps again.
    void setData(const RewardItemWrapper& data, bool isClaimed, bool isLocked, bool isCurrent, bool ignorePrice);
    /// The purchase that the pay button started has been answered, either way.
    void purchaseAnswered();
    /// The chest's ribbons under the splash root, in place of the last ones.
    void setSplashes(const ProductWrapper& wrapper);
    /// The real-money offer's ribbons; an offer that names none shows its discount.
    void setProduct(const ProductWrapper& product);
    void clearSplashes();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void setReward(const Ptr<RecompenseHelper>& reward);
    void setPrice(const Ptr<RecompenseHelper>& price);
    void setProductPrice(const ProductWrapper& product);
    void setNoPrice();
    void setClaimable();
    void offBtns();
    void setPayEnabled(bool enabled);
    void updateChances(const ProductWrapper* wrapper);
    void updateRewardItem(const Ref<RewardItem>& entry) const;
    void clearChestSplashes();
    // The store's purchase flow answers on the bus; a premium purchase is answered by the server instead.
    void listenToPurchase();
    void purchaseSuccess(const Payload& payload);
    void purchaseError(const Payload& payload);

    Ref<Grayscaler> _grayscaler;
    Ref<RewardPanel> _primaryItem;
    Ref<RewardPanel> _secondaryItem;
    Ref<SceneObject> _claimed;
    Ref<Button> _claimBtn;
    Ref<PayElement> _buyBtn;
    Ref<Button> _lockBtn;
    Ref<Button> _noPriceButton;
    Ref<SceneObject> _chances;
    Ref<DropChance> _dropChance;
    Ref<SceneObject> _splashGo;
    Ref<SceneObject> _splashesRoot;

    Action<> _onBuyButton;
    List<Ref<OfferSplash>> _splashOffer;
    List<Ref<OfferSplash>> _splashItms;
    Disposables _purchaseListeners;
};

} // namespace tw
