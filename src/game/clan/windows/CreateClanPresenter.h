#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class ClanCreateWindow;
class IClanModel;
class IClanWarModel;
class IGUIManager;
class IPlayerState;
struct ClanCreateParams;
struct GOClan;
struct RecompenseHelper;

/// Opens the founding of a clan, or, for a player in a clan, the editing of its settings. Everything is sent through
/// the clan model; a founded clan replaces this window with its own.
class CreateClanPresenter : public virtual Object {
public:
    CreateClanPresenter(Ptr<IClanModel> clanModel, Ptr<IClanWarModel> clanWarModel, Ptr<IGUIManager> guiManager,
                        Ptr<IPlayerState> playerState);

    void ChangeWindowMode(bool isCreate) { _isCreateClanMode = isCreate; }
    const Ref<ClanCreateWindow>& window() const { return _createWindow; }

private:
    void showCreateClan();
    void clanChangeError(const std::string& message);
    void clanDataReceived(const Ptr<GOClan>& clan);
    void clanCreatePriceReceived(const Ptr<RecompenseHelper>& price);
    void tryEditClan(const ClanCreateParams& params);
    void shutdown();

    Ptr<IClanModel> _clanModel;
    Ptr<IClanWarModel> _clanWarModel;
    Ptr<IGUIManager> _guiManager;
    Ptr<IPlayerState> _playerState;
    Ref<ClanCreateWindow> _createWindow;
    bool _isCreateClanMode = true;
};

} // namespace tw
