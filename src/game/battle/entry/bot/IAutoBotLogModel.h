#pragma once

#include "base/Event.h"
#include "game/data/pvp/GOAutobot.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct RecompenseHelper;

/// One entry of the bot's log with the id that the document keeps it under.
struct AutoBotLogInfoWrapper : Object {
    std::string ident;
    Ptr<GOAutoBotLogEvent> info;
};

/// The log that the bot writes into the player document: a battle or a problem to an entry.
class IAutoBotLogModel : public virtual IServerModel {
public:
    using OnReward = Action<const Ptr<RecompenseHelper>&>;
    using OnError = Action<const std::string&>;

    Event<> onDataUpdate;

    /// Newest first.
    virtual List<Ptr<AutoBotLogInfoWrapper>> getData() const = 0;
    /// `onDone` comes with the reward of each event of the answer that changes the document; `onError` with a refusal
    /// or a lost connection.
    virtual void claimReward(const std::string& id, OnReward onDone, OnError onError = {}) = 0;
    /// Opens each booster of the claimed reward (id -> count) and calls `onDone` once, when every one has answered,
    /// with `recompense` plus the gear of those that opened. `onError` comes for each one that failed.
    virtual void openBoosterAndAddRewards(const StringMap<int>& boosters, const Ptr<RecompenseHelper>& recompense,
                                          OnReward onDone, OnError onError = {}) = 0;
};

} // namespace tw
