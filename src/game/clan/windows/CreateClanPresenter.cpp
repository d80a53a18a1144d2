/*
 * Connects the clan model to the window that founds or edits a clan. The constructor opens the
 * window at once, and the player's state decides between founding, which requests a price, and
 * editing, which loads the current settings. The window's events become model calls, and the
 * model's events come back to update or close the window. Closing the window runs shutdown, which
 * undoes the model subscriptions and releases the window.
 */
#include "game/clan/windows/CreateClanPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/create/ClanCreateWindow.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

CreateClanPresenter::CreateClanPresenter(Ptr<IClanModel> clanModel, Ptr<IClanWarModel> clanWarModel,
                                         Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState)
    : _clanModel(std::move(clanModel)),
      _clanWarModel(std::move(clanWarModel)),
      _guiManager(std::move(guiManager)),
      _playerState(std::move(playerState)) {
    showCreateClan();
}

void CreateClanPresenter::showCreateClan() {
    _isCreateClanMode = true;
    // Subscribed before clanCreatePrepare is called below, so that even an immediate answer with
    // the price finds its handler.
    _clanModel->onClanChangeFailed += bind(this, &CreateClanPresenter::clanChangeError);
    _clanModel->onPlayerClanUpdate += bind(this, &CreateClanPresenter::clanDataReceived);
    _clanModel->onReceivedClanPrice += bind(this, &CreateClanPresenter::clanCreatePriceReceived);

    _createWindow = _guiManager->loadWindow<ClanCreateWindow>();
    _createWindow->onCreate += bind(this, [this](const ClanCreateParams& params) { _clanModel->clanCreate(params); });
    _createWindow->onEdit += bind(this, &CreateClanPresenter::tryEditClan);
    _createWindow->onChangeName += bind(this, [this](const std::string& name) { _clanModel->changeName(name); });
    _createWindow->onDelete += bind(this, [this] {
        _clanModel->clanDestroy();
        _createWindow->close(true, true);
    });
    _createWindow->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { shutdown(); });
    // The image cells have to exist before setEditMode, which selects them by the ids in the
    // clan's avatar. The war flag must also be set by then, as setEditMode picks the look of the
    // delete button from it.
    _createWindow->initImages(_clanModel->clanImgColours(), _clanModel->clanEmblems(), _clanModel->clanBackgrounds(),
                              _clanModel->clanCountries(), _clanModel->getUserCountry());
    _createWindow->isClanInWar = _clanWarModel->isClanInWar();
    _createWindow->show();

    const Ptr<GOClan>& clan = _playerState->state()->clan;
    // A missing clan and a clan without an id both mean founding.
    if (!clan || clan->id.empty()) {
        _clanModel->clanCreatePrepare();
    } else {
        _createWindow->setEditMode(clan->info);
    }
}

void CreateClanPresenter::clanCreatePriceReceived(const Ptr<RecompenseHelper>& price) {
    if (_createWindow) {
        _createWindow->setPrice(price);
    }
}

// A clan record that has no id yet is not the new clan.
void CreateClanPresenter::clanDataReceived(const Ptr<GOClan>& clan) {
    if (!_createWindow || !_isCreateClanMode || clan->id.empty()) {
        return;
    }
    // Closing leads to shutdown, which sets _createWindow to null, so a reference of its own keeps
    // the window valid through the call.
    const Ref<ClanCreateWindow> window = _createWindow;
    IoCHelper::instantiate<ClanPresenter>()->showClan();
    window->close(true, true);
}

// An empty message shows no box but still resets the window. The name is put back from the
// player's state because the window displays a new name before the model has accepted it; without
// clan info it becomes empty.
void CreateClanPresenter::clanChangeError(const std::string& message) {
    if (!message.empty()) {
        MessageBoxWindow::showError(message);
    }
    if (!_createWindow) {
        return;
    }
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    _createWindow->setClanName(clan && clan->info ? clan->info->name : std::string());
    _createWindow->setLoadingActive(false);
}

// The name has a rename of its own, so it does not count as a change.
void CreateClanPresenter::tryEditClan(const ClanCreateParams& params) {
    const Ptr<GOInnerClanInfo>& info = _playerState->state()->clan->info;
    const bool unchanged = params.avatar == info->avatar && params.min_rating == info->min_rating &&
                           params.region == info->region && params.type == enumName(info->type) && info->min_power &&
                           params.min_power == *info->min_power;
    if (!unchanged) {
        _clanModel->clanEdit(params);
    }
    _createWindow->setLoadingActive(false);
    _createWindow->close(true, true);
}

// The model's events are detached one by one, mirroring showCreateClan; a handler added there
// needs its counterpart here. The window reference is dropped last, since onChangeName is still
// reached through it.
void CreateClanPresenter::shutdown() {
    _clanModel->onClanChangeFailed -= bind(this, &CreateClanPresenter::clanChangeError);
    _clanModel->onPlayerClanUpdate -= bind(this, &CreateClanPresenter::clanDataReceived);
    _clanModel->onReceivedClanPrice -= bind(this, &CreateClanPresenter::clanCreatePriceReceived);
    if (_createWindow) {
        _createWindow->onChangeName.removeAll(this);
    }
    _createWindow = nullptr;
}

} // namespace tw
