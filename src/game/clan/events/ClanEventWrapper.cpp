/*
 * Joins an event's catalogue template with the clan's own record of it, and computes from the two
 * the event's state, stage, rewards and contributions. The constructor picks both once, and the
 * stage methods work from that record, while state() searches the clan's records again at each
 * call. A stage is found by comparing the record's value with the goals in the table, and the
 * reward methods then read other cells of the same rows. Whatever reads the table needs
 * eventTemplate to be set and the table to have at least one row.
 */
#include "game/clan/events/ClanEventWrapper.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

using ClanGOHelper::playerClan;

TW_ENUM_VALUES(ClanEventWrapper::ClanEventState, available, activated, not_available, finished, cooldown);

namespace {

// The cells of a stage's row.
constexpr int kGoal = 0;
constexpr int kStageReward = 2;
constexpr int kOverallReward = 3;

// An empty ident gives no template without asking the library.
Ptr<ClanEventTemplate> templateOf(const std::string& ident) {
    return ident.empty() ? nullptr : service<ISimpleLibrary<ClanEventTemplate>>()->itemById(ident);
}

/// The key and the record of the first one of that event; no record when there is none.
std::pair<std::string, Ptr<GOClanEvent>> findRecord(const StringMap<Ptr<GOClanEvent>>& records,
                                                    const std::string& ident) {
    // The maps are not keyed by the event's ident, so the records have to be searched.
    for (const auto& entry : records) {
        if (entry.second && entry.second->ident == ident) {
            return entry;
        }
    }
    return {};
}

// An event that names no region counts as opened; one that names a region stays closed while the
// player has no region record.
bool isRegionOpened(const std::string& region) {
    const Ptr<RegionStates> regions = service<IPlayerState>()->state()->regions;
    return region.empty() || (regions && regions->opened.contains(region));
}

// Rounds down, so the shares may add up to less than the reward: 100 among 3 members gives 33
// each. With no members the share is 0 rather than a division by zero.
int shareOf(int reward, int members) {
    return members > 0 ? truncateToInt(static_cast<float>(reward) / static_cast<float>(members)) : 0;
}

std::string ownId() {
    return service<IPlayerState>()->id();
}

} // namespace

// The template is looked up by the member, since the argument has been moved from by then. This
// relies on ident being declared before eventTemplate in the class, because members are
// initialised in that order.
ClanEventWrapper::ClanEventWrapper(std::string eventIdent)
    : ident(std::move(eventIdent)), eventTemplate(templateOf(ident)) {
    isClanEvent = eventTemplate && ClanGOHelper::isPlayerInClan();
    if (isClanEvent) {
        getEventData();
    }
}

// A finished record wins over a running one of the same event. Its id comes from the record
// itself, while a running event's id is the key it is stored under. With neither, eventData
// becomes a blank record and id stays empty, so the getters give the values of an event not yet
// begun.
void ClanEventWrapper::getEventData() {
    if (const Ptr<GOClanEvent> finished = findRecord(playerClan()->events_finished, ident).second) {
        eventData = finished;
        id = finished->id;
        return;
    }
    const auto [key, running] = findRecord(playerClan()->events, ident);
    eventData = running ? running : make<GOClanEvent>();
    id = key;
}

// Finished records are put first in the list, which is what gives them precedence. A record whose
// ident is not in the catalogue has no type to compare and is passed over.
Ptr<ClanEventWrapper> ClanEventWrapper::getClanEventByType(ClanEventType type) {
    List<Ptr<GOClanEvent>> records = playerClan()->events_finished.values();
    records.append(playerClan()->events.values());
    const Ptr<GOClanEvent> found = records.find([&](const Ptr<GOClanEvent>& record) {
        const Ptr<ClanEventTemplate> candidate = record ? templateOf(record->ident) : nullptr;
        return candidate && candidate->type == type;
    });
    return found ? make<ClanEventWrapper>(found->ident) : nullptr;
}

// The order of the tests matters: isClanEvent guards the use of the template, and a finished
// record hides a running one. An event without any record is free to be started.
ClanEventWrapper::ClanEventState ClanEventWrapper::state() const {
    if (!isClanEvent || !isRegionOpened(eventTemplate->region)) {
        return ClanEventState::not_available;
    }
    if (findRecord(playerClan()->events_finished, ident).second) {
        return ClanEventState::finished;
    }
    if (const Ptr<GOClanEvent> running = findRecord(playerClan()->events, ident).second) {
        return running->status == ClanEventStatus::cooldown ? ClanEventState::cooldown : ClanEventState::activated;
    }
    return ClanEventState::available;
}

const ClanEventRanges& ClanEventWrapper::ranges() const {
    return eventTemplate->getCurrentRanges(service<ILeagueModel>()->myLeague());
}

