#pragma once

#include "base/OrderedMap.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class CardBonuses;
class FactionEventGoalItem;
class FactionEventRewardOfferItem;
class FactionEventTabButton;
class TabPanel;
class Text;
struct FactionTierData;
struct GOFactionMilestoneData;
struct GOFactionRewardData;

/// The store items that the event's rewards refer to. The presenter fills them as the store answers; every picture of
/// the event it makes shares them, so the window always sees what has arrived.
struct FactionEventProducts : virtual Object {
    /// Store items of the stages' real-money offers, by stage.
    std::map<int, ProductWrapper> offerProducts;
    /// Chests of the store that the first stage's rewards hold, by part: "free", "offer_for_prem", "offer_for_real".
    std::map<std::string, ProductWrapper> rewardProducts;
};

/// The window's picture of the event, made by the presenter from the document.
struct FactionEventInfoWrapper : virtual Object {
    int milestone = 0;
    /// The faction's name as the document gives it; the window parses it where it needs the value.
    std::string faction;
    List<StringMap<Ptr<GOFactionMilestoneData>>> milestones;
    List<Ptr<GOFactionRewardData>> rewards;
    StringMap<int> counters;
    Ptr<FactionEventProducts> products = make<FactionEventProducts>();
    Ptr<FactionTierData> settings;
};

/// Which of the event's rewards can still be taken; the same for every stage.
struct FactionEventRewardState {
    bool freeAvalible = false;
    bool premAvalible = false;
    bool offerAvalible = false;
};

/// The faction event: its faction's title and description, the countdown, a tab per stage, and the goals and the
/// three rewards of the selected stage. It holds no rules beyond what each reward item shows; taps come back as events.
/// Its one presenter holds the window itself: no second view plays it, so no interface stands between them. The three
/// reward items are held by name rather than as a list, and the interface timer is looked up where it is used.
class FactionEventWindow : public GUIDialog {
    TW_CLASS(FactionEventWindow, GUIDialog);

public:
    static constexpr char StageTitle[] = "dialog/faction_event/stage_{0}/title";

    Event<> onClaim;
    Event<> onBuy;
    /// With the selected stage.
    Event<int> onBuyReal;

    /// `faction` is the faction's name.
    void show(const std::string& faction);
    void init(const Ptr<FactionEventInfoWrapper>& data);
    void updateInfo(const Ptr<FactionEventInfoWrapper>& data);
    /// The event's end as a server time stamp; 0 hides the countdown.
    void updateTimer(std::int64_t endTime);
    void updateRewardsState(const FactionEventRewardState& state);
    void updateLoading(bool isLoading);
    /// A purchase for premium currency has been answered.
    void purchaseAnswered();

    int currentTab() const { return _currentTab; }
    void clearGoalItems();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    Ref<FactionEventRewardOfferItem> item(int index) const;
    void createTabs(int count);
    void initTabs();
    void updateTabs();
    void setCurrentTab(int index);
    void updateRewardOffers();
    void updateGoals();
    void openCurrentTabIfAllRewardsCollected();

    Ref<SceneObject> _factionContent;
    Ref<Text> _title;
    Ref<CardBonuses> _cardBonus;
    Ref<Text> _description;
    Ref<TabPanel> _tabPanel;
    Ref<Text> _timerText;
    Ref<FactionEventRewardOfferItem> _claimButton;
    Ref<FactionEventRewardOfferItem> _premButton;
    Ref<FactionEventRewardOfferItem> _offerButton;
    Ref<FactionEventGoalItem> _goalTemplate;

    int _currentTab = 0;
    Ptr<FactionEventInfoWrapper> _data;
    List<Ref<FactionEventTabButton>> _tabs;
    StringMap<Ref<FactionEventGoalItem>> _goalItems;
    FactionEventRewardState _rewardsState;
    bool _firstRewardUpdate = true;
};

} // namespace tw
