#pragma once

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/ships/battle/ClanWarPlayerState.h"

#include <optional>

namespace tw {

class Animator;
class BattleShip;
class GUIClanWarMediator;
class IClanWarModel;
class IEventDispatcher;
class IDisposable;
class ILog;
class IPlayerState;
class IScheduler;
class ISchedulerTask;
class IUsersLibrary;
class ShipBattle;
class ShipRegionPresenter;

/// Runs the sea of a clan war: it lays out the battle points and the two fleets, leads the local player through the
/// search for an opponent and the start of the battle, and shows the war model's pairings, fights, cancellations and
/// sinkings on the ships and labels. The mediator of the player's fight is shared by all instances, so that the scene
/// that is built after the battle finds it with the result and shows the outcome.
class ShipsBattleController : public Component {
    TW_CLASS(ShipsBattleController, Component);

    static constexpr char LogTag[] = "ShipsBattleController";
    static constexpr char FriendsShipPoolName[] = "FriendsShips_Pool";
    static constexpr char FoeShipPoolName[] = "FoesShips_Pool";
    static constexpr float SearchTimeMin = 1.5f;
    static constexpr float SearchTimeMax = 3.0f;

    /// Forgets the sea battle that was under way.
    static void clear();
    /// The mediator of the local player's search or battle; empty when idle.
    static Ptr<GUIClanWarMediator> clanWarMediator();

    int maximumPOBs = 60;
    float POBsRange = 400;
    float startPositionsRange = 150;
    float minimumRange = 0.25f;
    float twoPointsRadius = 15;
    Vec3 POBsStartCenter;
    Vec3 friendsStartCenter;
    Vec3 foesStartCenter;
    Ref<Animator> stateAnim;
    Ref<ShipBattle> shipBattleScreen;
    Ref<ShipRegionPresenter> _shipRegionPresenter;

    ClanWarPlayerState currentState() const { return _currentState; }
    const StringMap<Ref<SceneObject>>& friendsFleet() const { return _friendsFleet; }
    const StringMap<Ref<SceneObject>>& foesFleet() const { return _foesFleet; }
    const StringMap<Ref<SceneObject>>& battlePoints() const { return _POBs; }
    const List<std::string>& usedBattlePoints() const { return _usedPOBs; }
    void click();

    /// A free place within `range` of `initialPosition`, at least `minimumRange` × `range` from every placed point.
    /// When none is found the last candidate is taken, so that places never pile up in one spot.
    Vec3 findNewPosition(float range, Vec3 initialPosition, const StringMap<Ref<SceneObject>>& placed, bool initial);
    /// A free battle point at a fair distance from both ships; marks it as used.
    Ref<SceneObject> getPOB(const Ref<SceneObject>& friendShip, const Ref<SceneObject>& foeShip);

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    struct MatchData {
        std::string friendId;
        std::string foeId;
        std::string attackerId;
    };

    void generatePOBs();
    void createFleets(const Ref<SceneObject>& pool, StringMap<Ref<SceneObject>>& fleet, const StringMap<bool>& users,
                      Vec3 startCenter, float randomRotation);
    void subscribe();
    ClanWarPlayerState initialState() const;
    void changeCurrentState(ClanWarPlayerState state, bool initial = false);
    /// Runs `action` after the delay only while the state that armed it holds.
    Ptr<ISchedulerTask> scheduleInState(std::int64_t milliseconds, void (ShipsBattleController::*action)());
    void armBattleTimeout();
    Routine initState();
    void updateWarState();
    Routine initialFinished(std::string winnerId, std::string loserId);
    void placeCamera();

    // Handlers
    void playersMatched(const std::string& friendId, const std::string& foeId, const std::string& attackerId,
                        bool animate);
    void playerInBattle();
    void battleFinished(const std::string& winnerId, const std::string& loserId, bool changeState);
    void battleCancelPair(const std::string& attackerId, const std::string& defenderId, bool animate);
    void playersCountChange(int friendCount, int foeCount);
    void clanWarDataReceived();
    void userUpdate(const std::string& playerId);
    void searchBattle();
    void onSearchComplete();
    void showSearchResult();
    void backToWaiting();
    void battleStarted();
    void battleCancel();
    void shipStoped(const Ref<BattleShip>& ship);
    void shipDestroyed(const Ref<BattleShip>& ship);

    void matchTwoShips(const std::string& friendId, const std::string& foeId, const std::string& attackerId,
                       bool animate);
    void sailToPOB(const Ref<SceneObject>& battlePoint, const Ref<BattleShip>& friendShip,
                   const Ref<BattleShip>& foeShip, bool animate);
    void followToTheFight(Vec3 point);
    void shipStopedWithInitial(const Ref<BattleShip>& ship, bool initial);
    Ref<BattleShip> findShip(const std::string& playerId) const;
    void changeShipOnline(const std::string& playerId, bool isOnline);
    void unsubscribeShips(const StringMap<Ref<SceneObject>>& fleet);
    bool isLocalPlayer(const std::string& playerId) const;
    int attackTime() const;
    float uniform(float low, float high) { return _placement.range(low, high); }

    LazyInjection<ILog> _log;
    LazyInjection<IUsersLibrary> _usersLibrary;
    LazyInjection<IEventDispatcher> _eventDispatcher;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IClanWarModel> _clanWarModel;

    Ref<SceneObject> _friendsShipsPool;
    Ref<SceneObject> _foesShipsPool;
    StringMap<Ref<SceneObject>> _POBs;
    StringMap<Ref<SceneObject>> _friendsFleet;
    StringMap<Ref<SceneObject>> _foesFleet;
    List<std::string> _usedPOBs;
    List<Ptr<IDisposable>> _busSubscriptions;
    Ptr<ISchedulerTask> _searchTask;
    Ptr<ISchedulerTask> _stateTask;
    std::int64_t _lastSearchOponnentStarted = 0;
    bool _isFirstSearch = false;
    ClanWarPlayerState _currentState = ClanWarPlayerState::waiting;
    bool _isClickActive = false;
    std::optional<MatchData> _matchData;
    std::string _warId;
    Ref<BattleShip> _playerShip;
    /// Places, headings and pauses of this sea; seeded when it starts, so that each sea (after a battle, a restart or a
    /// new login) follows the seeds of its own session rather than the draws of the seas before it.
    Random _placement{0};
};

} // namespace tw
