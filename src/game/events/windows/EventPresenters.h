#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Weak.h"
#include "game/store/catalogue/ProductWrapper.h"

#include <map>

namespace tw {

class EventHeroTaskPrepareWindow;
class EventHeroTaskWindow;
class FactionEventWindow;
class IBattlePrepareModel;
class IEventHeroTaskModel;
class IFactionEventModel;
class IGUIManager;
class IHeroesLibrary;
class IPlayerState;
class IServerTime;
class StoreScreenModel;
struct CouplingSendInfo;
struct EventCardProbabilityData;
struct ProductWrapper;
struct FactionEventInfoWrapper;
struct FactionEventProducts;
struct ServerAnswer;
template <class T>
class ISmartFactory;

/// Opens the faction event as it is made, while the event is available, and keeps its window in step with the event
/// until either ends. It fills the window only once the server has checked the event's counters.
class FactionEventPresenter : public virtual Object {
public:
    static constexpr char EventOverMessage[] = "dialog/treasure_hunt/event_over_message";

    FactionEventPresenter(Ptr<IGUIManager> guiManager, Ptr<IFactionEventModel> model, Ptr<IPlayerState> playerState);

private:
    void showView();
    void getChanged();
    void initViewOnUpdate();
    void updateView();
    void updateRewards();
    void getOffers();
    void getProductRewards();
    void closeOnEventOver();
    void onClaim();
    void onBuy();
    void onBuyReal(int milestone);
    void shutDown();
    Ptr<FactionEventInfoWrapper> getInfoWrapper() const;

    Ptr<IGUIManager> _guiManager;
    Ptr<IFactionEventModel> _model;
    Ptr<IPlayerState> _playerState;
    Ptr<StoreScreenModel> _storeScreenModel;
    /// Shared with every picture of the event that the window is given.
    Ptr<FactionEventProducts> _products;
    Ref<FactionEventWindow> _view;
};

/// Runs the two windows of the pair hero event: the event as the document has it, and the choice of the pair. Made
/// anew for each opening; it lives as long as its windows and the model's events hold it.
class EventHeroTaskPresenter : public virtual Object {
public:
    // Takes no log and no hero collection: nothing here logs, and the preparation model supplies the heroes.
    EventHeroTaskPresenter(Ptr<IGUIManager> guiManager, Ptr<IEventHeroTaskModel> eventHeroTaskModel,
                           Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime,
                           const Ptr<ISmartFactory<IBattlePrepareModel>>& prepareModels,
                           Ptr<IHeroesLibrary> heroesLibrary);

    void openEventHeroTask();

private:
    void changeStateEventTask();
    /// The pair away, counting down to its return, or coming back once its time is up.
    void showAway(const CouplingSendInfo& sent);
    void tryCloseWindows();
    void showPrepareHeroTask();
    void updateContent();
    void skipHeroTask();
    void claimHeroTask();
    void onClaimAnswered(const ServerAnswer& answer, const List<std::string>& cards, int count);
    void eventHeroTaskClose();
    void prepareHeroTaskClose();
    void prepairHeroPair(const std::string& name_1, const std::string& name_2);
    void sendHeroPair(const std::string& name_1, const std::string& name_2);
    void sendHeroPairWithSkip(const std::string& name_1, const std::string& name_2);
    void sendUpdate();
    void forwardPairPrepare(const List<Ptr<EventCardProbabilityData>>& cards, int duration, float skipCost);

    Ptr<IGUIManager> _guiManager;
    Ptr<IEventHeroTaskModel> _eventHeroTaskModel;
    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    Ptr<IBattlePrepareModel> _model;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ref<EventHeroTaskWindow> _eventHeroTask;
    Ref<EventHeroTaskPrepareWindow> _eventHeroTaskPrepare;
    /// The end of the event has been told once.
    bool _isShown = false;
};

} // namespace tw
