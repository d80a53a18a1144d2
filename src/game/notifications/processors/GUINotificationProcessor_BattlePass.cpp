/*
 * Derives three badges of the battle pass from the state: one for each goal ready to be claimed,
 * one for a finished pass and one for an untouched pass. Each run clears the three and sets again
 * those that still hold, so the outcome depends on the present state alone.
 */
#include "game/notifications/processors/GUINotificationProcessor_BattlePass.h"

#include "game/core/json/ObjectUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/store/BattlePass.h"

namespace tw {

GUINotificationProcessor_BattlePass::GUINotificationProcessor_BattlePass(Ptr<IGUINotificationAggregator> aggregator,
                                                                         Ptr<ILog> log, Ptr<IServer> server,
                                                                         Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    followAndRun(BattlePassPath, bindWeak(this, &GUINotificationProcessor_BattlePass::onBattlePassChange));
}

/// A pass without goals counts as done: nothing of it is left to do.
void GUINotificationProcessor_BattlePass::onBattlePassChange() {
    using enum NotificationType;
    // The code below only adds ids, so without this clearing a goal claimed since the last run
    // would keep its badge.
    for (const NotificationType type : {BattlePassFinished, BattlePassNew, BattlePassGoalFinished}) {
        _guiNotificationAggregator->removeNotifications(type);
    }
    const Ptr<BattlePass>& pass = _playerState->state()->battle_pass;
    // The record reads a pass sent without its goals as one with none, which would count as done; the document still
    // tells the two apart.
    if (!pass || ObjectUtils::firstByPath(_playerState->stateRaw(), "battle_pass.goals").isNull()) {
        return;
    }
    int claimed = 0;
    int untouched = 0;
    for (const auto& [key, goal] : pass->goals) {
        if (!goal) {
            continue;
        }
        const bool reached = goal->counter >= goal->value;
        if (reached && goal->is_claimed == 0) {
            _guiNotificationAggregator->notifyUpdated(BattlePassGoalFinished, key);
        }
        // With goals at 5 of 5 claimed, 3 of 3 unclaimed and 0 of 4, claimed and untouched both
        // end at 1. Only the second goal gets a badge, and neither total reaches 3.
        claimed += reached && goal->is_claimed == 1 ? 1 : 0;
        untouched += goal->counter == 0 && goal->is_claimed == 0 ? 1 : 0;
    }
    // The start time serves as the id, so a pass that starts later has an id of its own.
    const std::string id = std::to_string(pass->started_at);
    if (claimed == pass->goals.count() && pass->is_claimed == 0) {
        _guiNotificationAggregator->notifyUpdated(BattlePassFinished, id);
    }
    // Without goals both counts are 0 and would match, so the empty pass is ruled out here; it is
    // finished, not new.
    if (untouched == pass->goals.count() && !pass->goals.empty()) {
        _guiNotificationAggregator->notifyUpdated(BattlePassNew, id);
    }
}

} // namespace tw
