/*
 * Asks the server for clans by id and merges the answers into the shared `clans` cache. `getClans`
 * leaves the queueing to the base loader, which relies on `sendId` to send a batch and on
 * `getInfoData` to pick the record for a receiver. The answer arrives as a server message in
 * `usersUpdate`, which merges it, announces it and then ends the waiting requests. A clan profile
 * takes a shorter path: it is merged and announced, but completes no request.
 */
#include "game/clan/ClansLibrary.h"

#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

ClansLibrary::ClansLibrary(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler,
                           Ptr<IEventDispatcher> eventDispatcher)
    : UserInfoLoader(std::move(log), std::move(server), std::move(scheduler)),
      _eventDispatcher(std::move(eventDispatcher)) {
    handleMessage<&ClansLibrary::usersUpdate>(SMLoadClanInfo::CommandName);
    handleMessage<&ClansLibrary::clanProfileUpdate>(SMGetClanProfile::CommandName);
}

void ClansLibrary::getClans(const ClanReceiver& onComplete, const List<std::string>& ids) {
    getData(onComplete, RequestingInfoData(), true, ids);
}

void ClansLibrary::removeRequest(const ClanReceiver& onComplete, const List<std::string>& ids) {
    // The qualified name picks the loader's version; a plain call would find this method again and
    // recurse without end.
    UserInfoLoader::removeRequest(onComplete, ids);
}

void ClansLibrary::clear() {
    UserInfoLoader::clear();
}

void ClansLibrary::sendId(const RequestingInfoData& wanted, const List<std::string>& ids) {
    if (wanted.type() != RequestingInfoData::RequestingInfoTypes::ClanInfo) {
        _log->LogErrorFormat(LogTag, "Unknown request: {0}", wanted);
        return;
    }

    // The answer leaves out a clan that has been dissolved, and nobody must wait for that one.
    sendBatch(SMLoadClanInfo(ids), wanted, ids, true);
}

Ptr<GOClanInfo> ClansLibrary::getInfoData(const List<std::string>& ids) {
    // Only the first id counts: for the ids "a" and "b" the receiver gets the record of "a". An
    // empty list has no first element, hence the check.
    return ids.empty() ? nullptr : clans->clan_users_info.get(ids.front());
}

void ClansLibrary::usersUpdate(const Json& serverEvent) {
    const List<std::string> updated = mergeData(*clans, serverEvent);
    for (const std::string& id : updated) {
        _eventDispatcher->executeEvent(GlobalEventsName::ClansUpdate, id);
    }
    // Comes last, so that a receiver finds the cache merged and the bus already told.
    completeRequests(updated);
}

void ClansLibrary::clanProfileUpdate(const Json& serverEvent) {
    const Json profiles = ObjectUtils::firstByPath(serverEvent, "clan_profile");
    if (!profiles.isObject()) {
        return;
    }
    MergeObject::mergeDictionary(clans->clan_users_info, profiles);
    for (const std::string& key : profiles.keys()) {
        // The message's key is turned into a plain field name before the lookup. A key with no
        // record after the merge is not announced.
        if (const Ptr<GOClanInfo> clan = clans->clan_users_info.get(MergeObject::getFieldName(key))) {
            _eventDispatcher->executeEvent(GlobalEventsName::ClanProfileUpdate, clan);
        }
    }
}

} // namespace tw
