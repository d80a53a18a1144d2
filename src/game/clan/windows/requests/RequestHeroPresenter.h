#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

class IGUIManager;
class IPlayerState;
class IRequestHeroModel;
class DonatorsWindow;
class RequestHeroCompleteWindow;
class RequestHeroWindow;
struct PlayerHero;

/// The windows of requests for hero cards: asking the clan for a hero's cards, who gave to a request, and the news
/// that the clan filled one of the player's.
class RequestHeroPresenter : public virtual Object {
public:
    RequestHeroPresenter(Ptr<IGUIManager> guiManager, Ptr<IRequestHeroModel> requestModel);

    /// The player's heroes that may be asked for, in the order of hero lists.
    void showRequestWindow();
    /// For a request among the completed ones.
    void showRequestCompleteWindow(const std::string& requestId);
    /// Those who gave cards to a running or a completed request.
    void showDonatorWindow(const std::string& requestId, bool isComplete);

    /// Rarity, then faction, then id.
    static int compareActivatableRarityFactionIdent(const Ptr<PlayerHero>& first, const Ptr<PlayerHero>& second);

private:
    void requestCard(const std::string& heroId);

    Ptr<IGUIManager> _guiManager;
    Ptr<IRequestHeroModel> _requestModel;
    LazyInjection<IPlayerState> _playerState;
    Ref<RequestHeroWindow> _requestWindow;
    Ref<RequestHeroCompleteWindow> _requestComplete;
    Ref<DonatorsWindow> _donatorsWindow;
};

} // namespace tw
