/*
 * Keeps the view records of the clan's hero card requests in step with the player document and
 * tells the chat about them. A change of the requests is handled twice: onClanRequestUpdate
 * compares old and new values before the merge, and onClanRequestAfter looks for added and removed
 * requests after it. Both share _pastRequests, the ids seen before the merge. The view records
 * live in _requestMessages and are updated in place, so a chat message holding one sees the new
 * values; the bus events tell when to look.
 */
#include "game/clan/requests/RequestHeroModel.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/ClanUsers.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/json/ObjectUtils.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

using ClanGOHelper::playerClan;

namespace {

/// The event of a donation's answer that carries the reward.
constexpr char kRewardEvent[] = "defenders_update";

Ptr<Sprite> portraitOf(const std::string& heroId) {
    return GUIUtils::getBundledSprite("HeroesPortraits", heroId.empty() ? "Unknown" : heroId);
}

// Whatever passes this test has data, which the code below relies on when it reads request->data
// directly.
bool isHeroRequest(const Ptr<GOClanRequestInfo>& request) {
    return request && request->type == RequestType::clan_hero_exp && request->data;
}

bool isRunning(const Ptr<GOClanRequestInfo>& request) {
    return isHeroRequest(request) && request->status == RequestStatus::open;
}

// Used to notice the moment a request leaves the open status.
bool isClosed(RequestStatus status) {
    return status == RequestStatus::apply || status == RequestStatus::reject || status == RequestStatus::fail;
}

/// The record of a request that the document does not hold.
Ptr<RequestMessage> placeholder(const std::string& id, RequestStatus status) {
    // This record is not put into _requestMessages, so later updates do not reach it.
    const auto record = make<RequestMessage>();
    record->id = id;
    record->avatar = portraitOf("");
    record->donateStatus = DonateStatus::haventCard;
    record->requestStatus = status;
    return record;
}

} // namespace

RequestHeroModel::RequestHeroModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                   Ptr<IEventDispatcher> eventDispatcher, Ptr<IUsersLibrary> usersLibrary)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _eventDispatcher(std::move(eventDispatcher)),
      _usersLibrary(std::move(usersLibrary)) {
    // The base's Dispose drops these two trackers with the rest of its handlers.
    stateChangeTrack("clan.requests", bindWeak(this, &RequestHeroModel::onClanRequestUpdate),
                     bindWeak(this, &RequestHeroModel::onClanRequestAfter));
    handleUserState<&RequestHeroModel::clanCooldownUpdate>("clan.cooldowns");
    handleUserState<&RequestHeroModel::requestFinalize>("clan.requests_finalize");
    // Follows the limits alone, not the whole hero storage.
    handleUserState<&RequestHeroModel::clanStorageChange>("clan.requests_hero_storage.limit");
}

void RequestHeroModel::initRequest(const std::string& heroId) {
    _server->sendMessage(SMInitRequest(heroId));
}

void RequestHeroModel::donateHero(const std::string& requestId, Action<const Ptr<RecompenseHelper>&> onDone) {
    _server->sendMessage(SMDonateHero(requestId, 1), [onDone](const ServerAnswer& answer) {
        if (answer.error) {
            // A card the server would not take is told, so that the giver knows it was not given and still holds it;
            // there is no reward to hand on, so `onDone` does not run.
            MessageBoxWindow::showRefusal(answer.errorType);
            return;
        }
        // The reward is not a field of the answer: it is worked out from the player's changes
        // carried by one of its events.
        const Json diff = ServerMessageUtility::getUserFromEvents(answer.eventList, kRewardEvent);
        const Ptr<RecompenseHelper> reward = ServerMessageUtility::rewardFromUser(diff);
        if (reward && !RecompenseHelperInfo::getInfo(reward).isEmpty) {
            onDone.callIfSet(reward);
        }
    });
}

