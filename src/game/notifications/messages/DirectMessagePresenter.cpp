#include "game/notifications/messages/DirectMessagePresenter.h"

#include "game/data/localization/ILocalization.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/notifications/messages/DirectMessageWindow.h"
#include "game/server/IServer.h"
#include "game/server/requests/GameRequests.h"

namespace tw {

void DirectMessagePresenter::show(const std::optional<std::string>& messageId, const Ptr<DirectMessage>& message) {
    _messageId = messageId.value_or("");
    const Ptr<RecompenseHelper> reward =
        message->status == DirectMessage::OpenStatus ? RecompenseParser::parse(message->rewards) : nullptr;
    const RecompenseInfo info = RecompenseHelperInfo::getInfo(reward);
    const auto inPlayersLanguage = [this](const std::string& text) {
        return _localization->extractLocalizedStringFromMsg(text).value_or(text);
    };

    _view = service<IGUIManager>()->loadWindow<DirectMessageWindow>();
    _view->onClaimClick += bind(this, &DirectMessagePresenter::onClaimButtonClick);
    _view->onContinueClick += bind(this, &DirectMessagePresenter::onContinueClick);
    _view->show(inPlayersLanguage(message->title), inPlayersLanguage(message->message),
                info.hasMinus ? reward->Abs() : reward, !info.isEmpty && !info.hasMinus);
}

void DirectMessagePresenter::onContinueClick() {
    if (!_messageId.empty()) {
        _server->sendMessage(SMDirectMessageRead(_messageId));
    }
}

void DirectMessagePresenter::onClaimButtonClick() {
    const IRecompenseAccruer::OnHandle onClaimed = bind(this, [this](const Ptr<RecompenseHandle>& handle) {
        if (_view) {
            _view->animateRecompence(handle);
        } else {
            handle->Dispose();
        }
    });
    // A refused claim is the player's own request turned down, and every such refusal in the game says so and gives
    // its button back. The message stays open on the server, so a claim offered again is sound; a box whose reward
    // never came, with its button gone and no word why, would leave the player nothing to do but close it and wait
    // for the next mission.
    const IRecompenseAccruer::OnError onRefused = bind(this, [this](const std::string& error) {
        MessageBoxWindow::showRefusal(error);
        if (_view) {
            _view->changeButtonState(true);
        }
    });
    _recompenseAccruer->sendWithDeferredAccrue(SMDirectMessageRead(_messageId), onClaimed, onRefused);
    _view->changeButtonState(false);
}

} // namespace tw
