#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Weak.h"

namespace tw {

// The pair hero event's presenter
class EventHeroTaskPrepareWindow;
class EventHeroTaskWindow;
class IBattlePrepareModel;
class IEventHeroTaskModel;
class IGUIManager;
class IHeroesLibrary;
class IPlayerState;
class IServerTime;
struct EventCardProbabilityData;
struct ServerAnswer;
template <class T>
class ISmartFactory;

/// Opens the faction event as it is made.
class FactionEventPresenter : public virtual Object {
public:
    FactionEventPresenter();
};

/// Runs the two windows of the pair hero event: the event as the document has it, and the choice of the pair. Made
/// anew for each opening; it lives as long as its windows and the model's events hold it.
class EventHeroTaskPresenter : public virtual Object {
public:
    EventHeroTaskPresenter(Ptr<IGUIManager> guiManager, Ptr<IEventHeroTaskModel> eventHeroTaskModel,
                           Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime,
                           const Ptr<ISmartFactory<IBattlePrepareModel>>& prepareModels,
                           Ptr<IHeroesLibrary> heroesLibrary);

    void openEventHeroTask();

private:
    void changeStateEventTask();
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