// Looks among the current requests first, then among the completed ones, and ends with a blank
// record, so the result can be read without a test.
Ptr<RequestData> RequestHeroModel::getRequestDataById(const std::string& requestId) const {
    const Request request = playerClan()->requests.get(requestId);
    return request && request->data ? request->data : getRequestCompleteDataById(requestId);
}

Ptr<RequestData> RequestHeroModel::getRequestCompleteDataById(const std::string& requestId) const {
    const Ptr<RequestData> data = playerClan()->requests_finalize.get(requestId);
    return data ? data : make<RequestData>();
}

// The id is the key of the map, so it is written into each record here; the methods that receive a
// request find its view record by request->id. The records returned are the document's own, not
// copies.
List<RequestHeroModel::Request> RequestHeroModel::heroRequests() {
    const Ptr<GOClan> clan = playerClan();
    List<Request> requests;
    for (const auto& [id, request] : clan->requests) {
        if (isHeroRequest(request)) {
            request->id = id;
            requests.push_back(request);
        }
    }
    return requests;
}

List<Ptr<GOClanRequest>> RequestHeroModel::getClanHeroRequests() {
    return heroRequests().map([](const Request& request) {
        const auto row = make<GOClanRequest>();
        row->requestInfo = request;
        return row;
    });
}

// There are three outcomes. An open request gives the message its shared view record. A request
// not yet in the document gives a new message an open placeholder without an id. Otherwise, for a
// closed request or an old message whose request is gone, the type becomes none, which hides the
// message.
void RequestHeroModel::checkRequestMessage(const Ptr<Message>& message, bool isNew) {
    if (message->messageType != MessageType::request) {
        return;
    }
    const Request request = playerClan()->requests.get(message->requestId());
    if (isRunning(request)) {
        // createRequestMessage files the record under this id, so it has to be set first.
        request->id = message->requestId();
        message->requestMessage = createRequestMessage(request);
    } else if (!request && isNew) {
        message->requestMessage = placeholder("", RequestStatus::open);
    } else {
        message->messageType = MessageType::none;
    }
}

List<Ptr<GODonatorsInfo>> RequestHeroModel::getMyDonators(const std::string& requestId) {
    const Request request = playerClan()->requests.get(requestId);
    return loadDonators(request ? request->data : nullptr);
}

List<Ptr<GODonatorsInfo>> RequestHeroModel::getCompleteDonators(const std::string& requestId) {
    return loadDonators(playerClan()->requests_finalize.get(requestId));
}

// The load is started before the rows are built, but the rows take what the cache holds at once;
// users that arrive later are not filled in here.
List<Ptr<GODonatorsInfo>> RequestHeroModel::loadDonators(const Ptr<RequestData>& data) {
    List<Ptr<GODonatorsInfo>> donators;
    if (!data) {
        return donators;
    }
    _usersLibrary->getUsers(false, true, data->info.keys());
    for (const auto& [userId, cards] : data->info) {
        const auto donator = make<GODonatorsInfo>();
        donator->user = cachedUser(*_usersLibrary, userId);
        donator->heroAvatar = portraitOf(data->hero);
        donator->heroCount = cards;
        donators.push_back(donator);
    }
    // Descending by cards given: 1, 5 and 3 become 5, 3 and 1. The order of equal givers is not
    // fixed.
    donators.sort([](const auto& a, const auto& b) { return a->heroCount > b->heroCount; });
    return donators;
}

// Runs while the document still holds the old values. A request that is new has no old value to
// compare, and one being removed has no new one; both are left to onClanRequestAfter.
void RequestHeroModel::onClanRequestUpdate(const std::string&, const Json& diff) {
    const Ptr<GOClan> clan = playerClan();
    for (const auto& [key, change] : diff.members()) {
        const std::string id(MergeObject::getFieldName(key));
        const Request before = clan->requests.get(id);
        if (!isHeroRequest(before) || !change.isObject() || MergeObject::getMergeCommand(key) == MergeCommand::Remove) {
            continue;
        }
        // A change may carry only the fields that differ, so it is tried out on a copy.
        const Request after = MergeObjectUtility::mergeTo(change, ObjectUtils::deepCopy(before));
        // The id is not part of the change, and the copy needs it to find its view record.
        after->id = id;
        if (isHeroRequest(after)) {
            announceChange(before, after, change);
        }
    }
    // Must be taken before the merge, since it is what onClanRequestAfter compares the merged
    // document with.
    _pastRequests = heroRequests().map([](const Request& request) { return request->id; });
}

