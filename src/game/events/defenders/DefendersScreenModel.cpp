/*
 * Prepares the defence team of the player's state for display and holds the draft of a new team
 * while it is being put together. Changes of "defenders" and "heroes" in the state arrive through
 * the handlers set in the constructor, which refresh the records and then tell the listeners of
 * onDefendersChanged. A draft begins with prepareChanges, is edited by removeHero and swapHero, is
 * priced by getChangePrice and ends with disposeChanges; the editing and pricing calls need the
 * draft to exist. The saved team changes only when the server's answer reaches the state.
 */
#include "game/events/defenders/DefendersScreenModel.h"

#include "base/Numbers.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOUtils.h"
#include "game/data/pvp/Defenders.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IServer.h"
#include "game/server/requests/BattleRequests.h"

#include <cmath>

namespace tw {
namespace {

using Hero = Ptr<PlayerHero>;

constexpr double kPriceStep = 10;

// Reads goHero unchecked, so the heroes passed in must have one; ownHeroesOf and the filter in
// fillLists see to that.
int weightOf(const List<Hero>& heroes) {
    int weight = 0;
    for (const Hero& hero : heroes) {
        weight += hero->goHero->Weight;
    }
    return weight;
}

Hero withId(const List<Hero>& heroes, const std::string& id) {
    return heroes.find([&](const Hero& hero) { return hero && hero->id == id; });
}

// Sorts the available heroes only, and those have passed the goHero check in fillLists.
int compareHeroes(const Hero& first, const Hero& second) {
    const GOHero& one = *first->goHero;
    const GOHero& other = *second->goHero;
    return GOUtils::compareRarityFactionIdent(one.Rarity, other.Rarity, one.Faction, other.Faction, first->id,
                                              second->id);
}

} // namespace

DefendersScreenModel::DefendersScreenModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                           Ptr<IGOHeroFactory> goHeroFactory,
                                           Ptr<IGameSettingsServer> gameSettingsServer)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _goHeroFactory(std::move(goHeroFactory)),
      _gameSettingsServer(std::move(gameSettingsServer)) {
    // The state may already hold a team when the model is made, and its heroes need their goHero
    // before the first change arrives.
    buildDefenders();
    stateChangeTrack("defenders", bindWeak(this, &DefendersScreenModel::defendersChanged));
    handleUserState<&DefendersScreenModel::heroesChangeHandler>("heroes");
}

Ptr<Defenders> DefendersScreenModel::defenders() const {
    const Ptr<Defenders> sent = _playerState->state()->defenders;
    // Without a team in the state each call returns a new empty object, so nothing written to it
    // would be kept.
    return sent ? sent : make<Defenders>();
}

