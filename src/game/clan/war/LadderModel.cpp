/*
 * Requests the global and daily ladders of users and clans, and announces each when its entries
 * have been asked for and the library calls back. A ladder arrives as a server message, whose
 * handler merges it into the users or the clans cache and passes its places to `loadUsers` or
 * `loadClans`. Global ladders are bare ids, so they become places without gain and share the path
 * of the daily ones. The direct answer to a request serves only to report a failure.
 */
#include "game/clan/war/LadderModel.h"

#include "base/Text.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/ClanUsers.h"
#include "game/clan/IClansLibrary.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOLadder.h"
#include "game/data/model/IPlayerState.h"
#include "game/server/ServerAnswer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/ClanRequests.h"
#include "game/server/requests/ProfileRequests.h"

#include <algorithm>

namespace tw {
namespace {

/// Nothing but the name and the player's diff: no ladder to merge, and the ladder the cache holds is not news.
bool holdsNoLadder(const Json& serverEvent) {
    if (!serverEvent.isObject()) {
        return true;
    }
    const std::vector<std::string> keys = serverEvent.keys();
    // Also true for an object with no keys at all. One key besides these two is enough for the
    // event to be merged.
    return std::ranges::all_of(keys, [](const std::string& key) {
        return key == ServerMessageUtility::CommandKey || key == ServerMessageUtility::UsersKey;
    });
}

/// The cache's ladders after the event has been merged into it. A value of the wrong kind is left out alone, so that
/// the ladder still shows.
template <class Cache>
Ptr<GOLadder> mergeLadders(Cache& cache, const Json& serverEvent, ILog& log) {
    // The first merge gives up at a bad value by throwing, perhaps halfway through. The whole
    // event is then merged again in the mode that skips such values and returns them for the log.
    try {
        MergeObject::mergeObject(cache, serverEvent);
    } catch (const std::exception& error) {
        log.LogErrorFormat(LadderModel::LogTag, "Can't merge the ladder: {0}", error.what());
        for (const MergeObject::Refusal& refusal : MergeObject::mergeObjectRefusingBadValues(cache, serverEvent)) {
            log.LogErrorFormat(LadderModel::LogTag, "Left out '{0}': {1}", text::join(refusal.keys, "."),
                               refusal.reason);
        }
    }
    // Never null, so the handlers read the lists without a check; a cache without ladders yields
    // empty ones.
    return cache.ladders ? cache.ladders : make<GOLadder>();
}

// `power_delta` keeps its default, which is later copied to the entry.
Ptr<DailyLadder> placeWithoutGain(const std::string& id) {
    const auto place = make<DailyLadder>();
    place->id = id;
    return place;
}

List<std::string> idsOf(const List<Ptr<DailyLadder>>& places) {
    return places.map([](const Ptr<DailyLadder>& place) { return place->id; });
}

} // namespace

LadderModel::LadderModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IEventDispatcher> eventDispatcher,
                         Ptr<IUsersLibrary> usersLibrary, Ptr<IClansLibrary> clansLibrary)
    : ServerModel(std::move(log), std::move(server), true),
      _eventDispatcher(std::move(eventDispatcher)),
      _usersLibrary(std::move(usersLibrary)),
      _clansLibrary(std::move(clansLibrary)) {
    // The handlers are tied to command names and not to a pending request, so a ladder that comes
    // unasked is merged and announced too.
    handleMessage<&LadderModel::usersUpdate>(SMUserLadder::CommandName);
    handleMessage<&LadderModel::usersDailyUpdate>(SMUserDailyLadder::CommandName);
    handleMessage<&LadderModel::clansUpdate>(SMClanLadder::CommandName);
    handleMessage<&LadderModel::clansDailyUpdate>(SMClanDailyLadder::CommandName);
}

void LadderModel::userGlobalLadder() {
    ask(SMUserLadder());
}

void LadderModel::clanGlobalLadder() {
    ask(SMClanLadder());
}

void LadderModel::userDailyLadder() {
    ask(SMUserDailyLadder());
}

void LadderModel::clanDailyLadder() {
    ask(SMClanDailyLadder());
}

// The page comes as the server's message; the answer is heard only to tell a window that waits for a ladder that
// brings none. The ladders asked for at the start fill the caches, and nobody waits for them.
void LadderModel::ask(const SMBase& request) {
    // Decided at the time of sending: whoever subscribes later does not hear of this request's
    // failure.
    if (!onLadderFailed) {
        _server->sendMessage(request);
        return;
    }
    // The command is copied, because `request` refers to a temporary of the caller that is gone by
    // the time an answer comes.
    const auto onAnswer = [this, command = request.name](const ServerAnswer& answer) {
        if (answer.error) {
            _log->LogErrorFormat(LogTag, "The ladder '{0}' did not come: {1}", command, answer.errorType);
            onLadderFailed(command, answer.errorType);
        }
    };
    _server->sendMessage(request, bind(this, onAnswer), false, false, ListGiveUpMilliseconds);
}

