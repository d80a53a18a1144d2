/*
 * Gathers the team's tactics and the start options and hands them to a newly loaded tactics
 * window. Heroes are grouped by tactic name, and each group becomes a block whose size also sets
 * the tactic's level. Clicks on a faction icon come back here, where the faction's tactic is
 * looked up and returned to the window for display. Locking, unlocking and closing are passed on
 * for as long as the window exists.
 */
#include "game/battle/entry/tactics/TacticWindowPresenter.h"

#include "base/Format.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/battle/entry/tactics/TacticsWindow.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

TacticWindowPresenter::TacticWindowPresenter(Ptr<IGUIManager> guiManager,
                                             Ptr<ISimpleLibrary<BattleTactic>> tacticLibrary,
                                             Ptr<IHeroesLibrary> heroesLibrary)
    : _guiManager(std::move(guiManager)),
      _tacticLibrary(std::move(tacticLibrary)),
      _heroesLibrary(std::move(heroesLibrary)) {}

void TacticWindowPresenter::init(const Parameters& parameters) {
    using enum GOHeroFaction;
    // Gives the order of the icons, and its first entry is the faction selected at the start.
    const List<GOHeroFaction> factions{tidewell, native, eng, spanish, skeleton, neutral};

    _currentWindow = _guiManager->loadWindow<TacticsWindow>();
    updateCurrentTactics(parameters.heroes);
    _currentWindow->updateAllFactions(factions);
    _currentWindow->onFactionSelected += bind(this, &TacticWindowPresenter::factionSelected);
    // Selects the first faction as a click would. The icons must exist by now, because selecting
    // also marks the chosen one among them.
    factionSelected(factions[0]);
    _currentWindow->init(parameters.heroes.count());

    const Ref<BattleStartButtons>& buttons = _currentWindow->startButtons();
    buttons->onAttack += parameters.onAttack;
    buttons->setBattlePrice(parameters.battlePrice);
    // An empty team changes the button's caption from battle to capture.
    buttons->setBattleButtonText(parameters.heroes.empty() ? BattleTypeCapture::capture : BattleTypeCapture::battle);
    buttons->setAutoBattleButton(parameters.autobattlePrice, parameters.isAutobattle, parameters.isAutoBattleVisible);
    _currentWindow->show();
    if (!parameters.lockedText.empty()) {
        lockMe(parameters.lockedText, parameters.reason);
    }
}

// Heroes of the names A, B, A give a group A of two and a group B of one. An empty team creates no
// blocks.
void TacticWindowPresenter::updateCurrentTactics(const List<Ptr<PlayerHero>>& heroes) {
    StringMap<List<Ptr<GOHero>>> groups;
    for (const Ptr<PlayerHero>& hero : heroes) {
        // Adds an empty group at the first hero of a tactic and leaves an existing group as it is.
        groups.tryAdd(hero->goHero->TacticName, {});
        groups.find(hero->goHero->TacticName)->push_back(hero->goHero);
    }
    bool hasLargerGroup = false;
    for (const auto& [name, group] : groups) {
        // A tactic that the catalogue lacks still shows its heroes, without a panel to describe it. An empty name is
        // not looked up at all: the catalogue logs that as an error.
        const Ptr<BattleTactic> table = name.empty() ? nullptr : _tacticLibrary->itemById(name);
        // The group's size is passed as the tactic's level, so three heroes of one tactic show it
        // at level 3.
        _currentWindow->createTacticGroup(table ? make<BattleTacticExtension>(name, table, group.count()) : nullptr,
                                          group);
        hasLargerGroup = hasLargerGroup || group.count() > 1;
    }
    // A single block has the row to itself.
    if (hasLargerGroup && groups.count() > 1) {
        _currentWindow->changeGroupWidth();
    }
}

void TacticWindowPresenter::factionSelected(GOHeroFaction faction) {
    // The faction's text form is the key, and the entry is used unchecked: each faction offered in
    // init needs one in factionsParams.
    const std::string tacticName = _heroesLibrary->factionsParams.get(toString(faction))->tactic;
    _currentWindow->selectFaction(faction, tacticName, _tacticLibrary->itemById(tacticName));
}

void TacticWindowPresenter::lockMe(const std::string& lockedText, LockReason reason) {
    if (_currentWindow) {
        _currentWindow->lockMe(lockedText, reason);
    }
}

void TacticWindowPresenter::unlockMe() {
    if (_currentWindow) {
        _currentWindow->unlockMe();
    }
}

void TacticWindowPresenter::shutdown() {
    if (_currentWindow) {
        _currentWindow->close(true, true);
    }
}

} // namespace tw
