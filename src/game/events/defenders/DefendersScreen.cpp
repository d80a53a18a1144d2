/*
 * Shows the defence team's heroes on stand points and keeps the window of their cards in step with
 * them. On start the screen takes its window, subscribes to the window and the model, and draws
 * once; after that each announcement of the model leads through defendersChanged, which updates
 * the window first and the stands second. On destruction the subscriptions are taken back.
 */
#include "game/events/defenders/DefendersScreen.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/pvp/Defenders.h"
#include "game/events/defenders/DefendersWindow.h"
#include "game/events/defenders/IDefendersScreenModel.h"
#include "game/events/defenders/PrepareDefendersPresenter.h"
#include "game/graphics/audio/AdditionalSceneScounds.h"
#include "game/gui/core/IGUIManager.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"

namespace tw {

TW_FIELDS(DefendersScreen, _standPoints, _addSceneSounds);

void DefendersScreen::open() {
    service<IGUIManager>()->openScreen<DefendersScreen>();
}

void DefendersScreen::whenStarted() {
    GUIScreen::whenStarted();
    // The window has to be there before the next lines, which subscribe to its events.
    takeWindow();
    _defendersWindow->onCloseButton += bind(this, [this] { guiManager->openPreviousScreen(); });
    _defendersWindow->onPrepare += bind(this, [] { IoCHelper::instantiate<PrepareDefendersPresenter>()->init(); });
    _model->onDefendersChanged += bind(this, &DefendersScreen::defendersChanged);
    // The first drawing is made by hand, without waiting for a change. It passes true because the
    // window leaves its cards and weight alone on false.
    defendersChanged(true);
    _addSceneSounds->onSoundGroup();
}

/// The screen's window comes back with it from a screen that lay over it, so it is loaded only the first time.
void DefendersScreen::takeWindow() {
    for (const Ref<IGUIDialog>& window : guiManager->openWindows()) {
        if (const Ref<DefendersWindow> open = window.as<DefendersWindow>()) {
            _defendersWindow = open;
            break;
        }
    }
    if (!_defendersWindow) {
        _defendersWindow = guiManager->loadWindow<DefendersWindow>();
        _defendersWindow->show();
    }
}

void DefendersScreen::whenDestroyed() {
    _model->onDefendersChanged.removeAll(this);
    // The window is set only by takeWindow, so it may be missing here. Since takeWindow can adopt
    // a window that is already open, handlers left on it would stand beside those of the next
    // screen.
    if (_defendersWindow) {
        _defendersWindow->onCloseButton.removeAll(this);
        _defendersWindow->onPrepare.removeAll(this);
    }
    GUIScreen::whenDestroyed();
}

void DefendersScreen::defendersChanged(bool teamUpdated) {
    const Ptr<Defenders> defenders = _model->defenders();
    const List<Ptr<PlayerHero>>& team = defenders->team;
    service<ILog>()->LogFormat(LogTag, "updating defenders list to: {0}",
                               text::join(team.map([](const Ptr<PlayerHero>& hero) { return hero->id; }), ", "));
    _defendersWindow->updateContent(defenders, teamUpdated);
    if (_standPoints.size() < team.size()) {
        service<ILog>()->LogError(LogTag, "not enough stand points!");
    }
    // The loop goes over the stands and not over the team, so that stands a larger team has left
    // are emptied: with three stands and two heroes, index 2 is hidden and cleared. Heroes beyond
    // the last stand appear only in the window. The size is tested before team[index] is read.
    for (std::size_t index = 0; index < _standPoints.size(); ++index) {
        const Ref<GUICharacterStandPoint>& point = _standPoints[index];
        if (index >= team.size() || !team[index]->goHero) {
            point->togglePreview(false);
            point->clear();
            continue;
        }
        point->togglePreview(true);
        point->replaceHero(team[index]->goHero, HeroController::HeroType::Idle);
        if (const Ref<HeroController> model = point->hero()) {
            _addSceneSounds->loadHeroIdleGroup(model);
        }
    }
    // The heroes who left the stand points leave their models and clips behind.
    service<IPlatformStuff>()->unloadUnusedAssets();
}

} // namespace tw
