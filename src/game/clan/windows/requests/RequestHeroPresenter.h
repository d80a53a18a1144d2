#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class IGUIManager;
class IPlayerState;
class IRequestHeroModel;
class RequestHeroCompleteWindow;

/// Shows what became of the player's requests for hero cards.
class RequestHeroPresenter : public virtual Object {
public:
    RequestHeroPresenter(Ptr<IGUIManager> guiManager, Ptr<IRequestHeroModel> requestModel);

    /// For a request among the completed ones.
    void showRequestCompleteWindow(const std::string& requestId);
    /// Those who gave cards to a running or a completed request.
    void showDonatorWindow(const std::string& requestId, bool isComplete);

private:
    Ptr<IGUIManager> _guiManager;
    Ptr<IRequestHeroModel> _requestModel;
    LazyInjection<IPlayerState> _playerState;
    Ref<RequestHeroCompleteWindow> _requestComplete;
};

} // namespace tw