// Searches from the last row down for the highest goal already reached. With goals 0, 100 and 300
// and a value of 150, row 2 fails and row 1 is returned. Row 0 is never compared: it is the answer
// when no later goal is reached. The search depends on the goals ascending.
int ClanEventWrapper::getStageId() const {
    const ClanEventRanges& rows = ranges();
    const int value = eventData ? eventData->value : 0;
    for (int stage = rows.count() - 1; stage > 0; --stage) {
        if (rows[stage][kGoal].asInt() <= value) {
            return stage;
        }
    }
    return 0;
}

// Capped at the last row: with 3 rows, stage 1 gives 2 and stage 2 gives 2 again.
int ClanEventWrapper::getNextStageId() const {
    return std::min(getStageId() + 1, ranges().count() - 1);
}

int ClanEventWrapper::getStageGoal() const {
    return ranges()[getNextStageId()][kGoal].asInt();
}

int ClanEventWrapper::getStageReward() const {
    return ranges()[getStageId()][kStageReward].asInt();
}

int ClanEventWrapper::getNextStageReward() const {
    return ranges()[getNextStageId()][kStageReward].asInt();
}

int ClanEventWrapper::getStageRewardOverall() const {
    return ranges()[getStageId()][kOverallReward].asInt();
}

int ClanEventWrapper::getNextStageRewardOverall() const {
    return ranges()[getNextStageId()][kOverallReward].asInt();
}

int ClanEventWrapper::getNextShareReward() const {
    return isClanEvent ? shareOf(getNextStageReward(), playerClan()->members.count()) : 0;
}

// Divides by the number of entries in the event's data, not by the size of the clan as
// getNextShareReward does.
int ClanEventWrapper::getPlayerCLanPartReward() const {
    return eventData ? shareOf(getStageReward(), eventData->data.count()) : 0;
}

bool ClanEventWrapper::hasSharedReward() const {
    return eventData && eventData->rewards && !RecompenseHelperInfo::getInfo(eventData->rewards->shared).isEmpty;
}

int ClanEventWrapper::sharedClanPoints() const {
    return hasSharedReward() ? eventData->rewards->shared->clan_points : 0;
}

// Gives a blank record for a user without an entry, so callers can read its fields without a test.
Ptr<ClanEventUserData> ClanEventWrapper::contributionOf(const std::string& userId) const {
    const Ptr<ClanEventUserData> contribution = eventData ? eventData->data.get(userId) : nullptr;
    return contribution ? contribution : make<ClanEventUserData>();
}

// Rounds up: 50 of 200 points with a reward of 30 is 7.5, which gives 8. The parts of all members
// may therefore add up to more than the reward. A value of 0 returns early because it is the
// divisor.
int ClanEventWrapper::getAdditionalReward(const std::string& userId, float reward) const {
    if (!eventData || eventData->value == 0) {
        return 0;
    }
    const float ratio = static_cast<float>(contributionOf(userId)->diff) / static_cast<float>(eventData->value);
    return ceilToInt(ratio * reward);
}

// The test also protects the table lookup: eventData is set only when the template exists.
int ClanEventWrapper::getAdditionalReward(const std::string& userId) const {
    return eventData ? getAdditionalReward(userId, static_cast<float>(getStageRewardOverall())) : 0;
}

int ClanEventWrapper::getMyAdditionalReward() const {
    return getAdditionalReward(ownId());
}

int ClanEventWrapper::getNextAdditionalReward(const std::string& userId) const {
    return eventData ? getAdditionalReward(userId, static_cast<float>(getNextStageRewardOverall())) : 0;
}

int ClanEventWrapper::getMyNextAdditionalReward() const {
    return getNextAdditionalReward(ownId());
}

int ClanEventWrapper::getPlayerValue() const {
    return contributionOf(ownId())->diff;
}

int ClanEventWrapper::getPlayerAttack() const {
    return contributionOf(ownId())->count;
}

std::int64_t ClanEventWrapper::getRemainDuration() const {
    return eventData && !eventData->ended_at.empty() ? ClanGOHelper::secondsUntil(eventData->ended_at) : 0;
}

std::int64_t ClanEventWrapper::getDuration() const {
    if (!eventData || eventData->started_at.empty() || eventData->ended_at.empty()) {
        return 0;
    }
    return ClanGOHelper::secondsBetween(eventData->started_at, eventData->ended_at);
}

// Here set is a count, not an index: with points 10, 20 and 30, a set of 2 gives 30 and a set of 0
// gives 0. It must not exceed the number of stages.
int ClanEventWrapper::getProgressPointsBySet(int set) const {
    int points = 0;
    for (int stage = 0; stage < set; ++stage) {
        points += eventTemplate->stages[stage]->progress_points;
    }
    return points;
}

} // namespace tw
