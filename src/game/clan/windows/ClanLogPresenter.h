#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class ClanLogWindow;
class IClanLogModel;
class IGUIManager;
class ILog;
class IPlayerState;
class IServer;
enum class ClanLogFilter;

/// Opens the log of the player's clan and keeps it current. The opener picks the filter.
class ClanLogPresenter : public virtual Object {
public:
    ClanLogPresenter(Ptr<ILog> log, Ptr<IClanLogModel> clanLogModel, Ptr<IGUIManager> guiManager, Ptr<IServer> server);

    void setFilter(ClanLogFilter filter);
    const Ref<ClanLogWindow>& window() const { return _clanLogWindow; }

private:
    void setClanData();
    void refreshLog();
    void userInfoLoaded();
    void clanInfoLoaded();
    void logInfoLoaded();
    void shutdown();

    Ptr<IClanLogModel> _clanLogModel;
    Ptr<IGUIManager> _guiManager;
    LazyInjection<IPlayerState> _playerState;
    Ref<ClanLogWindow> _clanLogWindow;
    bool _isUseresLoaded = false;
    bool _isClanInfoLoaded = false;
};

} // namespace tw
