/*
 * Keeps the clan's standing in its league up to date from the server's division messages and turns
 * it into data the interface can show. Each message is merged into one held object, from which the
 * player's league, its zone sizes and the chain of leagues are derived before listeners are told.
 * A request for the division then loads the clans it names and, once they arrive, builds the rows
 * in the division's order with their war states. The last season's reward and the declaration of
 * war run beside that path, though the reward also relies on the season in the held message.
 */
#include "game/clan/war/LeagueModel.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/ClanRequests.h"

#include <cmath>

namespace tw {

TW_FIELDS(RemoteLeagueStorage, clanId, leagueId);
TW_FIELDS(LocalLeagueStorage, seasonId, seenStash);

namespace {

/// Ends a chain of leagues that runs in a circle.
constexpr int kMostLeagues = 100;

Ptr<League> catalogue() {
    return ClanGOHelper::playerClanData()->league;
}

/// A league that the catalogue lacks has no successor and inherits its zones.
Ptr<DivisionData> leagueEntry(const std::string& id) {
    const Ptr<DivisionData> entry = catalogue()->leagues.get(id);
    return entry ? entry : make<DivisionData>();
}

// An absent size means no zone, not an inherited one: with 10 inherited, kInherited gives 10, 5
// gives 5 and an absent value gives 0.
int zoneSize(const std::optional<int>& own, int inherited) {
    return own == DivisionData::kInherited ? inherited : own.value_or(0);
}

/// How many clans the top league must hold before the next one opens.
int clansToOpenLeague(int divisionSize, int promotion) {
    const double size = divisionSize;
    // With 50 clans and 10 promoted, ceil(50 / 20 - 1) is 2, so 50 * 2 + 1 = 101 clans are needed.
    // With 25 promoted the formula gives just 1 and half a division, 25, takes over, as it does
    // when there is no promotion zone to divide by.
    const double byPromotion = promotion > 0 ? size * std::ceil(size / (2.0 * promotion) - 1) + 1 : 0;
    return truncateToInt(std::max(byPromotion, std::ceil(size / 2)));
}

// Already true during the search for an opponent, since the target "0" is not empty; hasOpponent
// is the test to use before treating the target as a clan id.
bool isAtWar(const LeagueClan& clan) {
    return clan.war && !clan.war->target.empty();
}

/// A clan that is still searching for an opponent has the target "0".
bool hasOpponent(const LeagueClan& clan) {
    return isAtWar(clan) && clan.war->target != "0";
}

// A missing cooldown gives 0, which lies in the past, so checkCooldown passes over it without a
// special case.
std::int64_t cooldownEnd(const LeagueClan& clan, std::string_view name) {
    const Ptr<CooldownData> cooldown = clan.cooldowns.get(name);
    return cooldown ? cooldown->expired_at : 0;
}

// Runs through the whole log, so of several finished seasons the one furthest down the list is
// taken. Lines without data are skipped because getLastLeagueStash reads the place and the reward
// from it.
Ptr<ClanLog> lastSeasonFinish() {
    Ptr<ClanLog> last;
    if (const Ptr<ClanState> state = ClanGOHelper::playerClan()->state) {
        for (const Ptr<ClanLog>& line : state->log) {
            if (line->type == ClanLogType::season_finish && line->data) {
                last = line;
            }
        }
    }
    return last;
}

} // namespace

LeagueModel::LeagueModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IServerTime> serverTime)
    : ServerModel(std::move(log), std::move(server), true), _serverTime(std::move(serverTime)) {
    handleMessage<&LeagueModel::divisionMessageHandler>("clan_division_info");
    handleUserState<&LeagueModel::serveceClanResult>("service_clan.result");
}

// The derived values are renewed before onDivisionUpdate, because its listeners can read them
// through the getters.
void LeagueModel::divisionMessageHandler(const Json& serverEvent) {
    MergeObject::mergeObject(*_divisionMessage, serverEvent);
    cacheMyLeagueParameters();
    onDivisionUpdate();
}

// The league and its promotion zone must be set before the order is rebuilt, which uses both for
// the leagues that are not open yet.
void LeagueModel::cacheMyLeagueParameters() {
    _myLeague = meta().league.empty() ? catalogue()->default_ : meta().league;
    const Ptr<DivisionData> entry = leagueEntry(_myLeague);
    _demotion = zoneSize(entry->demotion, catalogue()->demotion);
    _promotion = zoneSize(entry->promotion, catalogue()->promotion);
    calculateLeagueOrder(true);
}

const std::string& LeagueModel::myLeague() const {
    if (!_myLeague.empty()) {
        return _myLeague;
    }
    // A clan founded or joined since the last message has no division yet; its events still need their stages.
    const Ptr<GOClan> clan = ClanGOHelper::playerClan();
    if (clan && clan->info && !clan->info->league.empty()) {
        return clan->info->league;
    }
    return catalogue()->default_;
}

