#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "game/server/models/IServerModel.h"

namespace tw {

class RecompenseHandle;
struct BattleResult;
struct SMBattlePreviewParams;

/// A battle's life on the server: a preview, then either start, steps and finish, or a cancellation.
/// It listens to the server until it is disposed.
class IBattleServer : public virtual IServerModel {
public:
    /// Takes the answer's diff of the player document.
    using OnUserData = Action<const Json&>;

    /// Of the last preview; every other request carries it.
    virtual const std::string& currentBattleId() const = 0;

    /// Blocks the input.
    virtual void requestBattle(const std::string& type, const SMBattlePreviewParams& params, OnUserData onDone,
                               Action<const std::string&> onError = {}) = 0;
    /// For clan wars, where the answer is pushed later. Only the latest caller is called: with the push, or with the
    /// error of a request that the server refused.
    virtual void requestBattleASYNC(const std::string& type, const SMBattlePreviewParams& params, OnUserData onDone,
                                    Action<const std::string&> onRefused = {}) = 0;

    virtual void sendStartBattle(bool isAutoBattle, OnUserData onDone, Action<const std::string&> onError) = 0;
    virtual void sendBattleStep(const Ptr<BattleResult>& result) = 0;
    /// The receiver must dispose the handle, and the result's `completionChest` when the battle completed its
    /// encounter. A failure is reported on the bus as a connection error.
    virtual void sendFinishBattle(const Ptr<BattleResult>& result, Action<const Ptr<RecompenseHandle>&> onDone) = 0;

    virtual void sendCancelBattle() = 0;
    virtual void cancelWarBattle() = 0;
};

} // namespace tw