// A change that names the same hero again refreshes the message even when the count is equal.
void RequestHeroModel::announceChange(const Request& before, const Request& after, const Json& change) {
    const bool repeatsHero = ObjectUtils::firstByPath(change, "data.hero").toString() == before->data->hero;
    if (after->data->count != before->data->count || repeatsHero) {
        updateRequestMessage(after);
    }
    // Goes through createRequestMessage because updateRequestMessage leaves the requestStatus of
    // an existing record alone. The document still shows the request as open at this point, so its
    // record is not dropped and the messages holding it receive the closing status.
    if (before->status == RequestStatus::open && isClosed(after->status)) {
        _eventDispatcher->executeEventImmediately(GlobalEventsName::RequestRefresh, createRequestMessage(after));
    }
}

void RequestHeroModel::onClanRequestAfter() {
    // One packet may bring several changes, all of which are previewed before the first is merged.
    const List<Request> requests = heroRequests();
    const List<std::string> present = requests.map([](const Request& request) { return request->id; });
    // With past ids a and b and present ids b and c, c is announced as new and a as gone. The
    // exchange stores the present ids at once, so the same difference is not announced again.
    const List<std::string> past = std::exchange(_pastRequests, present);

    for (const Request& request : requests) {
        if (!past.contains(request->id)) {
            announceNewRequest(request);
        }
    }
    for (const std::string& id : past) {
        if (!present.contains(id)) {
            _requestMessages.erase(id);
            // A removal is told by the same event as an addition; the fail status of the
            // placeholder is what sets it apart.
            _eventDispatcher->executeEventImmediately(GlobalEventsName::RequestAdded,
                                                      placeholder(id, RequestStatus::fail));
        }
    }
    onRequestCardChange();
}

// A new request can change whether cards of its hero may be given to others, so requests for the
// same hero are refreshed, except those already marked cardOnRequest. The new record is created
// before that and announced last.
void RequestHeroModel::announceNewRequest(const Request& request) {
    const Ptr<RequestMessage> record = createRequestMessage(request);
    // If it is the player's own, he can no longer give that hero to anybody else.
    for (const Request& other : heroRequests()) {
        const Ptr<RequestMessage> shown = _requestMessages.get(other->id);
        if (other->data->hero == request->data->hero &&
            !(shown && shown->donateStatus == DonateStatus::cardOnRequest)) {
            updateRequestMessage(other);
        }
    }
    _eventDispatcher->executeEventImmediately(GlobalEventsName::RequestAdded, record);
}

void RequestHeroModel::clanStorageChange(const Json& diff) {
    // The counts are read from the merged document, because the diff may add to them.
    const Ptr<RequestLimit> limits = donationLimits();
    // Without a record of the period's limit nothing is used up.
    const bool isPeriodUsedUp = limits->all && checkAllLimit(limits->all->value);
    const Json changedCounts = ObjectUtils::getDictionaryField(diff, "requests");

    const auto isStale = [&](const Request& request) {
        // The limit of the period concerns all requests, so it is tested whether or not the diff
        // touches the counts of single requests.
        if (disagreesWithLimit(request->id, DonateStatus::alldonateLimit, isPeriodUsedUp)) {
            return true;
        }
        // A request without a count has had no card from the player in this period, so its own
        // limit cannot be reached.
        const int* given = limits->requests.find(request->id);
        const bool isRequestUsedUp = given && checkRarityLimit(*given, request->data->hero);
        // An emptied map counts too: it frees every request that its counts had stopped.
        return changedCounts.isObject() &&
               disagreesWithLimit(request->id, DonateStatus::raritydonateLimit, isRequestUsedUp);
    };
    // A request stale under both limits is refreshed once: a second refresh would tell the chat nothing new.
    for (const Request& request : heroRequests().filter(isRunning).filter(isStale)) {
        updateRequestMessage(request);
    }
}

