/*
 * Reads the bot's log from the player state, claims an entry's reward and opens the boosters that
 * came with it. A claim yields a reward; its boosters are then passed to openBoosterAndAddRewards,
 * which sends one request for each and merges the gear of the answers into one shared total. A
 * change to the log in the user state is passed on through onDataUpdate.
 */
#include "game/battle/entry/bot/AutoBotLogModel.h"

#include "game/core/log/ILog.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/BattleRequests.h"
#include "game/server/requests/StoreRequests.h"

namespace tw {
namespace {

constexpr char kGear[] = "gear";

/// What a claim with boosters gathers until the last of them has answered.
struct BoosterOpening : Object {
    Ptr<RecompenseHelper> total;
    // Requests still without an answer; a failure counts as an answer.
    int waiting = 0;
    IAutoBotLogModel::OnReward onDone;

    void answered() {
        if (--waiting == 0) {
            onDone.callIfSet(total);
        }
    }
};

} // namespace

AutoBotLogModel::AutoBotLogModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                 Ptr<IRecompenseAccruer> recompenseAccruer)
    : ServerModel(std::move(log), std::move(server), /*ignoreMergeCommand=*/true),
      _playerState(std::move(playerState)),
      _recompenseAccruer(std::move(recompenseAccruer)) {
    handleUserState<&AutoBotLogModel::dataUpdate>("autobot.log");
}

void AutoBotLogModel::dataUpdate() {
    if (onDataUpdate) {
        onDataUpdate();
    }
}

// The pointer leads into the player state, so it is for reading at once, not for keeping.
const StringMap<Ptr<GOAutoBotLogEvent>>* AutoBotLogModel::auto_bot_log() const {
    const Ptr<GOAutobot>& bot = _playerState->state()->autobot;
    return bot ? &bot->log : nullptr;
}

List<Ptr<AutoBotLogInfoWrapper>> AutoBotLogModel::getData() const {
    List<Ptr<AutoBotLogInfoWrapper>> data;
    if (const StringMap<Ptr<GOAutoBotLogEvent>>* log = auto_bot_log()) {
        for (const auto& [id, entry] : *log) {
            // Null entries are dropped here because the sort below reads `info` of every item.
            if (entry) {
                const auto wrapper = make<AutoBotLogInfoWrapper>();
                wrapper->ident = id;
                wrapper->info = entry;
                data.push_back(wrapper);
            }
        }
    }
    // The negated time puts the newest entry first.
    data.sortBy([](const Ptr<AutoBotLogInfoWrapper>& item) { return -item->info->created_at; });
    return data;
}

void AutoBotLogModel::claimReward(const std::string& id, OnReward onDone, OnError onError) {
    // The reward is worked out from the user diff, so onDone is called only for an answer that
    // carries one.
    const UserDiffReceiver onDiff = [onDone](const std::string&, const Json& user) {
        if (!user.isNull()) {
            onDone.callIfSet(ServerMessageUtility::rewardFromUser(user));
        }
    };
    _server->sendMessage(ABClaimReward(id), onDiff, [onError](const std::string& error) { onError.callIfSet(error); });
}

// The claim's reward and the gear of all its boosters come back once, when the last booster has answered: a reward
// per booster would show the claim's own reward again with each of them, as if it had been paid several times.
void AutoBotLogModel::openBoosterAndAddRewards(const StringMap<int>& boosters, const Ptr<RecompenseHelper>& recompense,
                                               OnReward onDone, OnError onError) {
    // Shared by the callbacks of all requests, which keep it alive until the last of them is gone.
    const auto opening = make<BoosterOpening>();
    opening->total = recompense;
    opening->onDone = std::move(onDone);
    for (const auto& [id, count] : boosters) {
        // The whole number is known before the first request goes out, so an early answer cannot
        // bring it to 0 too soon. Negative counts are taken as 0, as the sending loop does: counts
        // of 2 and -1 wait for two answers.
        opening->waiting += std::max(count, 0);
    }
    // With no request there is no answer to call onDone, so it is called here.
    if (opening->waiting == 0) {
        opening->onDone.callIfSet(recompense);
        return;
    }
    for (const auto& [id, count] : boosters) {
        for (int index = 0; index < count; ++index) {
            // Noted once per request and before it is sent; a failure takes the note back.
            _recompenseAccruer->addNotAutoOpenBosster(id);
            // Unlike the failure handler it is not bound to the model, as it uses just the shared
            // opening and a static method.
            const IRecompenseAccruer::OnHandle opened = [opening](const Ptr<RecompenseHandle>& handle) {
                opening->total = AddGearFromBooster(handle, opening->total);
                opening->answered();
            };
            const IRecompenseAccruer::OnError failed =
                bind(this, [this, opening, onError, boosterId = id](const std::string& error) {
                    _log->LogErrorFormat(LogTag, "Failed to open booster: {0}", boosterId);
                    _recompenseAccruer->removeNotAutoOpenBosster(boosterId);
                    onError.callIfSet(error);
                    // Without this one failure would hold back the whole reward. If one of three
                    // boosters fails, onDone still gets the claim's reward with the gear of the
                    // other two.
                    opening->answered();
                });
            _recompenseAccruer->sendWithDeferredSilenced(SMBoosterOpen(id), opened, failed, true);
        }
    }
}

Ptr<RecompenseHelper> AutoBotLogModel::AddGearFromBooster(const Ptr<IRecompenseHandle>& boosterHandle,
                                                          const Ptr<RecompenseHelper>& recompense) {
    if (!boosterHandle || !boosterHandle->recompense || boosterHandle->recompense->inventory.empty()) {
        return recompense;
    }
    if (!RecompenseParser::inventoryByType(boosterHandle->recompense->inventory).contains(kGear)) {
        return recompense;
    }
    // The booster's whole reward is added, not just its gear, and before the handle is disposed
    // of.
    Ptr<RecompenseHelper> total = recompense + boosterHandle->recompense;
    boosterHandle->Dispose();
    return total;
}

} // namespace tw
