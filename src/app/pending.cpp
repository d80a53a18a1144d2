// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/clan/windows/requests/RequestHeroPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/RatingChangedWaiter.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"

namespace tw {

#define TW_PENDING_WAITER(Waiter)                                                                                      \
    Waiter::Waiter(const Ptr<IGameModeWatcher>& watcher) : GameModeWatcherInstance(watcher) {}                         \
    bool Waiter::needUpdates() {                                                                                       \
        return false;                                                                                                  \
    }                                                                                                                  \
    bool Waiter::momentCame() {                                                                                        \
        return false;                                                                                                  \
    }                                                                                                                  \
    void Waiter::onMomentCame() {}                                                                                     \
    static_assert(true)

// The windows and screens that the navigation panel, the map, the top bar and the warnings lead to

static void notBuiltYet() {
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
}

void AutoBotSettingsPresenter::showSettings() {
    notBuiltYet();
}

AutoBotLogPresenter::AutoBotLogPresenter() {
    notBuiltYet();
}

// The donators' window belongs to the clan chat.
void RequestHeroPresenter::showDonatorWindow(const std::string&, bool) {
    notBuiltYet();
}

// Events

TW_PENDING_WAITER(RatingChangedWaiter);

void PendingServices::registerServices([[maybe_unused]] IIoC& ioc) {}

} // namespace tw
