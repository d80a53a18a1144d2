/*
 * Loads the log window, puts the player's own clan in its header, and fills it once two separate
 * loads, of users and of clans, have both reported. refreshLog clears a flag for each load and
 * asks the model for the log; each answer sets its flag and tries logInfoLoaded, which draws only
 * when both are set. A later update of the log runs the same path again, until closing the window
 * drops the subscriptions.
 */
#include "game/clan/windows/ClanLogPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/log/IClanLogModel.h"
#include "game/clan/windows/log/ClanLogWindow.h"
#include "game/data/clan/GOClan.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

ClanLogPresenter::ClanLogPresenter(Ptr<ILog>, Ptr<IClanLogModel> clanLogModel, Ptr<IGUIManager> guiManager,
                                   Ptr<IServer>)
    : _clanLogModel(std::move(clanLogModel)), _guiManager(std::move(guiManager)) {
    _clanLogWindow = _guiManager->loadWindow<ClanLogWindow>();
    setClanData();
    _clanLogWindow->show();
    _clanLogWindow->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { shutdown(); });
    refreshLog();
    _clanLogModel->onClanLogUpdate += bind(this, &ClanLogPresenter::refreshLog);
}

void ClanLogPresenter::setFilter(ClanLogFilter filter) {
    _clanLogWindow->setLogFilter(filter);
}

void ClanLogPresenter::setClanData() {
    const Ptr<GOClan> clan = ClanGOHelper::playerClan();
    // A clan without info still gets a header, from an empty info object; the clan itself must
    // exist here.
    _clanLogWindow->setClanData(clan->id, clan->info ? clan->info : make<GOInnerClanInfo>(), clan->members.count(),
                                ClanGOHelper::onlineUsersCount());
}

void ClanLogPresenter::refreshLog() {
    _clanLogWindow->setLoadingActive(true);
    _clanLogWindow->setEmptyTextVisible(false);
    _isUseresLoaded = false;
    _isClanInfoLoaded = false;
    // refreshLog runs again on each log update, so the handler is taken off before it is added;
    // otherwise each refresh would add one more call per answer.
    _clanLogModel->onUsersInfoLoad -= bind(this, &ClanLogPresenter::userInfoLoaded);
    _clanLogModel->onUsersInfoLoad += bind(this, &ClanLogPresenter::userInfoLoaded);
    _clanLogModel->onClansInfoLoad -= bind(this, &ClanLogPresenter::clanInfoLoaded);
    _clanLogModel->onClansInfoLoad += bind(this, &ClanLogPresenter::clanInfoLoaded);
    _clanLogModel->loadClanLog();
}

void ClanLogPresenter::userInfoLoaded() {
    _isUseresLoaded = true;
    logInfoLoaded();
}

void ClanLogPresenter::clanInfoLoaded() {
    _isClanInfoLoaded = true;
    logInfoLoaded();
}

void ClanLogPresenter::logInfoLoaded() {
    // The answers may come in either order: the first finds the other flag false and returns, the
    // second draws.
    if (!_isUseresLoaded || !_isClanInfoLoaded || !_clanLogWindow) {
        return;
    }
    _clanLogWindow->setLoadingActive(false);
    _clanLogWindow->setLogs(_clanLogModel->getMyClanLog());
}

void ClanLogPresenter::shutdown() {
    _clanLogModel->onClanLogUpdate -= bind(this, &ClanLogPresenter::refreshLog);
    _clanLogModel->onUsersInfoLoad -= bind(this, &ClanLogPresenter::userInfoLoaded);
    _clanLogModel->onClansInfoLoad -= bind(this, &ClanLogPresenter::clanInfoLoaded);
    _clanLogWindow = nullptr;
}

} // namespace tw
