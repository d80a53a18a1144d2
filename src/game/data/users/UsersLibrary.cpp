/*
 * Answers requests for user info by id, out of a short-lived cache, the server or, for the own
 * player, the local player state. A request enters through getUsers, which serves the own id at
 * once and hands the rest to the base loader. The overrides below supply the loader's cache test,
 * its messages and its answers. Server answers come back through two handlers with a common merge
 * step, but only the full one renews the stamps and activities that the cache test reads.
 */
#include "game/data/users/UsersLibrary.h"

#include "base/Clock.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/profile/ProfileBase.h"
#include "game/server/requests/ProfileRequests.h"

namespace tw {

namespace {

using InfoType = RequestingInfoData::RequestingInfoTypes;

Ptr<GOUserInfoWrapper> wrap(const std::string& id, const Ptr<GOUserInfo>& data) {
    const auto user = make<GOUserInfoWrapper>();
    user->id = id;
    user->data = data;
    return user;
}

// Copies the id and the name only, so that nothing else of the own clan reaches the record. A clan
// without its info gives a part with the id alone.
Ptr<GOClanInfo> publicPartOf(const GOClan& clan) {
    const auto info = make<GOClanInfo>();
    info->id = clan.id;
    if (clan.info) {
        info->name = clan.info->name;
    }
    return info;
}

} // namespace

UsersLibrary::UsersLibrary(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler,
                           Ptr<IEventDispatcher> eventDispatcher, Ptr<IPlayerState> playerState, Ptr<IClock> clock)
    : UserInfoLoader(std::move(log), std::move(server), std::move(scheduler)),
      _eventDispatcher(std::move(eventDispatcher)),
      _playerState(std::move(playerState)),
      _clock(std::move(clock)) {
    handleMessage<&UsersLibrary::usersUpdate>(SMLoadUserInfo::CommandName);
    handleMessage<&UsersLibrary::updateUserStatus>(SMGetUserOnline::CommandName);
}

void UsersLibrary::getUsers(const UserReceiver& onComplete, const std::string& activityId, bool getOnlyOnline,
                            bool strongUpdate, const List<std::string>& ids) {
    const RequestingInfoData wanted{getOnlyOnline ? InfoType::Online : InfoType::FullUserInfo, activityId};
    const std::string ownId = _playerState->id();
    // Without the own id the list goes to the base loader as it stands; the split below is for a
    // list that mixes the own player with others.
    if (!ids.contains(ownId)) {
        getData(onComplete, wanted, strongUpdate, ids);
        return;
    }

    List<std::string> others;
    // The working copy is made distinct, so the own id stands in it once at most: ids 7, 5, 7 with
    // own id 7 leave just 5.
    ObjectUtils::combineListDistinct(others, ids);
    others.remove(ownId);
    // The own record is built anew on each call and must be in the map before the callback runs.
    // That callback comes before the others are even asked for, so a caller who mixes ids has to
    // accept its answer in parts.
    users->users_info.set(ownId, getUserFromState()->data);
    executeOnComplete(*makeRequest(onComplete, wanted, {ownId}));
    if (!others.empty()) {
        getData(onComplete, wanted, strongUpdate, others);
    }
}

void UsersLibrary::removeRequest(const UserReceiver& onComplete, const List<std::string>& ids) {
    UserInfoLoader::removeRequest(onComplete, ids);
}

void UsersLibrary::clear() {
    UserInfoLoader::clear();
    // With these maps empty, checkDataExists rejects each id but the own one, so the next request
    // goes past the cache.
    _usersLifeTime.clear();
    _usersCacheActivities.clear();
}

ProfileStatus UsersLibrary::getUserOnlineStatus(const std::string& userId) const {
    if (userId == _playerState->id()) {
        return ProfileStatus::online;
    }
    const Ptr<GOUserInfo> user = users->users_info.get(userId);
    // An unknown user counts as offline, so this answer can also mean that no data has been
    // loaded.
    return user ? user->status : ProfileStatus::offline;
}

// One unusable id fails the whole list. With the clock at 100 s the limit is 70 s: a stamp of 70
// still passes, one of 69 does not. The activity must match too, however fresh the data.
// usersUpdate writes the stamp before the activity, so an id that has an activity has a stamp as
// well.
bool UsersLibrary::checkDataExists(const RequestingInfoData& wanted, const List<std::string>& ids) {
    const TimeSpan oldestUsable = _clock->steady() - TimeSpan::fromSeconds(SecToClearCache);
    return ids.all([&](const std::string& id) {
        const std::string* activity = _usersCacheActivities.find(id);
        return id == _playerState->id() ||
               (users->users_info.get(id) && _usersLifeTime.get(id, oldestUsable) >= oldestUsable && activity &&
                *activity == wanted.activityId());
    });
}

void UsersLibrary::sendId(const RequestingInfoData& wanted, const List<std::string>& ids) {
    if (wanted.type() == InfoType::Online) {
        sendBatch(SMGetUserOnline(ids), wanted, ids);
    } else if (wanted.type() == InfoType::FullUserInfo) {
        // An empty activity id is sent as no activity at all, not as an empty text.
        const auto activity = wanted.activityId().empty() ? std::nullopt : std::optional(wanted.activityId());
        sendBatch(SMLoadUserInfo(ids, activity), wanted, ids, true);
    } else {
        _log->LogErrorFormat(LogTag, "Unknown request: {0}", wanted);
    }
}

// Looks at the first id only. An empty list gives null, while an id that has not been loaded gives
// a wrapper without data, so callers must tell the two apart.
Ptr<GOUserInfoWrapper> UsersLibrary::getInfoData(const List<std::string>& ids) {
    if (ids.empty()) {
        return nullptr;
    }
    if (ids.front() == _playerState->id()) {
        return getUserFromState();
    }
    const Ptr<GOUserInfo> data = users->users_info.get(ids.front());
    return data ? wrap(ids.front(), data) : make<GOUserInfoWrapper>();
}

// Builds a new record on each call, so it can't go stale. The profile may be missing, which leaves
// its four fields at their defaults, but the player state must already be loaded.
Ptr<GOUserInfoWrapper> UsersLibrary::getUserFromState() const {
    const Ptr<GOPlayer> player = _playerState->state();
    const auto info = make<GOUserInfo>();
    if (const Ptr<ProfileBase> profile = _playerState->profile()) {
        info->avatar = profile->avatar;
        info->name = profile->name;
        info->show_clan_tag = profile->show_clan_tag;
        info->show_vip = profile->show_vip;
    }
    info->level = player->level;
    info->vip_status = player->vip_status;
    info->rating = player->rating ? player->rating->player : 0;
    info->clan = player->clan ? publicPartOf(*player->clan) : nullptr;
    info->power = _heroCollectionModel->collectionWeight();
    info->status = ProfileStatus::online;
    return wrap(_playerState->id(), info);
}

void UsersLibrary::usersUpdate(const Json& serverEvent) {
    const List<std::string> updated = mergeAndAnnounce(serverEvent);
    for (const std::string& id : updated) {
        // Stamped before the requests complete, so that a callback which asks again for the same
        // users finds fresh times.
        _usersLifeTime.set(id, _clock->steady());
    }
    completeRequests(updated, [&](const InfoRequest& request) {
        for (const std::string& id : updated) {
            // When one answer completes several requests, the activity of the last one handled
            // stays. An answer that completes none leaves the activities as they were.
            _usersCacheActivities.set(id, request.requestingInfoData.activityId());
        }
    });
}

// An online answer completes the status requests that it covers. Left queued, they would be sent again on every
// reconnection and pile up for as long as the game runs, since no full answer ever comes for them. It says nothing of
// the rest of a player's data, so it neither refreshes the cache's life times nor completes full requests.
void UsersLibrary::updateUserStatus(const Json& serverEvent) {
    const List<std::string> updated = mergeAndAnnounce(serverEvent);
    completeRequests(updated, {}, InfoType::Online);
}

// The events go out after the whole merge, so a listener told of the first id already sees the new
// data of the others. They also precede the request callbacks, since both handlers call this
// first.
List<std::string> UsersLibrary::mergeAndAnnounce(const Json& serverEvent) {
    List<std::string> updated = mergeData(*users, serverEvent);
    for (const std::string& id : updated) {
        _eventDispatcher->executeEvent(GlobalEventsName::ProfileUpdate, id);
    }
    return updated;
}

} // namespace tw
