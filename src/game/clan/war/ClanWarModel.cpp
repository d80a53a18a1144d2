/*
 * Follows the wars of the player's clan and turns their changes into events. A pass of
 * `clanWarChanges` picks the current war into `_warId`, announces wars newly found finished and
 * sends a summary over the bus; the getters look that war up again by its id at each call. For a
 * war in battle, a pair of trackers takes a snapshot of the attackers before a change and compares
 * it afterwards, which yields the matches, fights, cancels and results. Ends already shown are
 * noted in memory and in the player's storage, so that none is announced twice.
 */
#include "game/clan/war/ClanWarModel.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClansLibrary.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

constexpr char LogTag[] = "ClanWarModel";
// Holds the announced war ids as one string joined by `kIdSeparator`, so an id must not contain a
// comma.
constexpr char kAnnouncedEndsKey[] = "clan_war_ends_shown";
constexpr char kIdSeparator[] = ",";

// A target of "0" stands for no opponent.
bool isPaired(const GOClanWarUser& player) {
    return player.target != "0";
}

// A missing record counts as not afloat, so lookups can be passed in unchecked.
bool isAfloat(const Ptr<GOClanWarUser>& player) {
    return player && player->live == 1;
}

} // namespace

ClanWarModel::ClanWarModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                           Ptr<IEventDispatcher> eventDispatcher)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _eventDispatcher(std::move(eventDispatcher)) {
    // The state change and the bus request run the same full pass, so asking for the current state
    // also repeats the preparation events and renews the battle trackers.
    handleUserState<&ClanWarModel::clanWarChanges>("clan.wars");
    _subscriptions.add(_eventDispatcher->addEventListener(GlobalEventsName::ClanWarGetCurrentState,
                                                          bindWeak(this, &ClanWarModel::clanWarChanges)));
}

void ClanWarModel::Dispose() {
    _subscriptions.Dispose();
    ServerModel::Dispose();
}

// Looked up by id at each call, so no pointer outlives a replaced state. Null when no war has been
// chosen or the clan no longer lists it.
Ptr<GOClanWar> ClanWarModel::findCurrentWar() const {
    return ClanGOHelper::playerClan()->wars.get(_warId);
}

Ptr<GOClanWar> ClanWarModel::currentWar() const {
    const Ptr<GOClanWar> war = findCurrentWar();
    if (!war) {
        throw Error("The clan has no current war");
    }
    return war;
}

bool ClanWarModel::isOurClanAttack() const {
    return ClanGOHelper::isPlayerInClanById(attackerClan());
}

// Never null, so callers read `users` without a check. The blank side is a new object that nothing
// else owns: a caller that loops over it must hold the pointer, and writes to it are lost.
Ptr<GOClanWarSide> ClanWarModel::side(bool attackers) const {
    Ptr<GOClanWarSide> found;
    if (const Ptr<GOClanWarData> data = currentWar()->data) {
        found = attackers ? data->attackers : data->defenders;
    }
    return found ? found : make<GOClanWarSide>();
}

bool ClanWarModel::isClanInWar() const {
    const Ptr<GOClanWar> war = findCurrentWar();
    // A finished war may still be the current one, so having a current war is not enough.
    return war && war->status != ClanWarStatus::finish;
}

// A war's times that are not of the server's form read as no time at all: a throw here would fail every update of the
// document, and the game with it, for one record (see `clanWarChanges`, which says so in the log).
int ClanWarModel::timeLeft() const {
    const std::optional<std::int64_t> end = ClanGOHelper::tryToTimestamp(currentWar()->ended_at);
    // An end at 1000 gives 60 when read at 940 and -10 when read at 1010: a time already past is
    // not raised to zero.
    return end ? narrowToInt(*end - service<IServerTime>()->now().unixSeconds()) : 0;
}

std::string ClanWarModel::attackerClan() const {
    return currentWar()->attacker;
}

