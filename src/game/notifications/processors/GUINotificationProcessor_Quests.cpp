/*
 * Drives the quest badges, the two shop badges that depend on quests, and the toasts for quest
 * progress. A change of the current quests is seen three times: before the merge to note which
 * quests are arriving, after it to set badges, and after it again to toast progress. The list of
 * arriving quests links the first two steps. A change of the completed quests instead clears
 * badges whose quest is no longer current.
 */
#include "game/notifications/processors/GUINotificationProcessor_Quests.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/quest/windows/QuestItemStatic.h"

namespace tw {
namespace {

using enum NotificationType;
using Ids = IGUINotificationAggregator::Ids;

constexpr char kFreeBoosterQuest[] = "quest_free_booster";
constexpr char kFreeBoosterId[] = "booster_01";
constexpr char kCashbackQuest[] = "quest_cashback";
constexpr char kCashbackId[] = "buff_stash";
constexpr const char* kCashbackStashes[] = {"buff_stash_gold", "buff_stash_premium"};

// A true result also proves that the wrapper and its template exist, and callers rely on that
// before they read either.
bool isShown(const Ptr<QuestWrapper>& quest) {
    return quest && quest->template_ && quest->template_->hasTag(QuestTags::interface_show);
}

} // namespace

GUINotificationProcessor_Quests::GUINotificationProcessor_Quests(Ptr<IGUINotificationAggregator> aggregator,
                                                                 Ptr<ILog> log, Ptr<IServer> server,
                                                                 Ptr<IPlayerState> playerState,
                                                                 Ptr<IQuestsModel> questsModel,
                                                                 Ptr<IQuestLibrary> questLibrary)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _questsModel(std::move(questsModel)),
      _questLibrary(std::move(questLibrary)) {
    stateChangeTrack(QuestsCurrentPath, bindWeak(this, &GUINotificationProcessor_Quests::noteArrivingQuests),
                     bindWeak(this, &GUINotificationProcessor_Quests::onCurrentQuestsChanged));
    stateChangeTrack(QuestsCurrentPath, bindWeak(this, &GUINotificationProcessor_Quests::onCurrentQuestsChangedNotif));
    // The empty change is not an object, so this sets the shop badges and marks no quest as new at
    // the start.
    onCurrentQuestsChanged({}, Json());
    stateChangeTrack(QuestsCompletedPath, bindWeak(this, &GUINotificationProcessor_Quests::onCompletedQuestsChange));
}

// Before the merge, the document still tells which quests of the change are not current yet.
void GUINotificationProcessor_Quests::noteArrivingQuests(const std::string&, const Json& change) {
    const Ptr<GOPlayer> player = _playerState->state();
    // Cleared first, so that arrivals noted for an earlier change cannot be badged with this one.
    _arriving.clear();
    for (const std::string& questId : changedKeys(change)) {
        // Without a quest record, all quests named by the change count as arriving.
        if (!player->quests || !player->quests->current.contains(questId)) {
            _arriving.push_back(questId);
        }
    }
}

void GUINotificationProcessor_Quests::onCurrentQuestsChanged(const std::string&, const Json& change) {
    updateShopBadges();
    if (change.isObject()) {
        badgeNewQuests();
    }
}

void GUINotificationProcessor_Quests::updateShopBadges() {
    const Ptr<GOPlayer> player = _playerState->state();
    const Ptr<GOPlayerQuest> freeBooster = player->quests ? player->quests->current.get(kFreeBoosterQuest) : nullptr;
    const bool boosterFree = freeBooster && freeBooster->status == QuestStatus::finished;
    // The call is made in both cases, with an empty list when the booster is not free, so that the
    // aggregator hears of the end as well.
    _guiNotificationAggregator->notificationsForType(ShopFreeBooster, boosterFree ? Ids{kFreeBoosterId} : Ids());

    const bool cashbackQuest = player->quests && player->quests->current.contains(kCashbackQuest);
    // Either stash is enough, but the badge also needs the cashback quest to be current.
    const bool cashbackStash = player->stash && std::ranges::any_of(kCashbackStashes, [&](const char* stash) {
                                   return player->stash->by_name.contains(stash);
                               });
    _guiNotificationAggregator->notificationsForType(ShopCashBack,
                                                     cashbackQuest && cashbackStash ? Ids{kCashbackId} : Ids());
}

// The library is asked first, and an id it lacks gives null, so callers must test the result.
Ptr<QuestWrapper> GUINotificationProcessor_Quests::wrapKnown(const std::string& questId) const {
    return _questLibrary->containQuest(questId) ? _questsModel->wrapQuest(questId) : nullptr;
}

/// A quest is new as it arrives, and no later change of its record makes it new again: else the mark of a quest that
/// the player has not looked at yet comes back at each step it makes, even once it is done. A quest that arrives done
/// is there to be claimed, and one that the change removes is no longer current, so neither is new.
void GUINotificationProcessor_Quests::badgeNewQuests() {
    const Ptr<GOPlayer> player = _playerState->state();
    Ids added;
    for (const std::string& questId : _arriving) {
        const bool current = player->quests && player->quests->current.contains(questId);
        const Ptr<QuestWrapper> quest = wrapKnown(questId);
        // isShown stands ahead of the calls on the quest because it rejects null.
        if (current && isShown(quest) && quest->type() == QuestType::SimpleQuest && !quest->isFinished() &&
            !quest->isComplete() && !added.contains(questId)) {
            added.push_back(questId);
        }
    }
    _arriving.clear();
    _guiNotificationAggregator->notificationsForTypeAdd(QuestNew, added);
}

void GUINotificationProcessor_Quests::onCurrentQuestsChangedNotif(const std::string&, const Json& change) {
    // The lock silences toasts alone; the badges are updated by the other callback, which does not
    // look at the flag.
    if (GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::quests_lock)) {
        return;
    }
    for (const std::string& questId : changedKeys(change)) {
        toastProgress(questId);
    }
}

