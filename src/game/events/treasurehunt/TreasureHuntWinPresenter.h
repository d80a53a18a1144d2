#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace tw {

class IGUIManager;
class IGUIView;
class IPlayerState;
class ITreasureHuntModel;
class TreasureHuntWinWindow;
struct RecompenseHelper;

/// Shows what a finished hunt event left in the document, and claims it. Lives as long as its window.
class TreasureHuntWinPresenter : public virtual Object {
public:
    // The hunt catalogue is not taken: nothing here reads it, the reward comes from the document.
    TreasureHuntWinPresenter(Ptr<IGUIManager> guiManager, Ptr<ITreasureHuntModel> model, Ptr<IPlayerState> playerState);

    /// Raised once the window has closed, claimed or not.
    Event<> onClose;

private:
    void onClaim();
    void claimed(const Ptr<RecompenseHelper>& reward);
    void claimFailed(const std::string& error);
    void windowClosed(const Ref<IGUIView>& window);
    void shutdown();

    Ptr<IGUIManager> _guiManager;
    Ptr<ITreasureHuntModel> _model;
    Ptr<IPlayerState> _playerState;
    Ref<TreasureHuntWinWindow> _view;
};

} // namespace tw
