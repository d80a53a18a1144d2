/*
 * Keeps the player's team, the unlocked heroes and the enemies as three lists for the preparation
 * window. Edits change only these local lists until saveChanges sends the team to the server.
 * Changes of the roster, the hired heroes or the events rebuild the hero lists around the team as
 * it is being edited. Dispose ends the subscription to the hero collection.
 */
#include "game/battle/entry/prepare/BattlePrepareModel.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOUtils.h"
#include "game/server/IClientWithUI.h"
#include "game/server/requests/HeroRequests.h"

namespace tw {
namespace {

using Hero = Ptr<PlayerHero>;

int compareHeroes(const Hero& a, const Hero& b) {
    return GOUtils::compareRarityFactionIdent(a->goHero->Rarity, b->goHero->Rarity, a->goHero->Faction,
                                              b->goHero->Faction, a->id, b->id);
}

// Gives null when no hero has the id, which swapHeroes and removeTeamHero test for.
Hero withId(const List<Hero>& heroes, const std::string& id) {
    return heroes.find([&](const Hero& hero) { return hero->id == id; });
}

} // namespace

BattlePrepareModel::BattlePrepareModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                       Ptr<IHomeThreadHelper> homeThread, Ptr<IHeroCollectionModel> heroCollectionModel)
    : ServerModel(std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _homeThread(std::move(homeThread)),
      _heroCollectionModel(std::move(heroCollectionModel)) {
    handleMessage<&BattlePrepareModel::skipTimeMessageHandler>("hero_skip_time");
    handleUserState<&BattlePrepareModel::heroesChangeHandler>("heroes");
    // Hired heroes are entries of the roster, so a change of theirs rebuilds the lists in the same way.
    handleUserState<&BattlePrepareModel::heroesChangeHandler>("mercs");
    handleUserState<&BattlePrepareModel::eventsUpdate>("scheduler_events");
    // The order is set before the first fill below, which starts from the team that the player
    // state holds.
    _inventory->sort(&compareHeroes);
    _heroCollectionModel->onHeroUpdated += bindWeak(this, &BattlePrepareModel::heroUpdated);
    updateHeroesLists(_playerState->playerTeam());
}

void BattlePrepareModel::Dispose() {
    _heroCollectionModel->onHeroUpdated.removeAll(this);
    ServerModel::Dispose();
}

List<std::string> BattlePrepareModel::playerTeamIds() const {
    return _team->current().map([](const Hero& hero) { return hero->id; });
}

List<Hero> BattlePrepareModel::unlockedHeroes() const {
    return _heroCollectionModel->allHeroes().filter(
        [](const Hero& hero) { return !PlayerHeroExtension::isLocked(hero); });
}

// The ids are looked up among the unlocked heroes, and only effective heroes stay in the team, so
// the team can come out shorter than the list of ids. The inventory takes all unlocked heroes,
// those in the team included. Both lists have their new content before either is refreshed.
void BattlePrepareModel::updateHeroesLists(const List<std::string>& teamIds) {
    const List<Hero> heroes = unlockedHeroes();
    const List<Hero> team = teamIds.map([&](const std::string& id) { return withId(heroes, id); });
    _team->replace(team.filter(&PlayerHeroExtension::isEffective));
    _inventory->replace(heroes);
    _team->refresh();
    _inventory->refresh();
}

// The enemies are kept in reverse: a, b, c becomes c, b, a.
void BattlePrepareModel::updateEnemies(const List<Ptr<GOHero>>& enemies) {
    _enemies->replace(List<Ptr<GOHero>>(enemies.rbegin(), enemies.rend()));
}

// Puts the available hero in the place of the team hero, or adds it when the first id matches
// nobody in the team. Neither hero leaves the inventory. Its entries for them are only refreshed,
// since being in the team has changed for both.
void BattlePrepareModel::swapHeroes(const std::string& inTeamHeroId, const std::string& inAvailableHeroId) {
    const Hero inTeam = withId(_team->current(), inTeamHeroId);
    const Hero inAvailable = withId(_inventory->current(), inAvailableHeroId);
    // Without an available hero the team stays as it was. This is logged only if the other id did
    // name a team member.
    if (!inAvailable) {
        if (inTeam) {
            _log->LogError(LogTag, "inAvailable == null, this is not expected!");
        }
        return;
    }
    if (inTeam) {
        _team->replace(inTeam, inAvailable);
        _inventory->refresh(inTeam);
    } else {
        _team->add(inAvailable);
    }
    _inventory->refresh(inAvailable);
}

void BattlePrepareModel::removeTeamHero(const std::string& inTeamHeroId) {
    if (const Hero hero = withId(_team->current(), inTeamHeroId)) {
        _team->remove(hero);
        _inventory->refresh(hero);
    }
}

BattleDifficultyResult BattlePrepareModel::getDifficulty() const {
    List<Ptr<GOHero>> all = _team->current().map([](const Hero& hero) { return hero->goHero; });
    for (const Ptr<GOHero>& enemy : _enemies->current()) {
        all.push_back(enemy);
    }
    return BattleUtility::getBattleDifficulty(all);
}

bool BattlePrepareModel::isTacticsEnabled() const {
    return GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::tactics);
}

// While the mandatory_tactics flag is set, the window hides its own battle button.
bool BattlePrepareModel::isBattleEnabled() const {
    return !GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::mandatory_tactics);
}

// The outcome never comes from within the call: the caller is in the middle of closing its window. A refused team is
// told rather than passed off as saved, since the server keeps its old team and the battle would be fought with it.
void BattlePrepareModel::saveChanges(Action<> onComplete, Action<const std::string&> onError) {
    const List<std::string> team = playerTeamIds();
    // The order counts as well: a saved team of 1, 2 and an edited one of 2, 1 differ, so the team
    // is sent. An unchanged team needs no request and completes through the home thread.
    if (team == _playerState->playerTeam()) {
        _homeThread->execute(onComplete);
        return;
    }
    // The inner lambda holds copies of the answer and both callbacks, because it runs after this
    // handler may have returned. Exactly one of the two callbacks is called for an answer.
    const auto report = [this, onComplete, onError](const ServerAnswer& answer) {
        _homeThread->execute([=] { answer.error ? onError(answer.errorType) : onComplete(); });
    };
    // The closing window holds the input until the answer: one that the server loses is given up, as any that holds it.
    _server->sendMessage(SMSetTeam(team), AnswerReceiver(bind(this, report)), false, true,
                         service<IClientWithUI>()->answerBound());
}

void BattlePrepareModel::heroUpdated(const Hero& before, const Hero& after) {
    // A null after means that the hero is gone, and testing it first keeps the next call from
    // getting null. Updates between two real statuses, for instance from recovery to open, do not
    // rebuild anything here.
    const bool leftOrCameBack =
        !after || PlayerHeroExtension::HasNoStatus(after) || PlayerHeroExtension::HasNoStatus(before);
    if (leftOrCameBack) {
        _inventory->replace(unlockedHeroes().filter([&](const Hero& hero) { return hero->id != before->id; }));
        _inventory->refresh();
        onHeroesChanged();
    }
}

void BattlePrepareModel::skipTimeMessageHandler() {
    onHeroStaminaSkipped();
}

// Passes the ids of the team being edited, not of the saved one, so unsaved choices survive a
// change of the roster. Members that are no longer effective drop out.
void BattlePrepareModel::heroesChangeHandler() {
    updateHeroesLists(playerTeamIds());
    onHeroesChanged();
}

void BattlePrepareModel::eventsUpdate() {
    updateHeroesLists(playerTeamIds());
    _enemies->refresh();
}

} // namespace tw
