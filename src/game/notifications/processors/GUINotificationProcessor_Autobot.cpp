#include "game/notifications/processors/GUINotificationProcessor_Autobot.h"

#include "base/Text.h"
#include "game/battle/entry/bot/IAutoBotLogModel.h"
#include "game/core/log/ILog.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

using ToastType = NotificationQueueItemData::Type;

constexpr char kDisabledId[] = "AutoBotDisabled";

/// The stops for want of something: stamina, heroes or anything to do.
bool NeedNotifyAboutStatus(AutoBotStatus status) {
    return status == AutoBotStatus::stamina_lose || status == AutoBotStatus::need_more_heroes ||
           status == AutoBotStatus::no_activities;
}

/// A battle not claimed yet that ended after the last one told.
bool NeedNotifyAboutLog(const GOAutoBotLogEvent& entry, std::int64_t lastUpdated) {
    return entry.type == GOAutoBotLogType::battle && !entry.is_claimed && entry.created_at > lastUpdated;
}

} // namespace

GUINotificationProcessor_Autobot::GUINotificationProcessor_Autobot(Ptr<IGUINotificationAggregator> aggregator,
                                                                   Ptr<IAutoBotModel> autobotModel,
                                                                   Ptr<IServerTime> serverTime,
                                                                   Ptr<IAutoBotLogModel> autoBotLogModel, Ptr<ILog> log,
                                                                   Ptr<IServer> server)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _autobotModel(std::move(autobotModel)),
      _autoBotLogModel(std::move(autoBotLogModel)),
      _lastUpdated(serverTime->nowTimestamp()) {
    onBotUpdate();
    stateChangeTrack(AutoBotPath, bindWeak(this, &GUINotificationProcessor_Autobot::onBotUpdate));
}

void GUINotificationProcessor_Autobot::onBotUpdate() {
    const bool on = _autobotModel->isAutoBotActiveAndEnabled();
    const bool disabled = _autobotModel->isAutoBotEnabled() && !on;
    _guiNotificationAggregator->notificationsForType(NotificationType::AutoBotDisabled,
                                                     disabled ? IGUINotificationAggregator::Ids{kDisabledId}
                                                              : IGUINotificationAggregator::Ids());
    if (!on) {
        _toldStop.reset();
        return;
    }
    toastStatus();
    toastBattles();
}

// A stop is told once, until the player switches the bot off and on or it stops for another reason: a bot whose tired
// heroes rest enough for one more fight stops again after it, and the same news at each such turn only covers the
// screen. The fights between are told on their own.
void GUINotificationProcessor_Autobot::toastStatus() {
    const AutoBotStatus status = _autobotModel->botStatus();
    if (_lastAutoBotStatus == status) {
        return;
    }
    if (NeedNotifyAboutStatus(status) && _toldStop != status) {
        _guiNotificationAggregator->enqueueAutobot(
            {.type = GetNotificationTypeByStatus(status), .id = text::toLower(enumName(status))});
        _toldStop = status;
    }
    _lastAutoBotStatus = status;
}

/// Each battle is announced once, and none that ended before this run of the game.
void GUINotificationProcessor_Autobot::toastBattles() {
    const std::int64_t lastUpdated = _lastUpdated;
    // The log comes newest first.
    for (const Ptr<AutoBotLogInfoWrapper>& entry : _autoBotLogModel->getData()) {
        if (!NeedNotifyAboutLog(*entry->info, lastUpdated)) {
            continue;
        }
        _guiNotificationAggregator->enqueueAutobot({.type = entry->info->result
                                                                ? ToastType::AutobotBattleCompleteWin
                                                                : ToastType::AutobotBattleCompleteDefeated});
        _lastUpdated = std::max(_lastUpdated, entry->info->created_at);
    }
}

ToastType GUINotificationProcessor_Autobot::GetNotificationTypeByStatus(AutoBotStatus status) const {
    switch (status) {
    case AutoBotStatus::stamina_lose:
        return ToastType::AutobotHasNoStamina;
    case AutoBotStatus::need_more_heroes:
        return ToastType::AutobotHasNoHeroes;
    case AutoBotStatus::no_activities:
        return ToastType::AutobotHasNoActivities;
    default:
        _log->LogErrorFormat(LogTag, "missing notification_type fot status {0}", status);
        return ToastType::AutobotHasNoActivities;
    }
}

} // namespace tw
