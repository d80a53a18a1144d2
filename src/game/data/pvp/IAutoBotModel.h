#pragma once

#include "base/Event.h"
#include "game/data/pvp/GOAutobot.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// The bot that fights for the player on the server. Every change of its state raises all three events, in this order.
class IAutoBotModel : public virtual IServerModel {
public:
    Event<const Ptr<GOAutoBotNextVictim>&> onNextVictimUpdated;
    Event<const Ptr<GOAutoBotSettings>&> onBotSettingsUpdated;
    Event<bool> onBotActiveUpdated;

    /// The player has the bot.
    virtual bool isAutoBotEnabled() const = 0;
    /// The player has it, and has switched it on.
    virtual bool isAutoBotActive() const = 0;
    bool isAutoBotActiveAndEnabled() const { return isAutoBotActive(); }
    virtual bool isShopSubscriptionLock() const = 0;

    /// Empty unless the bot is at work.
    virtual Ptr<GOAutoBotNextVictim> nextVictim() const = 0;
    /// Never `active`: a bot at work is in `search` or in `fight`.
    virtual AutoBotStatus botStatus() const = 0;
    /// The document's own record, or a fresh one without it.
    virtual Ptr<GOAutoBotSettings> botSettings() const = 0;
    virtual int partyLimit() const = 0;
    /// The party size that the best subscription grants.
    virtual int maxPartyLimit() const = 0;
    virtual bool isCurrentPveVictim(const std::string& missionId) const = 0;
    virtual bool isCurrebtPvpShipVictim(const std::string& userId) const = 0;

    virtual void toggleAutoBot() = 0;
    virtual void updSettingsAutoBot(const Ptr<GOAutoBotSettings>& settings) = 0;
};

} // namespace tw