// Tells whether a view record contradicts a limit. With the limit reached, a record still marked
// possible is stale; with it not reached, one still marked with limitStatus is stale. Other
// statuses, such as cardOnRequest, do not depend on the limit and are left alone. A request
// without a record counts as stale, so that it gets one.
bool RequestHeroModel::disagreesWithLimit(const std::string& requestId, DonateStatus limitStatus,
                                          bool isReached) const {
    const Ptr<RequestMessage> record = _requestMessages.get(requestId);
    return !record || record->donateStatus == (isReached ? DonateStatus::possible : limitStatus);
}

// Reads the merged document and not the diff, so listeners must accept hearing the same id more
// than once.
void RequestHeroModel::requestFinalize() {
    for (const std::string& id : playerClan()->requests_finalize.keys()) {
        onRequestCompleted(id);
    }
}

// Drops outdated records first, then adds one if the id has none. An existing record is refilled
// rather than replaced, because chat messages may hold a pointer to it.
Ptr<RequestMessage> RequestHeroModel::createRequestMessage(const Request& request) {
    setActualRequestList();
    _requestMessages.tryAdd(request->id, make<RequestMessage>());

    const Ptr<RequestMessage> record = _requestMessages.at(request->id);
    record->id = request->id;
    record->avatar = portraitOf(request->data->hero);
    record->goal = request->data->goal;
    record->requestStatus = request->status;
    record->isPlayerRequest = request->userId() == _playerState->id();
    updateDonateStatus(*request, *record);
    return record;
}

// Refreshes the part that depends on donations and limits; the hero, the goal and the request's
// status are set by createRequestMessage.
void RequestHeroModel::updateDonateStatus(const GOClanRequestInfo& request, RequestMessage& record) const {
    const Donation donation = checkDonateCardPossible(request.id, request.data->hero);
    record.count = request.data->count;
    record.donateStatus = donation.status;
    record.cardsHave = donation.freeCard;
    record.limitCount = donation.limit;
    // The old value is the fallback: when the player has no entry among the givers, ownDonate
    // stays as it was.
    record.ownDonate = request.data->info.get(_playerState->id(), record.ownDonate);

    const Ptr<AllRequestLimit> period = donationLimits()->all;
    // Without a period limitTime becomes empty and donateLimitTimeEnd is left untouched, so
    // limitTime tells whether an end applies.
    record.limitTime = period ? period->expired_at : "";
    if (!record.limitTime.empty()) {
        record.donateLimitTimeEnd = ClanGOHelper::toTimestamp(record.limitTime);
    }
}

// An existing record gets its donation part renewed, and a missing one is built in full. The chat
// is told in both cases.
void RequestHeroModel::updateRequestMessage(const Request& request) {
    Ptr<RequestMessage> record = _requestMessages.get(request->id);
    if (record) {
        updateDonateStatus(*request, *record);
    } else {
        record = createRequestMessage(request);
    }
    _eventDispatcher->executeEventImmediately(GlobalEventsName::RequestRefresh, record);
}

// Keeps the map to open hero requests: a record goes when its request has closed, has left the
// document or has lost its data.
void RequestHeroModel::setActualRequestList() {
    const Ptr<GOClan> clan = playerClan();
    for (const std::string& id : _requestMessages.keys()) {
        if (!isRunning(clan->requests.get(id))) {
            _requestMessages.erase(id);
        }
    }
}

} // namespace tw
