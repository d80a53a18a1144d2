/*
 * Works out which subscriptions can be claimed in the shop and which free-booster quests are
 * finished, and passes both on as badges, with a toast for newly claimable subscriptions. The
 * constructor first collects two fixed lists, the quest ids and the pack ids, and the handlers
 * then filter the player's state against them. For subscriptions, a snapshot taken before the
 * merge is compared with the state after it.
 */
#include "game/notifications/processors/GUINotificationProcessor_Subscription.h"

#include "base/Format.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/store/Booster.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/store/catalogue/Pack.h"

namespace tw {
namespace {

constexpr char kSubscriptionCategory[] = "prem_subscription";
/// The shop's list whose cards claim a subscription's rewards.
constexpr char kClaimingCategory[] = "premium";

} // namespace

// The two lists are filled once here and not refreshed later. They must be complete before the
// handlers are called directly below, since both handlers filter by them.
GUINotificationProcessor_Subscription::GUINotificationProcessor_Subscription(Ptr<IGUINotificationAggregator> aggregator,
                                                                             Ptr<ILog> log, Ptr<IServer> server,
                                                                             Ptr<IPlayerState> playerState,
                                                                             Ptr<IQuestsModel> questsModel)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _questsModel(std::move(questsModel)) {
    const Ptr<ISimpleLibrary<Booster>> boosters = service<ISimpleLibrary<Booster>>();
    for (const std::string& id : boosters->keys()) {
        const Ptr<Booster> booster = boosters->itemById(id);
        // Boosters outside the subscription category, or without a quest that gives them free, add
        // nothing to the list.
        if (booster && booster->client && booster->client->category == kSubscriptionCategory &&
            !booster->quest_for_free.empty()) {
            _freeQuests.push_back(booster->quest_for_free);
        }
    }
    // If no packs can be read from disk, the list stays empty, claimable() finds nothing, and
    // neither badge nor toast follows for subscriptions.
    if (const Ptr<Packs> packs = service<ISimpleDiskStorage>()->readObject<Packs>(Packs::FilePath)) {
        for (const auto& [id, pack] : packs->objects) {
            if (pack && pack->is_subscription && pack->client && pack->client->category == kClaimingCategory) {
                _claimingPacks.push_back(id);
            }
        }
    }
    using Self = GUINotificationProcessor_Subscription;
    stateChangeTrack(SubscriptionCurrentPath, bindWeak(this, &Self::onSubscriptionChangedBefore),
                     bindWeak(this, &Self::onSubscriptionChangedAfter));
    onSubscriptionChangedAfter();
    stateChangeTrack(QuestsCurrentPath, bindWeak(this, &Self::onQuestsChanged));
    onQuestsChanged();
}

List<std::string> GUINotificationProcessor_Subscription::claimable() const {
    List<std::string> ids;
    if (const Ptr<GOSubscriptions>& subscriptions = _playerState->state()->subscriptions) {
        for (const auto& [id, subscription] : subscriptions->active) {
            // The pack id is joined from the subscription and its option, so id "a" with option
            // "b" is looked up as "a_b". The same subscription under an option sold elsewhere is
            // left out.
            if (subscription && subscription->isClaimable() &&
                _claimingPacks.contains(format("{0}_{1}", id, subscription->option))) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

void GUINotificationProcessor_Subscription::onSubscriptionChangedBefore() {
    // Taken ahead of the merge, so that the handler after it can tell a newly claimable
    // subscription from one that was already waiting.
    activeSubscriptions = claimable();
}

/// At the start every claimable subscription is news, since nothing was claimable before.
void GUINotificationProcessor_Subscription::onSubscriptionChangedAfter() {
    const List<std::string> now = claimable();
    // The badge gets the full list, the toast only the difference: with {a} before and {a, b}
    // after, the badge covers both and b alone is toasted.
    _guiNotificationAggregator->notificationsForType(NotificationType::ShopSubscription, now);
    for (const std::string& id : now) {
        if (!activeSubscriptions.contains(id)) {
            toast(NotificationQueueItemData::Type::ShopSubscription, id);
        }
    }
}

void GUINotificationProcessor_Subscription::onQuestsChanged() {
    List<std::string> finished;
    for (const std::string& questId : _freeQuests) {
        const Ptr<QuestWrapper> quest = _questsModel->wrapQuest(questId);
        // A quest counts while its goal is reached but it is not yet complete. The wrapper and the
        // quest inside it are both checked, as either may be missing.
        if (quest && quest->quest && !quest->isComplete() && quest->isFinished()) {
            finished.push_back(questId);
        }
    }
    // The full list is handed over each time, even when it is empty, rather than just what has
    // changed.
    _guiNotificationAggregator->notificationsForType(NotificationType::RankSubscriptionReward, finished);
}

} // namespace tw
