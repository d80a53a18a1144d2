#pragma once

#include "base/List.h"
#include "base/Object.h"

namespace tw {

class ClanEventWrapper;
class ClanQuestProgressPart;
class ClanQuestWindow;
class IClanEventsModel;
class IClanModel;
class IGameEffects;
class IGUIManager;
class IHomeThreadHelper;
struct EventMemberInfo;

/// Opens and fills the clan quest, and claims its reward once it is over. A claim blocks the input until the clan's
/// events change, or until the claim has failed.
class ClanQuestPresenter : public virtual Object {
public:
    static constexpr char ClanEventNotFound[] = "dialog/message/description/event_not_found";

    ClanQuestPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanModel> clanModel, Ptr<IClanEventsModel> clanEventsModel,
                       Ptr<IHomeThreadHelper> homeThread, Ptr<IGameEffects> gameEffects);

    void init();

    /// The ranking of the quest's members; the player's own row of a finished quest shows the shared reward.
    static List<Ptr<EventMemberInfo>> buildMembers(const ClanEventWrapper& quest);

private:
    void update();
    void updateView();
    void createParts(std::optional<bool> isWin);
    void loadMembers();
    void claim();
    void releaseInput();
    void onClosing();

    Ptr<IGUIManager> _guiManager;
    Ptr<IClanModel> _clanModel;
    Ptr<IClanEventsModel> _clanEventsModel;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IGameEffects> _gameEffects;
    Ref<ClanQuestWindow> _view;
    std::string _eventId;
    Ptr<ClanEventWrapper> _clanEvent;
    std::optional<List<Ref<ClanQuestProgressPart>>> _parts;
    List<Ptr<EventMemberInfo>> _memberList;
    bool _reportedNoClient = false;
};

} // namespace tw