std::string ClanWarModel::defenderClan() const {
    return currentWar()->defender;
}

int ClanWarModel::friendPlayersCount() const {
    // `side` takes true for the attackers, so our own side is the attackers' exactly when our clan
    // attacks.
    return side(isOurClanAttack())->users.values().countIf(isAfloat);
}

int ClanWarModel::foePlayersCount() const {
    return side(!isOurClanAttack())->users.values().countIf(isAfloat);
}

Ptr<GOClanInfo> ClanWarModel::friendClanInfo() const {
    return _clansLibrary->clans->clan_users_info.get(isOurClanAttack() ? attackerClan() : defenderClan());
}

Ptr<GOClanInfo> ClanWarModel::foeClanInfo() const {
    return _clansLibrary->clans->clan_users_info.get(isOurClanAttack() ? defenderClan() : attackerClan());
}

StringMap<bool> ClanWarModel::getPlayers(const std::string& clanId) const {
    StringMap<bool> players;
    // A clan that is on neither side gets an empty map.
    if (clanId == attackerClan() || clanId == defenderClan()) {
        const Ptr<GOClanWarSide> fleet = side(clanId == attackerClan());
        // `vector` gives the order. An id listed there without a record in `users` is still
        // returned, as not afloat.
        for (const std::string& id : fleet->vector) {
            players.set(id, isAfloat(fleet->users.get(id)));
        }
    }
    return players;
}

StringMap<Ptr<GOClanWarUser>> ClanWarModel::getPlayersData() const {
    StringMap<Ptr<GOClanWarUser>> players = side(true)->users;
    const Ptr<GOClanWarSide> defenders = side(false);
    for (const auto& [id, player] : defenders->users) {
        players.set(id, player);
    }
    return players;
}

void ClanWarModel::getClanData() {
    List<std::string> missing{attackerClan(), defenderClan()};
    missing.removeIf([&](const std::string& id) { return _clansLibrary->clans->clan_users_info.contains(id); });
    // With both clans cached the list is empty, yet the call is still made, because
    // `onClanDataReceived` is raised from its callback alone.
    _clansLibrary->getClans(Action<>(bind(this, [this] { onClanDataReceived(); })), missing);
}

// Without a wars record the summary stays all false, as with an empty one: nothing is active, which is all that the
// button reads of it then.
void ClanWarModel::clanWarChanges() {
    _warId.clear();
    ClanWarSummary summary;
    // A copy of the map, since the events raised inside the loop may lead to a change of the
    // clan's wars while it runs.
    const StringMap<Ptr<GOClanWar>> wars = ClanGOHelper::playerClan()->wars;
    for (const auto& [id, war] : wars) {
        if (!war) {
            continue;
        }
        if (war->status == ClanWarStatus::finish) {
            // `summary.active` is true only if a running war was listed earlier in this pass. One
            // listed later needs no such flag, as it simply overwrites `_warId`.
            noteFinishedWar(id, summary.active);
            continue;
        }
        // Must be set before the summary and the events, which read the war through this id.
        _warId = id;
        summary = summarizeCurrentWar();
        if (summary.battle) {
            trackBattles(id);
        } else {
            onClanWarPrepare();
            _eventDispatcher->executeEvent(GlobalEventsName::ClanWarPrepare);
        }
    }

    // The war button's tooltip names the foe. The cache is asked for that very clan: the current war may by now be a
    // finished one listed after the war in preparation, whose foe is another clan.
    if (!summary.foeClanId.empty() && !_clansLibrary->clans->clan_users_info.contains(summary.foeClanId)) {
        _clansLibrary->getClans(Action<>(), {summary.foeClanId});
    }
    // Sent last, when `_warId` is settled, and also when the clan has no war, so that listeners
    // learn that nothing is active.
    _eventDispatcher->executeEvent(GlobalEventsName::ClanWarStateChange, summary);
}

