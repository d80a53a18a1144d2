/*
 * Runs a battle from the test screen's settings, with both sides built locally and no server
 * answer awaited. init must come first, as the other steps read the settings it stores. Then
 * startFight or startAutoBattle sets the battle going, and its end is announced through
 * onBattleEnded.
 */
#include "game/devtools/GUIEditorMediator.h"

#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

void GUIEditorMediator::init(Ptr<BattleFlowParameters> battleParameters,
                             Ptr<TestBattle::BattleSettings> battleSettings) {
    // Each battle reads the heroes anew, so that a catalogue edited meanwhile is the one fought with.
    service<IHeroesLibrary>()->update();
    useParameters(battleParameters);
    _battleSettings = std::move(battleSettings);
    const std::string& modification = _battleSettings->modification;
    // The settings mark the lack of a modification with a value of their own, which becomes an
    // empty modifier here.
    _modifier = modification == TestBattle::BattleSettings::NoModification ? "" : modification;
    _enemies = {{TestBattle::getHeroes(_battleSettings->enemies, HeroSide::Enemy)}};
}

void GUIEditorMediator::startFight() {
    // A limit of zero or less leaves the turn limit as it was.
    if (_battleSettings->turnsLimit > 0) {
        _limitTurnLimit = _battleSettings->turnsLimit;
    }
    battlePrepared();
}

void GUIEditorMediator::startAutoBattle() {
    autoBattle(true);
}

// With nobody to preview, the base plays the battle out without its screen, and the series' screen stays.
List<Ptr<GOHero>> GUIEditorMediator::previewEnemies() const {
    return _isAutoBattle ? List<Ptr<GOHero>>() : firstWave();
}

List<Ptr<GOHero>> GUIEditorMediator::getPlayerHeroes() {
    return TestBattle::getHeroes(_battleSettings->allies, HeroSide::Player);
}

void GUIEditorMediator::battlePrepared() {
    rememberHeroesBeforeBattle();
    // An empty object takes the place of the server's answer, so the battle goes on at once.
    battleServerPrepared(Json::object());
}

Ptr<IBattleController> GUIEditorMediator::initBattle(const Ref<IBattleScreen>& screen) {
    const Ptr<IBattleController> controller = GUIBaseBattleMediator::initBattle(screen);
    // An unseen battle has no screen, and so nothing to go back from when it ends.
    if (screen) {
        controller->onShowEndDialog += bind(this, [this] { _guiManager->openPreviousScreen(); });
    }
    return controller;
}

void GUIEditorMediator::onBattleEnd() {
    // The base handles the end first; the result is read and passed on only afterwards.
    onBattleEndReceived();
    onBattleEnded(_battleResult->isWin);
}

} // namespace tw
