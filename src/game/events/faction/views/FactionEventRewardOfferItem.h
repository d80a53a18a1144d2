#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class DropChance;
class Grayscaler;
class PayElement;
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
    /// A chest of the store that the reward holds, whose drop chances are shown.
    const ProductWrapper* storeProduct = nullptr;
    bool isFree = false;
};

/// One of the faction event's three rewards of a stage: free, for premium currency, or for real money. It shows a
/// lock, a claimed mark, a claim button or a pay button beside the reward, and its buttons run one action.
class FactionEventRewardOfferItem : public GUIView {
    TW_CLASS(FactionEventRewardOfferItem, GUIView);

public:
    static constexpr char LockTooltip[] = "faction_event_reward_lock";

    void setEnvironment(Action<> onBuyButton);
    /// Rebuilds the state from scratch; a pay button that waits for an answer takes taps again.
    void setData(const RewardItemWrapper& data, bool isClaimed, bool isLocked, bool isCurrent, bool ignorePrice);
    /// The purchase that the pay button started has been answered, either way.
    void purchaseAnswered();

protected:
    void whenCreated() override;

private:
    void setReward(const Ptr<RecompenseHelper>& reward);
    void setPrice(const Ptr<RecompenseHelper>& price);
    void setProductPrice(const ProductWrapper& product);
    void setNoPrice();
    void setClaimable();
    void offBtns();
    void setPayEnabled(bool enabled);
    void updateChances(const ProductWrapper* wrapper);

    Ref<Grayscaler> _grayscaler;
    Ref<RewardPanel> _primaryItem;
    Ref<SceneObject> _claimed;
    Ref<Button> _claimBtn;
    Ref<PayElement> _buyBtn;
    Ref<Button> _lockBtn;
    Ref<Button> _noPriceButton;
    Ref<SceneObject> _chances;
    Ref<DropChance> _dropChance;

    Action<> _onBuyButton;
};

} // namespace tw
