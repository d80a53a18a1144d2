#include "game/notifications/processors/GUINotificationProcessor_Autobot.h"

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

using ToastType = NotificationQueueItemData::Type;

constexpr char kDisabledId[] = "AutoBotDisabled";

bool needNotifyAboutStatus(AutoBotStatus status) {
    return status == AutoBotStatus::stamina_lose || status == AutoBotStatus::need_more_heroes ||
           status == AutoBotStatus::no_activities;
}

} // namespace

GUINotificationProcessor_Autobot::GUINotificationProcessor_Autobot(Ptr<IGUINotificationAggregator> aggregator,
                                                                   Ptr<IAutoBotModel> autobotModel,
                                                                   Ptr<IServerTime> serverTime,
                                                                   Ptr<IPlayerState> playerState, Ptr<ILog> log,
                                                                   Ptr<IServer> server)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _autobotModel(std::move(autobotModel)),
      _playerState(std::move(playerState)),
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
        return;
    }
    toastStatus();
    toastBattles();
}

void GUINotificationProcessor_Autobot::toastStatus() {
    const AutoBotStatus status = _autobotModel->botStatus();
    if (_lastAutoBotStatus == status) {
        return;
    }
    if (needNotifyAboutStatus(status)) {
        _guiNotificationAggregator->enqueueAutobot(
            {.type = GetNotificationTypeByStatus(status), .id = text::toLower(enumName(status))});
    }
    _lastAutoBotStatus = status;
}

/// Each battle is announced once, and none that ended before this run of the game.
// The entries are those that the bot's log model serves, read from the document itself and put newest first as the
// model puts them.
void GUINotificationProcessor_Autobot::toastBattles() {
    const Ptr<GOAutobot>& bot = _playerState->state()->autobot;
    if (!bot) {
        return;
    }
    List<Ptr<GOAutoBotLogEvent>> battles = bot->log.values().filter([&](const Ptr<GOAutoBotLogEvent>& entry) {
        return entry && entry->type == GOAutoBotLogType::battle && !entry->is_claimed &&
               entry->created_at > _lastUpdated;
    });
    battles.sortBy([](const Ptr<GOAutoBotLogEvent>& entry) { return -entry->created_at; });
    for (const Ptr<GOAutoBotLogEvent>& battle : battles) {
        _guiNotificationAggregator->enqueueAutobot(
            {.type = battle->result ? ToastType::AutobotBattleCompleteWin : ToastType::AutobotBattleCompleteDefeated});
        _lastUpdated = std::max(_lastUpdated, battle->created_at);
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
