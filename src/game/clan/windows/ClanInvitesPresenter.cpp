/*
 * Runs the window of clan invitations from opening to closing. Construction subscribes to the clan
 * model, opens the window and requests the invitations; the model's clans-info event then triggers
 * building the rows from the player's state and the clans library. Accepting only sends the
 * request, and the later player-clan event closes this window and opens the clan's own. Closing
 * the window ends the model subscriptions.
 */
#include "game/clan/windows/ClanInvitesPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClanModel.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/invites/ClanInvitesWindow.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

ClanInvitesPresenter::ClanInvitesPresenter(Ptr<IClanModel> clanModel, Ptr<IGUIManager> guiManager)
    : _clanModel(std::move(clanModel)), _guiManager(std::move(guiManager)) {
    showInvites();
}

void ClanInvitesPresenter::showInvites() {
    // The model's events are subscribed before loadInvites sends the first request, so its answer
    // finds a listener.
    _clanModel->onPlayerClanUpdate += bind(this, &ClanInvitesPresenter::refreshData);
    _clanModel->onInviteUpdate += bind(this, &ClanInvitesPresenter::loadInvites);
    _clanModel->onClansInfoLoad += bind(this, &ClanInvitesPresenter::clanInvitesReceived);
    _clanInvitesWindow = _guiManager->loadWindow<ClanInvitesWindow>();
    _clanInvitesWindow->onClosing += bind(this, [this](const Ref<IGUIDialog>&) {
        unsubscribe();
        _startLoad = false;
    });
    _clanInvitesWindow->invitesView()->onAcceptMember +=
        bind(this, [this](const std::string& clanId) { _clanModel->applyInvite(clanId); });
    _clanInvitesWindow->invitesView()->onDenyMember += bind(this, &ClanInvitesPresenter::rejectInvite);
    _clanInvitesWindow->show();
    loadInvites();
}

void ClanInvitesPresenter::loadInvites() {
    _clanInvitesWindow->setLoadingActive(true);
    _startLoad = true;
    _clanModel->getMyInvites();
}

// Only invitations that are still open are offered, as `getMyInvites` loads them: a rejected one never returns.
void ClanInvitesPresenter::clanInvitesReceived() {
    // The flag stays set after the first answer, so further clans-info loads rebuild the list
    // until the window closes.
    if (!_startLoad || !_clanInvitesWindow) {
        return;
    }
    _clanInvitesWindow->setLoadingActive(false);
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    List<Ptr<GOClanMeta>> invites;
    // The loop runs over the loaded clan infos, so an invitation whose clan has no info there gets
    // no row. With three infos, one invited and open, one rejected and one without an invitation,
    // one row results. A player state without clan data gives an empty list.
    for (const auto& [id, info] : _clansLibrary->clans->clan_users_info) {
        const Ptr<InviteInfo> invite = clan ? clan->invites.get(id) : nullptr;
        if (invite && invite->status == RequestStatus::open) {
            const auto meta = make<GOClanMeta>();
            meta->clanInfo = info;
            meta->isPlayerClan = false;
            invites.push_back(meta);
        }
    }
    loadClanInvites(std::move(invites));
}

void ClanInvitesPresenter::loadClanInvites(List<Ptr<GOClanMeta>> list) {
    _currentClanInvites = std::move(list);
    _clanInvitesWindow->setInvitesDataSource(_currentClanInvites);
}

void ClanInvitesPresenter::refreshData(const Ptr<GOClan>&) {
    if (!ClanGOHelper::isPlayerInClan()) {
        loadInvites();
        return;
    }
    // Detached before closing, so that no further model event reaches this presenter during the
    // handover.
    unsubscribe();
    _clanInvitesWindow->close(true, true);
    IoCHelper::instantiate<ClanPresenter>()->showClan();
}

void ClanInvitesPresenter::rejectInvite(const std::string& id) {
    _clanModel->rejectInvite(id);
    // The row is removed without waiting for the model's answer.
    _currentClanInvites.removeIf([&](const Ptr<GOClanMeta>& meta) { return meta->clanInfo->id == id; });
    _clanInvitesWindow->setInvitesDataSource(_currentClanInvites);
}

void ClanInvitesPresenter::unsubscribe() {
    // Must mirror the subscriptions in showInvites. It can run twice, from refreshData and from
    // the window's closing.
    _clanModel->onPlayerClanUpdate -= bind(this, &ClanInvitesPresenter::refreshData);
    _clanModel->onInviteUpdate -= bind(this, &ClanInvitesPresenter::loadInvites);
    _clanModel->onClansInfoLoad -= bind(this, &ClanInvitesPresenter::clanInvitesReceived);
}

} // namespace tw
