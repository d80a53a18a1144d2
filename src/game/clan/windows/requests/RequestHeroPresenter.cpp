#include "game/clan/windows/requests/RequestHeroPresenter.h"

#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/windows/requests/RequestHeroCompleteWindow.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

RequestHeroPresenter::RequestHeroPresenter(Ptr<IGUIManager> guiManager, Ptr<IRequestHeroModel> requestModel)
    : _guiManager(std::move(guiManager)), _requestModel(std::move(requestModel)) {}

// An id that is not among the completed requests shows a request of nothing: no hero and no cards.
void RequestHeroPresenter::showRequestCompleteWindow(const std::string& requestId) {
    _requestComplete = _guiManager->loadWindow<RequestHeroCompleteWindow>();
    const Ptr<RequestData> request = _requestModel->getRequestCompleteDataById(requestId);
    request->isShow = true;
    _requestComplete->show(request);
    const auto& heroes = _playerState->state()->heroes;
    _requestComplete->setRequestCard(heroes ? heroes->by_id.get(request->hero) : nullptr);
    _requestComplete->onShowDonators += bind(this, [this, requestId] { showDonatorWindow(requestId, true); });
}

} // namespace tw
