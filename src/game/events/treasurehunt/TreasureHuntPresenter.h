#pragma once

#include "base/List.h"
#include "game/events/treasurehunt/TreasureHuntEventElementInfo.h"

namespace tw {

class IGUIDialog;
class IGUIManager;
class IPlayerState;
class IStat;
class ITreasureHuntModel;
class TreasureHuntWindow;
struct ServerAnswer;
struct TreasureHuntEventTemplate;
template <class T>
class ISimpleLibrary;

/// Runs the treasure hunt window while it is open: what each event offers, the pick, the fight, the log, and the
/// end of the hunt under the window. Made only while the hunt offers events; it lives as long as its window.
class TreasureHuntPresenter : public virtual Object {
public:
    static constexpr char EventOverMessage[] = "dialog/treasure_hunt/event_over_message";
    static constexpr char SelectFailedMessage[] = "dialog/treasure_hunt/select_failed";

    TreasureHuntPresenter(Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState, Ptr<ITreasureHuntModel> model,
                          Ptr<ISimpleLibrary<TreasureHuntEventTemplate>> library, Ptr<IStat> stat);

    /// Works the card of one event out from the document as it stands.
    static TreasureHuntEventElementViewInfo getItemInfo(const Ptr<TreasureHuntEventWrapper>& wrapper);

private:
    List<Ptr<TreasureHuntEventElementInfo>> getData(const std::string& huntKind) const;
    void onModelDataUpdate();
    void onLogUpdate();
    void updateLogView();
    void onShow(const Ref<IGUIDialog>&);
    void onSelect(const std::string& eventId);
    void onSelectAnswered(const std::string& eventId, const ServerAnswer& answer);
    void onFight(const std::string& eventId);
    void showBanner();
    void shutdown();
    void sendStat();

    Ptr<IGUIManager> _guiManager;
    Ptr<IPlayerState> _playerState;
    Ptr<ITreasureHuntModel> _model;
    Ptr<ISimpleLibrary<TreasureHuntEventTemplate>> _library;
    Ptr<IStat> _stat;
    Ref<TreasureHuntWindow> _view;
};

} // namespace tw
