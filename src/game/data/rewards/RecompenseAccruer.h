#pragma once

#include "game/data/player/GlobalFlags.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class BoosterOpener;
class IClientWithUI;
class IEventDispatcher;
class IGameEffects;
class IPlayerState;
class IQuestsModel;
struct RegionTemplate;
template <class T>
class ISimpleLibrary;

/// For one reply the order is: the shown values are noted, the game model merges the diff, the request's callback
/// makes the reward pending, and only then are the shown values compared. So a held reward raises no event.
class RecompenseAccruer final : public ServerModel, public IRecompenseAccruer {
public:
    RecompenseAccruer(Ptr<ILog> log, Ptr<IQuestsModel> questsModel, Ptr<IServer> server,
                      Ptr<IEventDispatcher> eventDispatcher, Ptr<IClientWithUI> clientWithUI,
                      Ptr<IGameEffects> gameEffects, Ptr<IPlayerState> playerState,
                      const Ptr<ISimpleLibrary<RegionTemplate>>& regionLibrary);

    void Dispose() override;
    void init() override;

    Ptr<RecompenseHelper> totalPending() const override { return _totalPending; }
    List<Ptr<LevelUpHandle>> levelUpHandlers() const override;
    void catchUpLevel() override;
    void levelShown(int level) override;
    List<Ptr<BoosterWrapper>>& boosterHandlers() override { return _boosterHandlers; }
    List<Ptr<QuestWrapper>>& regionCompletionHandlers() override { return _regionCompletionHandlers; }

    void sendWithDeferredAccrue(const SMBase& message, OnHandle onDone, OnError onError, bool filterResponse) override;
    void sendWithDeferredAccrue(const SMBase& message, OnDiffAndHandle onDone, OnError onError,
                                bool filterResponse) override;
    void sendWithDeferredSilenced(const SMBase& message, OnHandle onDone, OnError onError,
                                  bool filterResponse) override;
    void sendWithDeferredSilenced(const SMBase& message, OnDiffAndHandle onDone, OnError onError,
                                  bool filterResponse) override;

    Ptr<RecompenseHandle> holdBack(const Json& user) override { return makeHandle(user); }

    void addNotAutoOpenBosster(const std::string& boosterName) override;
    void removeNotAutoOpenBosster(const std::string& boosterName) override;

private:
    /// What the top bars show.
    struct Shown {
        Ptr<PlayerWealth> wealth;
        std::int64_t exp = 0;
    };

    void onBeforeServerData(const std::string& command, const Json& serverEvent) override;
    void onServerMessageDispatched();

    OnError beginRequest(const SMBase& message, OnError onError);
    Ptr<RecompenseHelper> rewardOf(const Json& user) const;
    Ptr<RecompenseHandle> makeHandle(const Json& user);
    void levelUpReceiver(const Json& message);
    /// The level last shown or passed over; empty when this device has not seen the player before.
    std::optional<int> accountedLevel() const;
    void accountFor(int level);
    void onHandleRemoved(const Ptr<IRecompenseHandle>& handle);

    void refreshTotalPending();
    Shown shownWithout(const Ptr<RecompenseHelper>& pending) const;
    void reportChange(const Shown& before);
    void checkExpAndWealthChanged();

    void onCurrentQuestsChanged(const std::string& command, const Json& quests);
    void onBoosterInventoryAfter(const std::string& command, const Json& boosters);
    void processNewBoosters();
    /// Opens the boosters, or wraps them for the player to open, and shows them on the booster screen.
    void showBoosters(const StringMap<int>& boosters);
    bool hasFlag(GlobalFlags flag) const;

    Ptr<IQuestsModel> _questsModel;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IClientWithUI> _clientWithUI;
    Ptr<IGameEffects> _gameEffects;
    Ptr<IPlayerState> _playerState;

    Ptr<ListMonitor> _messageHandlers;
    Ptr<ListMonitor> _levelUpHandlers;
    Ptr<RecompenseHelper> _totalPending = make<RecompenseHelper>();

    /// Set from the start of a reply that changes wealth or experience until the end of its dispatch.
    std::optional<Shown> _shownBefore;

    List<std::string> _regionCompletionQuests;
    List<Ptr<QuestWrapper>> _regionCompletionHandlers;

    Ptr<BoosterOpener> _boosterOpener;
    List<Ptr<BoosterWrapper>> _boosterHandlers;
    StringMap<int> _newBoostersDictionary; // added by the current reply
};

} // namespace tw
