#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class ClanInvitesWindow;
class IClanModel;
class IClansLibrary;
class IGUIManager;
class IPlayerState;
struct GOClan;
struct GOClanMeta;

/// Opens the invitations to clans. An accepted one gives way to the window of the new clan; a rejected one goes at
/// once.
class ClanInvitesPresenter : public virtual Object {
public:
    ClanInvitesPresenter(Ptr<IClanModel> clanModel, Ptr<IGUIManager> guiManager);

    const Ref<ClanInvitesWindow>& window() const { return _clanInvitesWindow; }

private:
    void showInvites();
    void loadInvites();
    void clanInvitesReceived();
    void loadClanInvites(List<Ptr<GOClanMeta>> list);
    void refreshData(const Ptr<GOClan>& clan);
    void rejectInvite(const std::string& id);
    void unsubscribe();

    Ptr<IClanModel> _clanModel;
    Ptr<IGUIManager> _guiManager;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IClansLibrary> _clansLibrary;
    Ref<ClanInvitesWindow> _clanInvitesWindow;
    List<Ptr<GOClanMeta>> _currentClanInvites;
    bool _startLoad = false;
};

} // namespace tw
