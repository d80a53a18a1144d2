/*
 * Holds the id of a completed hero request until the game is idle, then opens its window. The id
 * comes from the player's document when the waiter is built, or later from the model's event.
 * Either way it is stored in `_requestId` before `runWhenPossible`, because `momentCame` refuses
 * while the id is empty.
 */
#include "game/clan/RequestHeroCompleteWaiter.h"

#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/windows/requests/RequestHeroPresenter.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {

RequestHeroCompleteWaiter::RequestHeroCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher,
                                                     Ptr<IRequestHeroModel> requestHeroModel,
                                                     Ptr<IPlayerState> playerState)
    : GameModeWatcherInstance(gameModeWatcher),
      _requestHeroModel(std::move(requestHeroModel)),
      _playerState(std::move(playerState)) {
    init();
    _requestHeroModel->onRequestCompleted += bindWeak(this, &RequestHeroCompleteWaiter::requestCompleted);
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    // Picks up a request that was completed before this object subscribed. If several are there,
    // the first key is taken.
    if (clan && !clan->requests_finalize.empty()) {
        _requestId = clan->requests_finalize.begin()->first;
        runWhenPossible();
    }
}

void RequestHeroCompleteWaiter::Dispose() {
    GameModeWatcherInstance::Dispose();
    _requestHeroModel->onRequestCompleted -= bindWeak(this, &RequestHeroCompleteWaiter::requestCompleted);
}

void RequestHeroCompleteWaiter::requestCompleted(const std::string& requestId) {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    const Ptr<RequestData> request = clan ? clan->requests_finalize.get(requestId) : nullptr;
    // An unknown request, one already shown, or a player without a clan leaves the held id as it
    // was.
    if (request && !request->isShow) {
        _requestId = requestId;
        runWhenPossible();
    }
}

bool RequestHeroCompleteWaiter::momentCame() {
    return !_requestId.empty() && _gameModeWatcher->idleMoment();
}

void RequestHeroCompleteWaiter::onMomentCame() {
    IoCHelper::instantiate<RequestHeroPresenter>()->showRequestCompleteWindow(_requestId);
    // Without this, `momentCame` would accept the next idle moment for the same request.
    _requestId.clear();
}

} // namespace tw