// Follows the next links upwards from the default league, which is itself left out, so index 0 is
// the league just above it. Without strongUpdateLeague an order already built is kept.
void LeagueModel::calculateLeagueOrder(bool strongUpdateLeague) {
    if (!_leagueOrder.empty() && !strongUpdateLeague) {
        return;
    }
    _leagueOrder.clear();

    const Ptr<League> section = catalogue();
    const bool isSeasonKnown = !_myLeague.empty();
    // Leagues are active up to and including current_max_league. For a chain A, B, C, D with A as
    // the default and C as the maximum, B and C are active and D is not; with A as the maximum the
    // flag starts false and none is.
    bool active = section->default_ != meta().current_max_league;
    std::string id = leagueEntry(section->default_)->next;
    while (!id.empty() && _leagueOrder.count() < kMostLeagues) {
        const Ptr<DivisionData> entry = leagueEntry(id);
        const auto league = make<LeagueRibbonInfo>();
        league->id = id;
        league->ind = _leagueOrder.count();
        league->imgName = entry->img;
        league->color = entry->color;
        league->isActive = active;
        league->divisionCount = active ? meta().leagues.get(id) : 0;
        // An open league shows the size of a division, a closed one the clans needed to open it,
        // reckoned with the promotion zone of the player's own league. Before _myLeague is set
        // that zone is unknown, so the division size is used.
        league->clansInDivision =
            active || !isSeasonKnown ? section->size : clansToOpenLeague(section->size, _promotion);
        league->clansInMaxLeague = meta().current_max_league_count;
        _leagueOrder.push_back(league);

        active = active && id != meta().current_max_league;
        id = entry->next;
    }
}

// Leaves the move since the last visit in _changeLeague: -1 for down, 1 for up, 0 for none. The
// new league is saved at once, so a later call that loads this record reports no move. A record of
// another clan is replaced without reporting one.
void LeagueModel::checkLastLeagueInfo() {
    const std::string clanId = ClanGOHelper::playerClan()->id;
    const auto stored = _gameModel->remoteLoad<RemoteLeagueStorage>(LastLeagueRemoteKey);
    const bool isSameClan = stored && stored->clanId == clanId;
    _changeLeague = 0;
    if (isSameClan && stored->leagueId == _myLeague) {
        return;
    }

    if (isSameClan && !stored->leagueId.empty()) {
        const auto heightOf = [&](const std::string& id) {
            return _leagueOrder.findIndex([&](const Ptr<LeagueRibbonInfo>& league) { return league->id == id; });
        };
        // The index in _leagueOrder serves as height, so going from 2 to 1 gives -1. The order
        // must therefore be built before this runs.
        _changeLeague = heightOf(_myLeague) < heightOf(stored->leagueId) ? -1 : 1;
        _lastLeague = stored->leagueId;
    }
    const auto current = make<RemoteLeagueStorage>();
    current->clanId = clanId;
    current->leagueId = _myLeague;
    _gameModel->remoteSave(LastLeagueRemoteKey, current);
}

// Checks the division and requests its clans; loadClanList finishes the work when they have
// arrived. The league change is noted before the division is looked up, so a missing or empty
// division does not lose it.
void LeagueModel::getDivisionInfo() {
    if (_divisionMessage->divisions.empty()) {
        return;
    }
    checkLastLeagueInfo();
    const Ptr<Division> division = _divisionMessage->divisions.get(myDivisionId());
    if (!division || division->clans.empty()) {
        return;
    }
    if (!division->clans.contains(ClanGOHelper::playerClan()->id)) {
        _log->Log(LogTag, "Division doesn't contains our clan!");
        return;
    }

    _clanCount = division->order.count();
    // War targets join the division's own clans because makeRow needs the opponent's name, and a
    // target may already be in the order.
    List<std::string> ids;
    ObjectUtils::combineListDistinct(ids, division->order.map([](int id) { return std::to_string(id); }));
    // A war target of "0" is still being searched for: no clan has that id, so it is not asked for.
    for (const auto& [id, clan] : division->clans) {
        if (hasOpponent(*clan)) {
            ObjectUtils::combineListDistinct(ids, {clan->war->target});
        }
    }
    _clansLibrary->getClans(Action<>(bind(this, &LeagueModel::loadClanList)), ids);
}

void LeagueModel::loadClanList() {
    const Ptr<Division> division = _divisionMessage->divisions.get(myDivisionId());
    const Ptr<LeagueClan> mine = division ? division->clans.get(ClanGOHelper::playerClan()->id) : nullptr;
    if (!mine) {
        return; // the player has left the clan while the others were loading
    }

    List<Ptr<GOClanMeta>> rows;
    for (const int number : division->order) {
        const std::string id = std::to_string(number);
        const Ptr<LeagueClan> other = division->clans.get(id);
        if (!other) {
            _log->Log(LogTag, "Order and clanList asyc");
            // Stops instead of skipping, since position is the count of rows so far and every
            // later clan would move up a place.
            break;
        }
        rows.push_back(makeRow(id, *other, *mine));
        rows.back()->position = rows.count();
    }
    onClanInfoLeagueReceived(rows);
}

