#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Record.h"

#include <optional>
#include <string>

namespace tw {

/// Describes one toast.
struct NotificationQueueItemData {
    enum class Type {
        Quest,
        Achievement,
        PvPBuildingReward,
        PvPBuildingLost,
        TournamentFinished,
        TournamentPlaceDown,
        HeroTaskFinished,
        DailyRewardBuy,
        ClanInviteReceive,
        ClanRequestAccepted,
        ClanJoinRequest,
        ClanEventFinished,
        ClanStoreRefresh,
        ClanBossStarted,
        ClanBossFinished,
        ClanStashAvailable,
        ClanAttackAvailable,
        ClanPrepareStarted,
        ClanAttackStarted,
        ClanAttackFinished,
        ClanUnderAttack,
        TechTreeBuffUpdated,
        PrivateMessage,
        ShopSubscription,
        TreashureHuntStart,
        TreashureHuntFinish,
        FactionEventStart,
        FactionEventFinish,
        FactionEventGoalDone,
        FactionEventMilestoneDone,
        CouplingStart,
        CouplingTaskEnd,
        CouplingFinish,
        MercenaryStart,
        MercenaryFinish,
        AutobotBattleCompleteWin,
        AutobotBattleCompleteDefeated,
        AutobotHasNoHeroes,
        AutobotHasNoStamina,
        AutobotHasNoActivities,
    };

    Type type = Type::Quest;
    /// The subject: a quest, a user, a faction. Toasts without one never count as duplicates.
    std::optional<std::string> id = {};
    /// A quest's progress; both are set or neither.
    std::optional<int> doneCount = {};
    std::optional<int> count = {};
    /// For a toast that asks the player to do something: whether it is still to be done. The queue asks as the toast's
    /// turn comes and drops it once the player has done it meanwhile (or once its owner has gone). Toasts that only
    /// tell leave it unset, and always show.
    Delegate<bool()> stillDue = {};
};
TW_ENUM(NotificationQueueItemData::Type);

/// The store adds to the back; a waiter takes the front once its toast has been shown.
using NotificationQueue = SharedList<NotificationQueueItemData>;

} // namespace tw