// The preparation closes at once, and the defenders' window shows the team as the server has it: a refusal would pass
// in silence, so it is told.
void DefendersScreenModel::defendersChangeTeam(const List<std::string>& team) {
    _server->sendMessage(SMDefendersSetTeam(team), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

void DefendersScreenModel::prepareChanges() {
    _availableHeroesModel = make<HeroList>();
    _availableHeroesModel->sort(&compareHeroes);
    _newTeamList = make<HeroList>();
    fillLists(defenders()->team);
}

// Weighs the player's own current records of the team's heroes, so one no longer owned adds
// nothing.
int DefendersScreenModel::getStartWeight() const {
    return weightOf(ownHeroesOf(defenders()->team));
}

int DefendersScreenModel::getCurrentWeight() const {
    return _newTeamList ? weightOf(_newTeamList->current()) : 0;
}

Ptr<RecompenseHelper> DefendersScreenModel::getChangePrice(bool& isChanged) const {
    const Heroes team = defenders()->team;
    const auto price = make<RecompenseHelper>();
    // A different count catches removals, which cost nothing, and the loop catches newcomers by
    // id. With A, B, C saved, the draft A, B, D is changed at the price of D; A, B is changed at
    // price 0; C, B, A is unchanged, as order doesn't count.
    isChanged = team.count() != _newTeamList->count();
    for (const Hero& hero : _newTeamList->current()) {
        if (!withId(team, hero->id)) {
            isChanged = true;
            price->gold += priceOf(hero);
        }
    }
    return price;
}

int DefendersScreenModel::priceOf(const Hero& hero) const {
    const Ptr<DefendersSettings> settings = _gameSettingsServer->settings()->defenders;
    const Ptr<CostCoefs> coefs = settings && settings->cost_coefs ? settings->cost_coefs : make<CostCoefs>();
    const float base =
        static_cast<float>(hero->goHero->Weight) * coefs->def_cost_c1 + static_cast<float>(coefs->def_cost_c2);
    const double gold = std::pow(static_cast<double>(base), coefs->def_cost_c3) + coefs->def_cost_c4;
    // Rounds up to the next multiple of kPriceStep: 253 gives 25.3, then 26, then 260, while 250
    // stays 250.
    return truncateToInt(std::ceil(gold / kPriceStep) * kPriceStep);
}

// An id that isn't in the draft is ignored.
void DefendersScreenModel::removeHero(const std::string& id) {
    if (const Hero hero = withId(_newTeamList->current(), id)) {
        _newTeamList->remove(hero);
    }
}

void DefendersScreenModel::swapHero(const std::string& heroClickedIdent, const std::string& draggingHero) {
    // When the clicked id names no member of the draft, the incoming hero is added instead of
    // taking a place.
    const Hero leaving = withId(_newTeamList->current(), heroClickedIdent);
    const Hero incoming = withId(_availableHeroesModel->current(), draggingHero);
    // Without the incoming hero there is nothing to put in, whether or not a member would leave.
    if (!incoming) {
        _log->LogError(LogTag, "inAvailable == null, this is not expected!");
    } else if (leaving) {
        _newTeamList->replace(leaving, incoming);
        _availableHeroesModel->replace(incoming, leaving);
    } else {
        _newTeamList->add(incoming);
        _availableHeroesModel->refresh(incoming);
    }
}

void DefendersScreenModel::disposeChanges() {
    _availableHeroesModel = nullptr;
    _newTeamList = nullptr;
}

void DefendersScreenModel::defendersChanged(const std::string&, const Json& diff) {
    // The heroes must have their goHero before listeners are told, because the screen leaves a
    // stand empty for a hero without one. The flag is true only if the change has fields under
    // "team", so new battle counts alone don't turn the cards.
    buildDefenders();
    onDefendersChanged(!ObjectUtils::getDictionaryFields(diff, "team").empty());
}

void DefendersScreenModel::buildDefenders() {
    for (const Hero& hero : defenders()->team.snapshot()) {
        hero->goHero = _goHeroFactory->getHero(hero->id, hero);
        hero->status = GOHeroStatus::available;
    }
}

void DefendersScreenModel::heroesChangeHandler() {
    // An open draft is filled again from its own members, so they point to the new hero records
    // and the choices made so far are kept.
    if (_newTeamList) {
        fillLists(_newTeamList->current());
    }
    onDefendersChanged(false);
}

void DefendersScreenModel::fillLists(const Heroes& team) {
    const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes;
    const auto isUsable = [](const Hero& hero) { return hero && hero->goHero && !PlayerHeroExtension::isLocked(hero); };
    // The given team can be the draft's own contents, so the new list is finished before the draft
    // is replaced.
    Heroes composed = ownHeroesOf(team);
    _availableHeroesModel->replace(heroes ? heroes->by_id.values().filter(isUsable) : Heroes());
    _availableHeroesModel->refresh();
    _newTeamList->replace(std::move(composed));
    _newTeamList->refresh();
}

/// The player's current records of these heroes. One that the player no longer has is left out.
DefendersScreenModel::Heroes DefendersScreenModel::ownHeroesOf(const Heroes& team) const {
    const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes;
    Heroes own;
    for (const Hero& member : team) {
        if (const Hero hero = heroes ? heroes->by_id.get(member->id) : nullptr; hero && hero->goHero) {
            own.push_back(hero);
        }
    }
    return own;
}

} // namespace tw
