/*
 * Turns the type of a tapped toast into a link to the window about its subject, and opens that
 * link. `open` asks `target` first and passes on what it finds, so a type without a link makes the
 * tap do nothing. The toast's id matters for private messages only, where it becomes part of the
 * link.
 */
#include "game/notifications/toasts/NotificationQueueActions.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/notifications/toasts/NotificationQueueItem.h"

namespace tw {

std::optional<EntryLink> NotificationQueueActions::target(NotificationQueueItemData::Type type, const std::string& id) {
    using enum NotificationQueueItemData::Type;
    switch (type) {
    case Quest:
        return EntryLink{"quests"};
    case Achievement:
        return EntryLink{"achievements"};
    case PvPBuildingReward:
    case PvPBuildingLost:
        return EntryLink{"sites"};
    case TournamentFinished:
    case TournamentPlaceDown:
        return EntryLink{"tournament"};
    case HeroTaskFinished:
        return EntryLink{"hero_tasks"};
    case DailyRewardBuy:
        return EntryLink{"daily_rewards"};
    case ClanEventFinished:
        return EntryLink{"clan_quests"};
    case ClanStoreRefresh:
        return EntryLink{"clan_shop"};
    case ClanBossStarted:
    case ClanBossFinished:
        return EntryLink{"clan_boss"};
    case ClanStashAvailable:
        return EntryLink{"clan_stash"};
    case ClanJoinRequest:
        // The requests wait in the clan window.
        return EntryLink{"clan"};
    case ClanAttackAvailable:
    case ClanAttackFinished:
        return EntryLink{"league"};
    case ClanAttackStarted:
        return EntryLink{"sea_battle"};
    case TechTreeBuffUpdated:
        return EntryLink{"ship"};
    case PrivateMessage:
        return EntryLink{"chat", {.id = id}};
    case ShopSubscription:
        return EntryLink{"shop", {.tab = "prem_subscription"}};
    case TreashureHuntStart:
        return EntryLink{"treasure_hunt"};
    case FactionEventStart:
    case FactionEventGoalDone:
    case FactionEventMilestoneDone:
        return EntryLink{"faction_event"};
    case CouplingStart:
    case CouplingTaskEnd:
        return EntryLink{"pair_event"};
    case MercenaryStart:
        // Here the start and the finish of one event part ways: the start opens the "market" tab,
        // while `MercenaryFinish` is among the types below that open nothing.
        return EntryLink{"mercenary", {.tab = "market"}};
    // These types are listed although they lead nowhere, so that they don't reach the default
    // branch and get logged as unknown.
    case ClanInviteReceive:
    case ClanRequestAccepted:
    case ClanPrepareStarted:
    case ClanUnderAttack:
    case TreashureHuntFinish:
    case FactionEventFinish:
    case CouplingFinish:
    case MercenaryFinish:
        return std::nullopt;
    // A type with no case above is logged with its number and then treated like a toast that only
    // informs. A new type needs a case here and another in `NotificationQueueItem::iconOf`.
    default:
        service<ILog>()->LogErrorFormat(NotificationQueueItem::LogTag, "unknown _type {0}", static_cast<int>(type));
        return std::nullopt;
    }
}

void NotificationQueueActions::open(NotificationQueueItemData::Type type, const std::string& id) {
    if (const std::optional<EntryLink> found = target(type, id)) {
        service<IFeatureEntries>()->open(*found);
    }
}

} // namespace tw
