/*
 * Runs a scripted battle without asking the server. init turns the enemy texts into heroes and
 * goes straight to battlePrepared, which hands the base an empty answer in place of the server's.
 * When the battle ends, the controller's event is passed on through onBattleEnded, and the end
 * step returns to the previous screen instead of opening a window.
 */
#include "game/battle/entry/mediators/GUITutorialBattleMediator.h"

#include "base/Text.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

GUITutorialBattleMediator::GUITutorialBattleMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel,
                                                     Ptr<IGUIManager> guiManager, Ptr<IGOHeroFactory> heroFactory,
                                                     const Ptr<IHeroesLibrary>& heroesLibrary)
    : GUIBaseBattleMediator(std::move(log), std::move(gameModel), std::move(guiManager), std::move(heroFactory)) {
    heroesLibrary->update();
}

void GUITutorialBattleMediator::init(const Ptr<BattleFlowParameters>& battleParameters, const std::string& arena,
                                     const List<std::string>& playerHeroes, const List<std::string>& enemyHeroes) {
    useParameters(battleParameters);
    _arena = arena;
    _enemies = {HeroesPack{getHeroes(enemyHeroes, HeroSide::Enemy)}};
    _playerHeroes = playerHeroes;
    // Starts the battle, so everything it uses must be assigned above. The player's heroes are
    // kept as text and parsed on request.
    battlePrepared();
}

List<Ptr<GOHero>> GUITutorialBattleMediator::getHeroes(const List<std::string>& texts, HeroSide side) const {
    List<Ptr<GOHero>> heroes;
    for (const std::string& entry : texts) {
        // Splits at the last separator, so an id may contain one: "a#b#5" gives the id "a#b" and
        // level 5.
        const std::size_t separator = entry.rfind(LevelSeparator);
        const std::string id = entry.substr(0, separator);
        const bool isSplit = separator != std::string::npos;
        // "none#1" is skipped silently in any letter case, while a bare "none" has no level and is
        // logged as an error below.
        if (isSplit && text::equalsIgnoreCase(id, "none")) {
            continue;
        }
        // An entry such as "knight#x" is logged and left out, so the list can be shorter than the
        // texts.
        if (const auto level = isSplit ? text::tryParseInt(entry.substr(separator + 1)) : std::nullopt) {
            heroes.push_back(_heroFactory->getHero(id, *level, 0, 0, nullptr));
            heroes.back()->Side = side;
        } else {
            _log->LogErrorFormat("GUITutorialBattleMediator", "Error in hero {0}. Correct format is hero_id{1}level",
                                 entry, LevelSeparator);
        }
    }
    return heroes;
}

List<Ptr<GOHero>> GUITutorialBattleMediator::getPlayerHeroes() {
    return getHeroes(_playerHeroes, HeroSide::Player);
}

void GUITutorialBattleMediator::battlePrepared() {
    rememberHeroesBeforeBattle();
    battleServerPrepared(Json::object());
}

Ptr<IBattleController> GUITutorialBattleMediator::initBattle(const Ref<IBattleScreen>& screen) {
    const Ptr<IBattleController> controller = GUIBaseBattleMediator::initBattle(screen);
    // The result is read when the battle ends, not when the handler is attached.
    controller->onBattleEnd += bind(this, [this] { onBattleEnded(_battleResult->isWin); });
    return controller;
}

void GUITutorialBattleMediator::showBattleEndDialogInner() {
    // Without enemies no screen was opened.
    if (!previewEnemies().empty()) {
        // Going back without a battle screen open would close the screen the player came from.
        _guiManager->openPreviousScreen();
    }
}

} // namespace tw
