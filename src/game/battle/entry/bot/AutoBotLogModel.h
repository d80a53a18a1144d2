/*
 * Declares the model behind the bot's log, which reads entries straight from the player state and
 * keeps no copy of them.
 */
#pragma once

#include "game/battle/entry/bot/IAutoBotLogModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;
class IRecompenseAccruer;
class IRecompenseHandle;

class AutoBotLogModel final : public ServerModel, public IAutoBotLogModel {
public:
    static constexpr char LogTag[] = "AutoBotLogModel";

    AutoBotLogModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                    Ptr<IRecompenseAccruer> recompenseAccruer);

    // Newest first; empty when the player has no bot.
    List<Ptr<AutoBotLogInfoWrapper>> getData() const override;
    void claimReward(const std::string& id, OnReward onDone, OnError onError = {}) override;
    // onDone comes once, even when some boosters fail; onError comes for each failure, before that
    // final onDone.
    void openBoosterAndAddRewards(const StringMap<int>& boosters, const Ptr<RecompenseHelper>& recompense,
                                  OnReward onDone, OnError onError = {}) override;

    /// `recompense` plus the handle's reward when that holds gear, in which case the handle is done with.
    static Ptr<RecompenseHelper> AddGearFromBooster(const Ptr<IRecompenseHandle>& boosterHandle,
                                                    const Ptr<RecompenseHelper>& recompense);

private:
    // Runs when the log in the user state changes.
    void dataUpdate();
    // Null when the player has no bot.
    const StringMap<Ptr<GOAutoBotLogEvent>>* auto_bot_log() const;

    Ptr<IPlayerState> _playerState;
    Ptr<IRecompenseAccruer> _recompenseAccruer;
};

} // namespace tw
