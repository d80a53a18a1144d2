#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace tw {

class FactionEventWindow;
class IFactionEventModel;
class IGUIManager;
class IPlayerState;
struct FactionEventInfoWrapper;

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
    void closeOnEventOver();
    void onClaim();
    void onBuy();
    void onBuyReal(int milestone);
    void shutDown();
    Ptr<FactionEventInfoWrapper> getInfoWrapper() const;

    Ptr<IGUIManager> _guiManager;
    Ptr<IFactionEventModel> _model;
    Ptr<IPlayerState> _playerState;
    Ref<FactionEventWindow> _view;
};

/// Runs the window of the pair hero event.
class EventHeroTaskPresenter : public virtual Object {
public:
    void openEventHeroTask();
};

} // namespace tw
