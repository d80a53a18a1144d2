#include "game/events/ladder/LadderPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/war/ILadderModel.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/events/ladder/LadderWindow.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/server/IServer.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/ClanRequests.h"
#include "game/server/requests/ProfileRequests.h"

namespace tw {
namespace {

/// The ladders come from the user-info server.
constexpr ServerType kLadderLine = ServerType::UserInfo;

} // namespace

LadderPresenter::LadderPresenter(Ptr<IGUIManager> guiManager, Ptr<ILadderModel> ladderModel)
    : _guiManager(std::move(guiManager)), _ladderModel(std::move(ladderModel)) {}

void LadderPresenter::openLadder(LadderType type) {
    _type = type;
    _tab = LadderTabs::global;
    _window = _guiManager->loadWindow<LadderWindow>();
    _window->setType(type);
    _window->onTabChangedEvent += bind(this, &LadderPresenter::tabChanged);
    _window->onClosing += bind(this, [this](const auto&) { shutdown(); });
    _window->onShow += bind(this, &LadderPresenter::afterShow);
    _ladderModel->onLadderFailed += bind(this, &LadderPresenter::ladderFailed);
    _window->show();
    _window->changeLoading(true);
}

// The first list is asked for once the window is showing; a window shown again over another keeps its list.
void LadderPresenter::afterShow(const Ref<IGUIDialog>&) {
    _window->onShow -= bind(this, &LadderPresenter::afterShow);
    setLadderAfterTabChange();
}

void LadderPresenter::tabChanged(int tab) {
    if (LadderTabs(tab) == _tab) {
        return;
    }
    unsubscribe();
    _window->changeLoading(true);
    _tab = LadderTabs(tab);
    setLadderAfterTabChange();
}

void LadderPresenter::setLadderAfterTabChange() {
    unsubscribe();
    const bool daily = _tab == LadderTabs::daily;
    if (_type == LadderType::Player) {
        (daily ? _ladderModel->updateDailyUsersLadder : _ladderModel->updateGlobalUsersLadder) +=
            bind(this, &LadderPresenter::initPlayerLadder);
    } else {
        (daily ? _ladderModel->updateDailyClansLadder : _ladderModel->updateGlobalClansLadder) +=
            bind(this, &LadderPresenter::initClanLadder);
    }
    if (_server->isServerActive(kLadderLine)) {
        ask();
    } else {
        waitForTheLine();
    }
}

void LadderPresenter::ask() {
    const bool daily = _tab == LadderTabs::daily;
    if (_type == LadderType::Player) {
        daily ? _ladderModel->userDailyLadder() : _ladderModel->userGlobalLadder();
    } else {
        daily ? _ladderModel->clanDailyLadder() : _ladderModel->clanGlobalLadder();
    }
}

// The line may be down for a while: lost, or back only after a login that failed. A ladder asked meanwhile would be
// answered "disconnected" as the line came back, and the window would stay empty without a word. It is asked once
// the line is up; a window that waits for the line longer than a list is waited for says why, and still fills when the
// line comes.
void LadderPresenter::waitForTheLine() {
    if (std::exchange(_waitsForTheLine, true)) {
        return;
    }
    _server->onConnected += bind(this, &LadderPresenter::lineConnected);
    _lineLate = _scheduler->schedule(ListGiveUpMilliseconds, bind(this, &LadderPresenter::lineIsLate));
}

void LadderPresenter::lineConnected(ServerType type) {
    if (type != kLadderLine) {
        return;
    }
    stopWaitingForTheLine();
    _window->changeLoading(true);
    ask();
}

void LadderPresenter::lineIsLate() {
    _lineLate = nullptr;
    showEmpty();
    MessageBoxWindow::showError(List<std::string>{"error/connection_error", "message/check_internet"});
}

void LadderPresenter::stopWaitingForTheLine() {
    if (std::exchange(_waitsForTheLine, false)) {
        _server->onConnected -= bind(this, &LadderPresenter::lineConnected);
        _scheduler->remove(std::exchange(_lineLate, nullptr));
    }
}

void LadderPresenter::unsubscribe() {
    _ladderModel->updateGlobalUsersLadder.removeAll(this);
    _ladderModel->updateDailyUsersLadder.removeAll(this);
    _ladderModel->updateGlobalClansLadder.removeAll(this);
    _ladderModel->updateDailyClansLadder.removeAll(this);
}

void LadderPresenter::initPlayerLadder(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& self,
                                       int delta) {
    _window->changeLoading(false);
    const std::string playerId = _playerState->id();
    Ptr<GOUserInfoWrapper> own;
    if (self && !list.any([&](const auto& entry) { return entry->id == playerId; })) {
        if (_tab == LadderTabs::daily) {
            self->power_delta = delta;
        }
        if (self->data) {
            self->data->position = -1;
        }
        own = self;
    }
    _window->initPlayerLadder(list, own);
}

void LadderPresenter::initClanLadder(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& ownClan, int delta) {
    _window->changeLoading(false);
    const std::string clanId = ClanGOHelper::isPlayerInClan() ? ClanGOHelper::playerClan()->id : std::string();
    Ptr<GOClanMeta> own;
    if (!clanId.empty()) {
        bool listed = false;
        for (const Ptr<GOClanMeta>& entry : list) {
            entry->isPlayerClan = entry->clanInfo && entry->clanInfo->id == clanId;
            listed = listed || entry->isPlayerClan;
        }
        if (!listed && ownClan) {
            ownClan->power_delta = delta;
            ownClan->position = -1;
            ownClan->isPlayerClan = true;
            own = ownClan;
        }
    }
    _window->initClanLadder(list, own);
}

// A ladder that does not come must not leave the spinner turning, nor the last tab's rows under this tab's name. A
// change of tab asks again.
void LadderPresenter::ladderFailed(const std::string& command, const std::string& errorType) {
    if (command != shownCommand()) {
        return;
    }
    if (errorType == ServerErrorDisconnected && !_server->isServerActive(kLadderLine)) {
        waitForTheLine();
        return;
    }
    unsubscribe();
    showEmpty();
    MessageBoxWindow::showRefusal(errorType);
}

void LadderPresenter::showEmpty() {
    _window->changeLoading(false);
    if (_type == LadderType::Player) {
        _window->initPlayerLadder({}, nullptr);
    } else {
        _window->initClanLadder({}, nullptr);
    }
}

std::string LadderPresenter::shownCommand() const {
    const bool daily = _tab == LadderTabs::daily;
    if (_type == LadderType::Player) {
        return daily ? SMUserDailyLadder::CommandName : SMUserLadder::CommandName;
    }
    return daily ? SMClanDailyLadder::CommandName : SMClanLadder::CommandName;
}

void LadderPresenter::shutdown() {
    stopWaitingForTheLine();
    unsubscribe();
    _ladderModel->onLadderFailed.removeAll(this);
    if (_window) {
        _window->onTabChangedEvent.removeAll(this);
    }
}

} // namespace tw
