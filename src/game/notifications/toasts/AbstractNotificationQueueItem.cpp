/*
 * Holds what the toasts share: the choice of a text state, the choice of the completed mark and
 * the report that a toast is gone. Both choices first check the type against a bound taken from
 * the enum, and log and fall back when it lies outside.
 */
#include "game/notifications/toasts/AbstractNotificationQueueItem.h"

#include "base/Fields.h"
#include "game/core/log/ILog.h"

namespace tw {

TW_TABLE(AbstractNotificationQueueItem) {}

namespace {

using Type = NotificationQueueItemData::Type;
using enum NotificationQueueItemData::Type;

// Both bounds rest on the order of the enum. A type declared after kLast is refused as unknown
// until the bound is moved.
constexpr Type kLastGeneral = MercenaryFinish;
constexpr Type kLast = AutobotHasNoActivities;

/// The general toasts that announce something the player can now collect or has completed.
constexpr Type kClaimable[] = {Quest,
                               Achievement,
                               PvPBuildingReward,
                               TournamentFinished,
                               HeroTaskFinished,
                               ClanEventFinished,
                               ClanBossFinished,
                               ShopSubscription};

void logUnknown(Type type, const char* logTag) {
    service<ILog>()->LogErrorFormat(logTag, "unknown _type {0}", static_cast<int>(type));
}

// An enum variable can hold a number that names no enumerator, so both ends are checked: -1 fails
// the first test, one past the last fails the second.
bool inRange(Type type, Type last) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(last);
}

} // namespace

std::optional<std::string> AbstractNotificationQueueItem::typeToState(Type type, const char* logTag) {
    if (!inRange(type, kLast)) {
        logUnknown(type, logTag);
        return std::nullopt;
    }
    switch (type) {
    case Quest:
    case Achievement:
        return "quest";
    case AutobotBattleCompleteWin:
        return "autobot_battle_win";
    case AutobotBattleCompleteDefeated:
        return "autobot_battle_defeated";
    case AutobotHasNoHeroes:
    case AutobotHasNoStamina:
    case AutobotHasNoActivities:
        return "autobot_status_change";
    default:
        // The enumerator's own name becomes the state here, so renaming one also changes the state
        // that is looked up.
        return std::string(enumName(type));
    }
}

// The bound is narrower than in typeToState: a type between kLastGeneral and kLast has a text
// state, yet here it is logged and gives false.
bool AbstractNotificationQueueItem::claimable(Type type, const char* logTag) {
    if (!inRange(type, kLastGeneral)) {
        logUnknown(type, logTag);
        return false;
    }
    return std::find(std::begin(kClaimable), std::end(kClaimable), type) != std::end(kClaimable);
}

void AbstractNotificationQueueItem::whenDestroyed() {
    // Fired before the base class does its part, so listeners get the toast ahead of that
    // teardown.
    onDestroyed(Ref<AbstractNotificationQueueItem>(this));
    GUIView::whenDestroyed();
}

} // namespace tw