ClanWarSummary ClanWarModel::summarizeCurrentWar() const {
    const Ptr<GOClanWar> war = currentWar();
    ClanWarSummary summary;
    summary.active = true;
    summary.battle = war->status == ClanWarStatus::battle;
    summary.timeLeft = timeLeft();
    const std::optional<std::int64_t> start = ClanGOHelper::tryToTimestamp(war->started_at);
    const std::optional<std::int64_t> end = ClanGOHelper::tryToTimestamp(war->ended_at);
    if (!start || !end) {
        _log->LogErrorFormat(LogTag, "The war '{0}' runs from '{1}' to '{2}', which are no times: its clock reads none",
                             _warId, war->started_at, war->ended_at);
    }
    // Needs both times, while `timeLeft` needs the end alone. From 1000 to 4600 the duration is
    // 3600.
    summary.duration = start && end ? narrowToInt(*end - *start) : 0;
    summary.isOurAttack = isOurClanAttack();
    if (!summary.battle) {
        summary.foeClanId = summary.isOurAttack ? war->defender : war->attacker;
    }
    return summary;
}

void ClanWarModel::trackBattles(const std::string& warId) {
    const std::string path = format("clan.wars.{0}.data", warId);
    const Tracker before = bindWeak(this, &ClanWarModel::battleChangedBefore);
    const Tracker after = bindWeak(this, &ClanWarModel::battleChangedAfter);
    // Passes repeat while the same battle goes on, so the old pair of trackers is cancelled first;
    // otherwise one change could be reported several times.
    stateChangeTrackCancel(path, before, after);
    stateChangeTrack(path, before, after);
}

/// A finished war stays current for the result windows, but never hides one that is still going on.
void ClanWarModel::noteFinishedWar(const std::string& warId, bool isAnotherActive) {
    // The list in memory is asked first, so the storage is read only for wars not yet met in this
    // session.
    if (_showedWarEnd.contains(warId) || wasAnnounced(warId)) {
        if (!_showedWarEnd.contains(warId)) {
            _showedWarEnd.push_back(warId);
        }
        // Among ends already shown, the first one listed becomes current, and only if no other war
        // has been chosen.
        if (_warId.empty()) {
            _warId = warId;
        }
        return;
    }
    // Noted before the events go out: a listener that asks for the current state starts another
    // pass, which must not announce this end again.
    _showedWarEnd.push_back(warId);
    rememberAnnounced(warId);
    // With war 9 running and 7 just ended, the id is 7 during both events and 9 again afterwards.
    // With no war running, 7 stays current, even over an older finished war.
    const std::string previous = std::exchange(_warId, warId);
    onClanWarEnd(warId);
    _eventDispatcher->executeEvent(GlobalEventsName::ClanWarEnd);
    if (isAnotherActive) {
        _warId = previous;
    }
}

bool ClanWarModel::wasAnnounced(const std::string& warId) {
    const std::string saved = _gameModel->remoteLoad(kAnnouncedEndsKey).value_or("");
    // Whole ids are compared, so "12" is not found in a note of "112,7".
    return text::split(saved, kIdSeparator).contains(warId);
}

// Only the wars that the clan still lists are kept, so the note stays as short as the list of wars.
void ClanWarModel::rememberAnnounced(const std::string& warId) {
    const StringMap<Ptr<GOClanWar>>& wars = ClanGOHelper::playerClan()->wars;
    List<std::string> kept = text::split(_gameModel->remoteLoad(kAnnouncedEndsKey).value_or(""), kIdSeparator);
    // If the note holds 3, 5, 7 and the clan lists 5, 7, 9, then the end of 9 leaves "5,7,9".
    // Removing `warId` first keeps it from being listed twice.
    kept.removeIf([&](const std::string& id) { return id.empty() || id == warId || !wars.contains(id); });
    kept.push_back(warId);
    _gameModel->remoteSave(kAnnouncedEndsKey, text::join(kept, kIdSeparator));
}