Ptr<GOClanMeta> LeagueModel::makeRow(const std::string& clanId, const LeagueClan& other, const LeagueClan& mine) const {
    const StringMap<Ptr<GOClanInfo>>& known = _clansLibrary->clans->clan_users_info;
    const auto row = make<GOClanMeta>(known.get(clanId, make<GOClanInfo>()));
    // Compares addresses, not ids: loadClanList takes both records from the same map. A copy of
    // either would leave the player's clan unmarked.
    row->isPlayerClan = &other == &mine;
    row->war = other.war;
    row->cooldowns = other.cooldowns;
    setClanWarState(*row, other, mine);
    if (hasOpponent(other)) {
        const Ptr<GOClanInfo> opponent = known.get(other.war->target);
        other.war->targetName = opponent ? opponent->name : "unknow";
    }
    return row;
}

// The first case that fits wins. A war hides the cooldowns, and so does the player's lack of the
// right to attack or a war of their own clan; the player's own clan is settled before those two
// are asked.
void LeagueModel::setClanWarState(GOClanMeta& row, const LeagueClan& other, const LeagueClan& mine) const {
    // Takes a cooldown that is running and outlasts the one taken so far.
    const auto checkCooldown = [&](ClanWarState state, std::int64_t end) {
        const bool decides = end > row.curentCooldown && end > _serverTime->nowTimestamp();
        if (decides) {
            row.clanWarState = state;
            row.curentCooldown = end;
        }
        return decides;
    };
    const std::int64_t defend = cooldownEnd(other, "war_defend");
    const std::int64_t born = cooldownEnd(other, "war_born");

    if (isAtWar(other)) {
        row.clanWarState = ClanWarState::clan_in_war;
    } else if (row.isPlayerClan) {
        row.clanWarState = ClanWarState::player_clan;
        // A running defence cooldown wins here even over a longer "war_born": at time 1000, ends
        // of 1200 and 1500 give protected_defend until 1200.
        if (!checkCooldown(ClanWarState::protected_defend, defend)) {
            checkCooldown(ClanWarState::protected_born, born);
        }
    } else if (!ClanGOHelper::PlayerRights::canStartWar()) {
        row.clanWarState = ClanWarState::available_not_leader;
    } else if (isAtWar(mine)) {
        row.clanWarState = ClanWarState::available_in_war;
    } else {
        row.clanWarState = ClanWarState::available;
        // Here the cooldown that ends last wins. At time 1000, with ends of 1300 for attack, 1200
        // for defence and 1500 for "war_born", the first is taken, the second is too short and the
        // third replaces it.
        checkCooldown(ClanWarState::available_in_cooldown, cooldownEnd(mine, "war_attack"));
        checkCooldown(ClanWarState::protected_defend, defend);
        checkCooldown(ClanWarState::protected_born, born);
    }
}

// Gives an empty stash unless every condition holds. A finish at 1000 with a duration of 600 can
// show up to 1599, provided that the time from getCurrentStashByTime has not come and the reward
// is not marked as seen in this season.
LeagueStash LeagueModel::getLastLeagueStash() {
    const Ptr<ClanLog> finish = lastSeasonFinish();
    const std::optional<std::int64_t> finishedAt = finish ? text::tryParseLong(finish->created_at) : std::nullopt;
    if (!finishedAt) {
        return {};
    }
    const std::int64_t now = _serverTime->nowTimestamp();
    const std::int64_t duration = GUIUtils::lightConvertDate(catalogue()->duration);
    if (duration <= 0 || now - finishedAt.value() >= duration) {
        return {};
    }
    const DateTime seasonStart = DateTime::fromUnixSeconds(meta().season->started_at);
    if (now >= ClanGOHelper::getCurrentStashByTime(seasonStart).unixSeconds()) {
        return {};
    }
    const auto shown = _gameModel->localLoad<LocalLeagueStorage>(RemoteLeagueDataFile);
    if (shown && shown->seenStash && shown->seasonId == meta().season->id) {
        return {};
    }
    return {finish->data->place, finish->data->stash_change};
}

// Stores the current season's id with the mark, so the mark no longer counts once a season with
// another id begins.
void LeagueModel::seenLastLeagueStash() {
    const auto shown = make<LocalLeagueStorage>();
    shown->seasonId = meta().season->id;
    shown->seenStash = true;
    _gameModel->localSave(shown, RemoteLeagueDataFile);
}

// A war that goes ahead shows in the clan's wars, and one the rules forbid in "service_clan.result"; a refusal of the
// request itself changes neither, so the leader is told of it here.
void LeagueModel::clanWarInit(const std::string& clanId, int time) {
    _server->sendMessage(SMClanInitWar(clanId, time), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

void LeagueModel::serveceClanResult(const Json& result) {
    // Just the presence of "status" is tested, not its value; results with another message raise
    // nothing here.
    if (result.contains("status") && result["message"].toString() == "clans_on_war") {
        onWarInitError();
    }
}

} // namespace tw