// Passes over quests that are complete, hidden or tagged as daily progress, then decides by the
// counter whether there is progress worth a toast.
void GUINotificationProcessor_Quests::toastProgress(const std::string& questId) {
    const Ptr<QuestWrapper> quest = wrapKnown(questId);
    if (!quest || quest->isComplete() || !isShown(quest) ||
        quest->template_->hasTag(QuestTags::daily_quests_progress)) {
        return;
    }
    const bool achievement = quest->template_->hasTag(QuestTags::achievement);
    // An achievement is announced when it is finished, not at the steps on the way.
    if (achievement && !quest->isFinished()) {
        return;
    }
    // Filled in by getPlayerCounter, so it must not be read before that call.
    int total = 0;
    const int counter = QuestItemStatic::getPlayerCounter(*_playerState->state(), *quest, total);
    // A counted quest needs a first step: 0 of 5 is quiet and 2 of 5 is toasted. A quest with a
    // total of 1 or less has no steps to show and is toasted once it is finished.
    if ((counter == 0 && total > 1) || (total <= 1 && !quest->isFinished())) {
        return;
    }
    NotificationQueueItemData item{.type = achievement ? NotificationQueueItemData::Type::Achievement
                                                       : NotificationQueueItemData::Type::Quest,
                                   .id = questId};
    // Counts are set for quests with several steps; a single-step quest keeps the item's defaults.
    if (total > 1) {
        item.doneCount = counter;
        item.count = total;
    }
    _guiNotificationAggregator->enqueue(item);
}

/// The daily reward badge is refreshed too, so that no holder keeps showing a reward already taken.
void GUINotificationProcessor_Quests::onCompletedQuestsChange(const std::string&, const Json&) {
    const Ptr<GOPlayer> player = _playerState->state();
    // Without a quest record this list is empty, which makes the badges of all three types
    // obsolete.
    const Ids current = player->quests ? player->quests->current.keys() : Ids();
    for (const NotificationType type : {DailyRewardClaim, QuestFinished, AchievementFinished}) {
        _guiNotificationAggregator->removeObsolete(current, _guiNotificationAggregator->notificationsForType(type));
    }
    // A second loop, so that whoever is told of one type finds the obsolete badges of all three
    // already removed.
    for (const NotificationType type : {DailyRewardClaim, QuestFinished, AchievementFinished}) {
        _guiNotificationAggregator->notifyUpdated(type);
    }
}

} // namespace tw