void LadderModel::usersUpdate(const Json& serverEvent) {
    if (holdsNoLadder(serverEvent)) {
        return;
    }
    const List<std::string> ids = mergeLadders(*_usersLibrary->users, serverEvent, *_log)->user_ladder;
    loadUsers(updateGlobalUsersLadder, ids.map(placeWithoutGain), 0);
    // Sent once the load has been requested, not from its callback, and in the ladder's order.
    for (const std::string& id : ids) {
        _eventDispatcher->executeEvent(GlobalEventsName::ProfileUpdate, id);
    }
}

void LadderModel::usersDailyUpdate(const Json& serverEvent) {
    if (holdsNoLadder(serverEvent)) {
        return;
    }
    const Ptr<GOLadder> ladders = mergeLadders(*_usersLibrary->users, serverEvent, *_log);
    loadUsers(updateDailyUsersLadder, ladders->user_daily_ladder, ladders->my_daily_delta);
}

void LadderModel::clansUpdate(const Json& serverEvent) {
    if (holdsNoLadder(serverEvent)) {
        return;
    }
    const Ptr<GOLadder> ladders = mergeLadders(*_clansLibrary->clans, serverEvent, *_log);
    loadClans(updateGlobalClansLadder, ladders->clan_ladder.map(placeWithoutGain), 0);
}

void LadderModel::clansDailyUpdate(const Json& serverEvent) {
    if (holdsNoLadder(serverEvent)) {
        return;
    }
    const Ptr<GOLadder> ladders = mergeLadders(*_clansLibrary->clans, serverEvent, *_log);
    loadClans(updateDailyClansLadder, ladders->clan_daily_ladder, ladders->my_clan_daily_delta);
}

void LadderModel::loadUsers(LadderEvent<GOUserInfoWrapper>& event, const Places& places, int ownDelta) {
    // Places and gain are captured by value because the callback may run after the handler has
    // returned. The event is captured by address, which works because the callers pass members of
    // this model.
    const auto announce = [this, event = &event, places, ownDelta] {
        List<Ptr<GOUserInfoWrapper>> entries;
        for (const Ptr<DailyLadder>& place : places) {
            // A user that could not be loaded is left out, so there may be fewer entries than
            // places; the order stays.
            if (_usersLibrary->users->users_info.contains(place->id)) {
                entries.push_back(cachedUser(*_usersLibrary, place->id));
                entries.back()->power_delta = place->power_delta;
            }
        }
        (*event)(entries, cachedUser(*_usersLibrary, _playerState->id()), ownDelta);
    };

    // Asked for together with the others, the player would be answered at once, and the ladder announced twice.
    const std::string ownId = _playerState->id();
    _usersLibrary->getUsers(false, true, {ownId});
    // Only the request leaves the player out. With places 5, 8, 3 and the player being 8, it asks
    // for 5 and 3, yet the entries are still 5, 8, 3.
    const List<std::string> others = idsOf(places).filter([&](const std::string& id) { return id != ownId; });
    _usersLibrary->getUsers(bind(this, announce), false, true, others);
}

void LadderModel::loadClans(LadderEvent<GOClanMeta>& event, const Places& places, int ownDelta) {
    const auto announce = [this, event = &event, places, ownDelta] {
        // Without listeners there is no need to build the entries; the clans have been loaded into
        // the cache all the same.
        if (!*event) {
            return;
        }
        const StringMap<Ptr<GOClanInfo>>& known = _clansLibrary->clans->clan_users_info;
        List<Ptr<GOClanMeta>> entries;
        for (const Ptr<DailyLadder>& place : places) {
            if (const Ptr<GOClanInfo> clan = known.get(place->id)) {
                entries.push_back(make<GOClanMeta>(clan));
                // The gain is written to the new entry, not to the cached clan.
                entries.back()->power_delta = place->power_delta;
            }
        }
        // The clan's id is read when the callback runs, so it is the clan the player is in by
        // then. A clan that the cache lacks gives null.
        const Ptr<GOClanInfo> own = known.get(ClanGOHelper::playerClan()->id);
        (*event)(entries, own ? make<GOClanMeta>(own) : nullptr, ownDelta);
    };

    List<std::string> ids = idsOf(places);
    // The player's clan is loaded even when it has no place, since the event carries it
    // separately. With places 5, 8 and own clan 3, the request is for 5, 8, 3, while the entries
    // remain 5, 8. Outside a clan the id is empty and nothing is added.
    if (const std::string ownId = ClanGOHelper::playerClan()->id; !ownId.empty() && !ids.contains(ownId)) {
        ids.push_back(ownId);
    }
    _clansLibrary->getClans(Action<>(bind(this, announce)), ids);
}

} // namespace tw
