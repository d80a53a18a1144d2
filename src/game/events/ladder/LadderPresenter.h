#pragma once

#include "base/List.h"
#include "game/core/ioc/TheGame.h"

#include <string>

namespace tw {

class IGUIDialog;
class IGUIManager;
class ILadderModel;
class IPlayerState;
class IScheduler;
class ISchedulerTask;
class IServer;
enum class ServerType;
class LadderWindow;
struct GOClanMeta;
struct GOUserInfoWrapper;

enum class LadderType { Clan, Player };

/// Opens the ladder of players or of clans, asks for the tab's list and fills the window when it comes. Every change
/// of tab asks the server again. Nobody keeps it: the window's and the model's bindings hold it until the window
/// closes.
class LadderPresenter : public virtual Object {
public:
    enum class LadderTabs { global, daily };

    LadderPresenter(Ptr<IGUIManager> guiManager, Ptr<ILadderModel> ladderModel);

    void openLadder(LadderType type);

private:
    void tabChanged(int tab);
    void afterShow(const Ref<IGUIDialog>& window);
    void setLadderAfterTabChange();
    void ask();
    void waitForTheLine();
    void lineConnected(ServerType type);
    void lineIsLate();
    void stopWaitingForTheLine();
    void showEmpty();
    void unsubscribe();
    void initPlayerLadder(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& self, int delta);
    void initClanLadder(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& ownClan, int delta);
    void ladderFailed(const std::string& command, const std::string& errorType);
    /// The command of the ladder that the shown tab asks for.
    std::string shownCommand() const;
    void shutdown();

    Ptr<IGUIManager> _guiManager;
    Ptr<ILadderModel> _ladderModel;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IServer> _server;
    LazyInjection<IScheduler> _scheduler;
    /// While the line of the ladders is down: the moment the window stops waiting for it and says why.
    Ptr<ISchedulerTask> _lineLate;
    bool _waitsForTheLine = false;
    Ref<LadderWindow> _window;
    LadderType _type = LadderType::Player;
    LadderTabs _tab = LadderTabs::global;
};

} // namespace tw
