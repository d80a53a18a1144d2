/*
 * Answers questions about the player's auto bot and sends its two commands to the server. Each
 * answer is worked out at the time of the call from the autobot part of the player state, which
 * may be absent, so the getters fall back to false, null, 0 or default settings. When that part
 * changes, autobotUpdated passes the fresh answers on to the listeners.
 */
#include "game/battle/entry/bot/AutoBotModel.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/server/requests/BattleRequests.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {

AutoBotModel::AutoBotModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState)
    : ServerModel(log, server, /*ignoreMergeCommand=*/true), _playerState(playerState) {
    handleUserState<&AutoBotModel::autobotUpdated>("autobot");
}

// All three events are raised whichever part of the bot changed, so a listener may get the same
// value again.
void AutoBotModel::autobotUpdated() {
    onNextVictimUpdated(nextVictim());
    onBotSettingsUpdated(botSettings());
    onBotActiveUpdated(isAutoBotActive());
}

Ptr<GOAutobot> AutoBotModel::bot() const {
    return _playerState->state()->autobot;
}

bool AutoBotModel::isAutoBotEnabled() const {
    return bot() && bot()->enabled == 1;
}

bool AutoBotModel::isAutoBotActive() const {
    return isAutoBotEnabled() && bot()->is_on == 1;
}

bool AutoBotModel::isShopSubscriptionLock() const {
    return GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::prem_subscription_lock);
}

// A victim stored in the state is held back unless the bot's status is active.
Ptr<GOAutoBotNextVictim> AutoBotModel::nextVictim() const {
    return bot() && bot()->status == AutoBotStatus::active ? bot()->next_victim : nullptr;
}

// Refines active into fight or search, so active itself is not returned. An active bot whose
// victim has attack_time 0, or that has no victim, gives search; attack_time 50 gives fight; no
// bot at all gives suspend.
AutoBotStatus AutoBotModel::botStatus() const {
    const AutoBotStatus status = bot() ? bot()->status : AutoBotStatus::suspend;
    if (status != AutoBotStatus::active) {
        return status;
    }
    return nextVictim() && nextVictim()->attack_time > 0 ? AutoBotStatus::fight : AutoBotStatus::search;
}

Ptr<GOAutoBotSettings> AutoBotModel::botSettings() const {
    // Not null even without a bot, but the default object belongs to no state, so changes to it
    // are lost unless sent.
    return bot() && bot()->settings ? bot()->settings : make<GOAutoBotSettings>();
}

int AutoBotModel::partyLimit() const {
    return bot() ? bot()->limit : 0;
}

int AutoBotModel::maxPartyLimit() const {
    const auto subscriptions = service<ISimpleLibrary<Subscription>>();
    // Limits of 3, 5 and 4 give 5; an empty library gives 0.
    int limit = 0;
    for (const std::string& id : subscriptions->keys()) {
        limit = std::max(limit, subscriptions->itemById(id)->botMaxLimit);
    }
    return limit;
}

bool AutoBotModel::isCurrentPveVictim(const std::string& missionId) const {
    const Ptr<GOAutoBotNextVictim> victim = nextVictim();
    // The empty check keeps a blank id from matching a victim whose mission_id is blank too.
    return victim && victim->type == BotVictimType::pve && !missionId.empty() && victim->mission_id == missionId;
}

bool AutoBotModel::isCurrebtPvpShipVictim(const std::string& userId) const {
    const Ptr<GOAutoBotNextVictim> victim = nextVictim();
    return victim && victim->type == BotVictimType::pvp_ships && !userId.empty() && victim->user_id == userId;
}

void AutoBotModel::toggleAutoBot() {
    // Nothing is switched locally: isAutoBotActive gives a new answer only after the player state
    // has changed.
    _server->sendMessage(SMAutoBotToggle());
}

void AutoBotModel::updSettingsAutoBot(const Ptr<GOAutoBotSettings>& settings) {
    // An absent party reads as an empty list, so the request always carries one.
    _server->sendMessage(SMAutoBotSettings(settings->heroes, settings->pve, settings->pvp_ships, settings->mode));
}

} // namespace tw