void ClanWarModel::battleChangedBefore() {
    // `side` would throw without a current war.
    if (findCurrentWar()) {
        // A deep copy, because copying the map alone would share the players' records, and a
        // change made in place would then show in the snapshot too.
        _prevAttackers = ObjectUtils::deepCopy(side(true))->users;
    }
}

void ClanWarModel::battleChangedAfter() {
    const Ptr<GOClanWar> war = findCurrentWar();
    if (!war || !war->data || !war->data->attackers) {
        return;
    }
    // A further change in the same packet gets no snapshot of its own, and must not repeat this one's events.
    const StringMap<Ptr<GOClanWarUser>> snapshot = _prevAttackers;
    battleChangedBefore();

    for (const auto& [id, now] : war->data->attackers->users) {
        // A player without a record in the snapshot has nothing to be compared with and raises no
        // pair event.
        if (const Ptr<GOClanWarUser> before = snapshot.get(id); before && now) {
            announcePairChange(id, *before, *now);
        }
    }
    onPlayersChange(friendPlayersCount(), foePlayersCount());
}

void ClanWarModel::announcePairChange(const std::string& playerId, const GOClanWarUser& before,
                                      const GOClanWarUser& now) {
    const bool isOwnPair = involvesPlayer(playerId, now);
    // Taken from the old record, since a pair that has parted names its opponent there only.
    const std::string& opponent = before.target;

    // The player's own pair is announced as soon as it forms, say when the target goes from "0" to
    // "42". This has to precede the next branch, which would take the same change and announce
    // nothing.
    if (isOwnPair && now.on_battle == 0 && isPaired(now) && !isPaired(before)) {
        announceMatch(playerId, now, true);
    } else if (before.on_battle == 0 && now.on_battle == 0) {
        const bool haveParted = isPaired(before) && !isPaired(now);
        // It counts as a cancel only if both are still afloat.
        if (haveParted && now.live == 1 && isAfloat(side(false)->users.get(opponent))) {
            const bool attacked = before.is_attacker == 1;
            onBattleCancel(attacked ? playerId : opponent, attacked ? opponent : playerId, true);
        }
    } else if (now.on_battle == before.on_battle) {
        return;
    } else if (now.on_battle != 1) {
        // The result is read from the attacking clan's record alone. If "5" fought "42" and `live`
        // is now 0, the event names "42" as winner and "5" as loser.
        const bool won = now.live == 1;
        onBattleEnd(won ? playerId : opponent, won ? opponent : playerId, true);
    } else if (isOwnPair) {
        // The match itself was announced when the pair formed; the pairs of others are announced
        // only now, as their fight starts.
        onPlayerInBattle();
    } else {
        announceMatch(playerId, now, true);
    }
}

void ClanWarModel::announceMatch(const std::string& playerId, const GOClanWarUser& player, bool animate) {
    // The record belongs to the attacking clan. If our clan defends and "5" has the target "42"
    // with `is_attacker` 0, the event gets friend "42", foe "5" and attacker "42".
    const bool isFriend = isOurClanAttack();
    onPlayersMatches(isFriend ? playerId : player.target, isFriend ? player.target : playerId,
                     player.is_attacker == 1 ? playerId : player.target, animate);
}

bool ClanWarModel::involvesPlayer(const std::string& playerId, const GOClanWarUser& player) const {
    // A player of the defending clan appears only as somebody's target.
    return playerId == _playerState->id() || player.target == _playerState->id();
}

void ClanWarModel::updateBattles() {
    const Ptr<GOClanWarSide> attackers = side(true);
    for (const auto& [id, player] : attackers->users) {
        // Follows the rule of `announcePairChange`: others' pairs count once they fight, the
        // player's own from the time it is formed.
        if (player->on_battle == 1 || (isPaired(*player) && involvesPlayer(id, *player))) {
            announceMatch(id, *player, false);
        }
    }
}

} // namespace tw
