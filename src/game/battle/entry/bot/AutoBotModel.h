/*
 * Declares the auto bot's model, which reads the player state for its answers and sends changes to
 * the server.
 */
#pragma once

#include "game/data/pvp/IAutoBotModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;

/// Keeps no state: every answer is read from the player document.
class AutoBotModel final : public ServerModel, public IAutoBotModel {
public:
    AutoBotModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState);

    bool isAutoBotEnabled() const override;
    bool isAutoBotActive() const override;
    bool isShopSubscriptionLock() const override;
    // Null unless the bot's status is active and a victim is set, so callers must check it.
    Ptr<GOAutoBotNextVictim> nextVictim() const override;
    AutoBotStatus botStatus() const override;
    Ptr<GOAutoBotSettings> botSettings() const override;
    int partyLimit() const override;
    int maxPartyLimit() const override;
    bool isCurrentPveVictim(const std::string& missionId) const override;
    bool isCurrebtPvpShipVictim(const std::string& userId) const override;
    void toggleAutoBot() override;
    // The settings must not be null, as their fields are read straight into the request.
    void updSettingsAutoBot(const Ptr<GOAutoBotSettings>& settings) override;

private:
    Ptr<GOAutobot> bot() const;
    void autobotUpdated();

    Ptr<IPlayerState> _playerState;
};

} // namespace tw
