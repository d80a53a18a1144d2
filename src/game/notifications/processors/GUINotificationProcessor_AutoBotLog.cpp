/*
 * Keeps the badge of unclaimed bot rewards. At construction and after each change of the log, the
 * list of ids is worked out afresh from the player's state and handed to the aggregator, so no
 * state is carried between runs.
 */
#include "game/notifications/processors/GUINotificationProcessor_AutoBotLog.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/GOAutobot.h"
#include "game/data/pvp/IAutoBotModel.h"

namespace tw {

GUINotificationProcessor_AutoBotLog::GUINotificationProcessor_AutoBotLog(Ptr<IGUINotificationAggregator> aggregator,
                                                                         Ptr<ILog> log, Ptr<IServer> server,
                                                                         Ptr<IPlayerState> playerState,
                                                                         Ptr<IAutoBotModel> autobotModel)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _autobotModel(std::move(autobotModel)) {
    followAndRun(AutoBotLogPath, bindWeak(this, &GUINotificationProcessor_AutoBotLog::onDataUpdate));
}

void GUINotificationProcessor_AutoBotLog::onDataUpdate() {
    IGUINotificationAggregator::Ids unclaimed;
    const Ptr<GOAutobot>& bot = _playerState->state()->autobot;
    // Without a bot, or with the bot not enabled, the list stays empty and the badge has nothing
    // to show.
    if (bot && _autobotModel->isAutoBotEnabled()) {
        for (const auto& [id, entry] : bot->log) {
            // Of three entries, one claimed, one without rewards and one unclaimed with rewards,
            // only the last one's id is listed.
            if (entry && !entry->is_claimed && entry->rewards) {
                unclaimed.push_back(id);
            }
        }
    }
    _guiNotificationAggregator->notificationsForType(NotificationType::AutoBotLog, unclaimed);
}

} // namespace tw
