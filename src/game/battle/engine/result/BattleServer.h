#pragma once

#include "game/battle/engine/result/IBattleServer.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClientWithUI;
class IEventDispatcher;
class IRecompenseAccruer;

/// One for each mediator: `IoCHelper::instantiate<BattleServer>()`.
class BattleServer final : public ServerModel, public IBattleServer {
public:
    BattleServer(Ptr<ILog> log, Ptr<IServer> server, Ptr<IClientWithUI> client, Ptr<IRecompenseAccruer> accruer,
                 Ptr<IEventDispatcher> bus);

    const std::string& currentBattleId() const override { return _battleId; }

    void requestBattle(const std::string& type, const SMBattlePreviewParams& params, OnUserData onDone,
                       Action<const std::string&> onError = {}) override;
    void requestBattleASYNC(const std::string& type, const SMBattlePreviewParams& params, OnUserData onDone,
                            Action<const std::string&> onRefused = {}) override;
    void sendStartBattle(bool isAutoBattle, OnUserData onDone, Action<const std::string&> onError) override;
    void sendBattleStep(const Ptr<BattleResult>& result) override;
    void sendFinishBattle(const Ptr<BattleResult>& result, Action<const Ptr<RecompenseHandle>&> onDone) override;
    void sendCancelBattle() override;
    void cancelWarBattle() override;

    /// The first key of the diff's "battle" entry, or else of its first object; empty when there is none.
    static std::string getBattleId(const Json& userData);
    // Nothing here searches an answer's events by name: the preview and the start read the answer's user diff, the
    // finish its reward handle, and the one event beside the finish that matters, the encounter's chest, is caught
    // as it is dispatched. The steps and the cancels wait for no answer.

private:
    void battlePreview(const Json& message);
    void watchForCompletionChest(const std::string& command, const Json& serverEvent);
    void stopWatchingForCompletionChest();
    void addGearFromBoosters(RecompenseHandle& handle);

    Ptr<IClientWithUI> _client;
    Ptr<IRecompenseAccruer> _accruer;
    Ptr<IEventDispatcher> _bus;
    std::string _battleId;
    OnUserData _onAsyncPreview;
    /// Caught in the finish's answer when the battle completed its encounter.
    Ptr<RecompenseHandle> _completionChest;
};

} // namespace tw
