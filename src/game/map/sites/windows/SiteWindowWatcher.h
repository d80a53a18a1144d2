#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IEventDispatcher;
class IGUIManager;
class IGameModeWatcher;

/// After a journey from the sites list: if the next window is a site's, has it lead back to the list.
class SiteWindowWatcher final : public GameModeWatcherInstance {
public:
    SiteWindowWatcher(Ptr<IEventDispatcher> bus, Ptr<IGUIManager> gui, const Ptr<IGameModeWatcher>& watcher);

    Order order() const override { return Order::OpenSitesWindow; }
    void Dispose() override;

protected:
    bool needUpdates() override { return true; }
    bool momentCame() override;
    void onMomentCame() override;

private:
    void onDialogShowed();

    Ptr<IEventDispatcher> _bus;
    Ptr<IGUIManager> _gui;
};

} // namespace tw
