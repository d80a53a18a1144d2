#include "game/profile/levelup/LevelUpWindowWaiter.h"

#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGUIView.h"
#include "game/profile/levelup/LevelUpWindow.h"

namespace tw {
namespace {

// Known by name: the auto-battle feature's windows are its own, and a window made from its log's template is named
// after it.
constexpr char kBotLogWindow[] = "AutoBotLogWindow";

} // namespace

LevelUpWindowWaiter::LevelUpWindowWaiter(const Ptr<IGameModeWatcher>& watcher,
                                         Ptr<IRecompenseAccruer> recompenseAccruer, Ptr<IGUIManager> guiManager)
    : RecompenseWindowWaiter(watcher, std::move(recompenseAccruer), std::move(guiManager),
                             &IRecompenseAccruer::onLevelUp) {
    // Each region screen begins between replies, when a rise that no level-up message announced can be told apart
    // from one whose message is on its way.
    _recompenseAccruer->catchUpLevel();
    init();
}

bool LevelUpWindowWaiter::needUpdates() {
    return !_recompenseAccruer->levelUpHandlers().empty();
}

bool LevelUpWindowWaiter::momentCame() {
    const Ref<IGUIDialog> window = _guiManager->currentWindow();
    const bool inTheWay = window && (window->isModal || window->name().starts_with(kBotLogWindow));
    return _gameModeWatcher->regionScreenReady() && !inTheWay;
}

void LevelUpWindowWaiter::onMomentCame() {
    _guiManager->loadWindow<LevelUpWindow>()->show(_recompenseAccruer->levelUpHandlers());
}

} // namespace tw
