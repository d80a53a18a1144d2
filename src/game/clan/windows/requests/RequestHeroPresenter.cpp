/*
 * Opens the windows for hero card requests and links them to the request model. The request window
 * lists sorted heroes and sends the chosen id to requestCard(), which starts the request and
 * closes the window. The completion window leads on to the donators window for the same request.
 * The last window of each kind is kept in a member.
 */
#include "game/clan/windows/requests/RequestHeroPresenter.h"

#include "game/chat/windows/DonatorsWindow.h"
#include "game/chat/windows/RequestHeroWindow.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/windows/requests/RequestHeroCompleteWindow.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOUtils.h"
#include "game/gui/core/IGUIManager.h"

#include <algorithm>

namespace tw {

RequestHeroPresenter::RequestHeroPresenter(Ptr<IGUIManager> guiManager, Ptr<IRequestHeroModel> requestModel)
    : _guiManager(std::move(guiManager)), _requestModel(std::move(requestModel)) {}

int RequestHeroPresenter::compareActivatableRarityFactionIdent(const Ptr<PlayerHero>& first,
                                                               const Ptr<PlayerHero>& second) {
    // Reads goHero of both heroes, so neither may be null.
    return GOUtils::compareRarityFactionIdent(first->goHero->Rarity, second->goHero->Rarity, first->goHero->Faction,
                                              second->goHero->Faction, first->id, second->id);
}

void RequestHeroPresenter::showRequestWindow() {
    _requestWindow = _guiManager->loadWindow<RequestHeroWindow>();
    _requestWindow->show();
    List<Ptr<PlayerHero>> heroes = _requestModel->getHeroToRequests();
    // The comparison must stay strictly below 0, as a sort needs a strict order; "<= 0" would put
    // two equal heroes each before the other. Heroes that compare equal keep the model's order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const Ptr<PlayerHero>& a, const Ptr<PlayerHero>& b) {
        return compareActivatableRarityFactionIdent(a, b) < 0;
    });
    _requestWindow->writeRequestList(heroes);
    _requestWindow->onRequestHeroCLick += bind(this, &RequestHeroPresenter::requestCard);
}

void RequestHeroPresenter::requestCard(const std::string& heroId) {
    _requestModel->initRequest(heroId);
    // The request is started first, and the window is closed only if one was opened through this
    // presenter.
    if (_requestWindow) {
        _requestWindow->close();
    }
}

// An id that is neither running nor completed shows an empty list.
void RequestHeroPresenter::showDonatorWindow(const std::string& requestId, bool isComplete) {
    _donatorsWindow = _guiManager->loadWindow<DonatorsWindow>();
    _donatorsWindow->show();
    _donatorsWindow->setDonatorsDataSource(isComplete ? _requestModel->getCompleteDonators(requestId)
                                                      : _requestModel->getMyDonators(requestId));
}

// An id that is not among the completed requests shows a request of nothing: no hero and no cards.
void RequestHeroPresenter::showRequestCompleteWindow(const std::string& requestId) {
    _requestComplete = _guiManager->loadWindow<RequestHeroCompleteWindow>();
    const Ptr<RequestData> request = _requestModel->getRequestCompleteDataById(requestId);
    // Marks the record that the model returned as shown, before the window reads it.
    request->isShow = true;
    _requestComplete->show(request);
    const auto& heroes = _playerState->state()->heroes;
    // A player state without heroes gives a null hero, which makes the window hide its portrait.
    _requestComplete->setRequestCard(heroes ? heroes->by_id.get(request->hero) : nullptr);
    // requestId is captured by value, since the tap comes after this call has returned and the
    // caller's string may be gone. The request is a completed one, hence the true.
    _requestComplete->onShowDonators += bind(this, [this, requestId] { showDonatorWindow(requestId, true); });
}

} // namespace tw
