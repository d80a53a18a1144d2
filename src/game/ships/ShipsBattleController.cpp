/*
 * Runs the sea of a clan war. On start it places the battle points and both fleets; then the war
 * model's events pair the ships, while taps and scheduled steps move the player through the
 * states. A search creates the mediator, its answer leads to a found or failed state, and the
 * ship's arrival opens the wait for the fight. The mediator and the battle time-out belong to the
 * class and not to a controller, so a pending fight lives on when the scene is built anew. State
 * changes go through changeCurrentState, which also drops the delayed step of the state before.
 */
#include "game/ships/ShipsBattleController.h"

#include "base/Clock.h"
#include "base/Fields.h"
#include "base/Format.h"
#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/SoundGroup.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIClanWarMediator.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/IPlayerCamera.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/Position.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/ships/ShipBattle.h"
#include "game/ships/battle/BattleShip.h"
#include "game/ships/battle/ShipRegionPresenter.h"

namespace tw {
namespace {

// Parameters of the state animator. The first two are set as booleans, the others as triggers.
constexpr char kIsLive[] = "IsLive";
constexpr char kIsUnderAttack[] = "IsUnderAttack";
constexpr char kIsUnderAttackInBattle[] = "IsUnderAttackInBattle";
constexpr char kSearchOpponent[] = "SearchOpponent";
constexpr char kOpponentFound[] = "OpponentFound";
constexpr char kOpponentNotFound[] = "OpponentNotFound";
constexpr char kWaitForBattleStart[] = "WaitForBattleStart";
constexpr char kWaitComplete[] = "WaitComplete";
constexpr char kInitialized[] = "Initialized";

constexpr char kSoundGroup[] = "ClanWarSounds";
constexpr char kBattleSound[] = "battle";
constexpr char kDrownSound[] = "ship_drown";

constexpr int kPlacementTries = 1000;
/// All places lie on the sea, whose level in the scene is 0.
constexpr float kSeaHeight = 0;
constexpr float kNavMeshSearch = 10;
constexpr float kFleetRotation = 15;
constexpr std::int64_t kNotFoundPauseMs = 3000;
constexpr std::int64_t kLeastSearchMs = 3000;
/// After a found opponent that was not fought, the next search waits this long.
constexpr int kSearchDelayAfterFound = 10;
// A battle point suits a pair when the two ships' distances to it differ by no more than this.
constexpr float kFairRatioLow = 0.75f;
// The ratio is the friend's distance over the foe's: 30 against 40 gives 0.75 and passes, 20
// against 40 gives 0.5 and does not.
constexpr float kFairRatioHigh = 1.25f;
constexpr float kFacingAngleLow = 170;
constexpr float kFacingAngleHigh = 190;
constexpr float kSpotOffsetLow = 3;
constexpr float kSpotOffsetHigh = 6;
/// How far, across the line of the fleets, the point that a ship faces may lie; sized for the scene's sea.
constexpr float kLookSpread = 25;
constexpr double kReplayPauseSeconds = 0.5;
// The camera looks from the player's ship towards the battle points, wide enough to show both; the ships stand below
// the side panel.
constexpr float kCameraTowardsBattle = 30;
constexpr float kCameraAhead = 20;
constexpr float kCameraFieldOfView = 34;
/// How long the camera takes to follow the player's ship towards its fight.
constexpr float kFollowSeconds = 1.5f;

// Held once for the class: the mediator of the current fight and the task that cancels it when the
// time is up. Either may be null.
struct ClassWide {
    Ptr<GUIClanWarMediator> mediator;
    Ptr<ISchedulerTask> timeout;
};

ClassWide& classWide() {
    static ClassWide shared;
    return shared;
}

// Both an empty text and "0" mean no target; an id such as "57" is one.
bool hasTarget(const GOClanWarUser& player) {
    return !player.target.empty() && player.target != "0";
}

} // namespace

TW_ENUM_VALUES(ClanWarPlayerState, die, waiting, search_opponent, opponent_found, opponent_not_found,
               waiting_for_start_battle, under_attack, under_attack_in_battle);
TW_FIELDS(ShipsBattleController, maximumPOBs, POBsRange, startPositionsRange, minimumRange, twoPointsRadius,
          POBsStartCenter, friendsStartCenter, foesStartCenter, stateAnim, shipBattleScreen, _shipRegionPresenter);

// Static, so it fetches the scheduler as a service instead of using a controller's. Both slots end
// up null, and a call with nothing pending changes nothing.
void ShipsBattleController::clear() {
    ClassWide& shared = classWide();
    if (shared.timeout) {
        service<IScheduler>()->remove(std::exchange(shared.timeout, nullptr));
    }
    shared.mediator = nullptr;
}

Ptr<GUIClanWarMediator> ShipsBattleController::clanWarMediator() {
    return classWide().mediator;
}

bool ShipsBattleController::isLocalPlayer(const std::string& playerId) const {
    return playerId == _playerState->id();
}

// In seconds; armBattleTimeout multiplies it by 1000 for the scheduler. The player's clan data and
// its war must exist when this is called.
int ShipsBattleController::attackTime() const {
    return ClanGOHelper::playerClanData()->war->attack_time;
}

// Creation and the first frame

void ShipsBattleController::whenCreated() {
    // Takes the first war under way; null entries are skipped. searchBattle later passes this id
    // on, and without such a war it keeps its starting value.
    for (const auto& [id, war] : ClanGOHelper::playerClan()->wars) {
        if (war && war->status == ClanWarStatus::battle) {
            _warId = id;
            break;
        }
    }
}

void ShipsBattleController::whenStarted() {
    _placement = Random(static_cast<std::uint64_t>(service<IRandomSeeds>()->nextSeed()));
    _friendsShipsPool = SceneObject::findActive(FriendsShipPoolName);
    _foesShipsPool = SceneObject::findActive(FoeShipPoolName);
    generatePOBs();
    subscribe();

    const IClanWarModel& war = *_clanWarModel.instance();
    // The fleets are split into own and foreign, not attacker and defender, so the player's side
    // stands at friendsStartCenter whichever role it has.
    const bool isAttacker = ClanGOHelper::isPlayerInClanById(war.attackerClan());
    const std::string ownClan = isAttacker ? war.attackerClan() : war.defenderClan();
    const std::string foeClan = isAttacker ? war.defenderClan() : war.attackerClan();
    StringMap<bool> friends = war.getPlayers(ownClan);
    StringMap<bool> foes = war.getPlayers(foeClan);
    // Back from a fight: both ships appear for the replay of its end.
    if (const Ptr<GUIClanWarMediator> mediator = classWide().mediator; mediator && mediator->battleResult) {
        // The value tells whether the player is alive. createFleets leaves the dead out of the
        // fleet, so without this the replay would find no ship for the loser. The check keeps out
        // ids that are not in the war.
        if (friends.contains(_playerState->id())) {
            friends.set(_playerState->id(), true);
        }
        if (foes.contains(mediator->rivalId)) {
            foes.set(mediator->rivalId, true);
        }
    }
    createFleets(_friendsShipsPool, _friendsFleet, friends, friendsStartCenter, kFleetRotation);
    createFleets(_foesShipsPool, _foesFleet, foes, foesStartCenter, kFleetRotation);
    _shipRegionPresenter->initLables(_friendsFleet, false);
    _shipRegionPresenter->initLables(_foesFleet, true);

    // Taken off and put back, so a handler that was already there is not doubled. It must be in
    // place before getClanData asks, or a prompt answer would be missed.
    _clanWarModel->onClanDataReceived -= bind(this, &ShipsBattleController::clanWarDataReceived);
    _clanWarModel->onClanDataReceived += bind(this, &ShipsBattleController::clanWarDataReceived);
    _clanWarModel->getClanData();
    _shipRegionPresenter->init(isAttacker, bind(this, [this] { return _clanWarModel->timeLeft(); }));

    // The state comes from the model's data. The flag marks it as found and not newly reached, so
    // no battle time-out is armed.
    changeCurrentState(initialState(), true);
    startRoutine(initState());
    updateWarState();
    _shipRegionPresenter->updateUsersCount(war.friendPlayersCount(), war.foePlayersCount());
    placeCamera();
    service<IGUINotificationAggregator>()->seenNotifications(NotificationType::ClanWar);
}

void ShipsBattleController::subscribe() {
    IEventDispatcher& bus = *_eventDispatcher.instance();
    // The dispatcher hands back a subscription, kept here so that whenDestroyed can dispose of it.
    // A payload that holds no string gives an empty id.
    _busSubscriptions.push_back(
        bus.addEventListener(GlobalEventsName::ProfileUpdate,
                             bind(this, [this](const Payload& id) { userUpdate(id.valueOr<std::string>({})); })));
    _busSubscriptions.push_back(
        bus.addEventListener(GlobalEventsName::OpenPreviousScreen, bind(this, [this] { battleCancel(); })));
    IClanWarModel& war = *_clanWarModel.instance();
    war.onPlayersMatches += bind(this, &ShipsBattleController::playersMatched);
    war.onPlayerInBattle += bind(this, &ShipsBattleController::playerInBattle);
    war.onBattleEnd += bind(this, &ShipsBattleController::battleFinished);
    war.onBattleCancel += bind(this, &ShipsBattleController::battleCancelPair);
    war.onPlayersChange += bind(this, &ShipsBattleController::playersCountChange);
    shipBattleScreen->onClick += bind(this, &ShipsBattleController::click);
    // A sea built anew (after a look at another screen from the preparation) hears the battle it finds still pending:
    // the handlers of the scene before went with it.
    if (const Ptr<GUIClanWarMediator> mediator = classWide().mediator) {
        // Each handler is taken off first, so one that is already tied to this mediator is not
        // called twice.
        mediator->onBattleStarted -= bind(this, &ShipsBattleController::battleStarted);
        mediator->onBattleStarted += bind(this, &ShipsBattleController::battleStarted);
        mediator->onPrepareClose -= bind(this, &ShipsBattleController::battleCancel);
        mediator->onPrepareClose += bind(this, &ShipsBattleController::battleCancel);
    }
}

// The class-wide mediator and time-out outlive the scene; only its handlers of this controller must go with it.
void ShipsBattleController::whenDestroyed() {
    for (const Ptr<IDisposable>& subscription : _busSubscriptions) {
        subscription->Dispose();
    }
    _busSubscriptions.clear();
    IClanWarModel& war = *_clanWarModel.instance();
    for (Event<>* event : {&war.onPlayerInBattle, &war.onClanDataReceived}) {
        event->removeAll(this);
    }
    war.onPlayersMatches.removeAll(this);
    war.onBattleEnd.removeAll(this);
    war.onBattleCancel.removeAll(this);
    war.onPlayersChange.removeAll(this);
    if (const Ptr<GUIClanWarMediator> mediator = classWide().mediator) {
        mediator->onBattleStarted.removeAll(this);
        mediator->onPrepareClose.removeAll(this);
    }
    unsubscribeShips(_friendsFleet);
    unsubscribeShips(_foesFleet);
    for (Ptr<ISchedulerTask>* task : {&_searchTask, &_stateTask}) {
        if (*task) {
            _scheduler->remove(std::exchange(*task, nullptr));
        }
    }
}

void ShipsBattleController::unsubscribeShips(const StringMap<Ref<SceneObject>>& fleet) {
    for (const auto& [id, node] : fleet) {
        if (const Ref<BattleShip> ship = node ? node->getComponent<BattleShip>() : nullptr) {
            ship->onShipStopped.removeAll(this);
            ship->onDestroyed.removeAll(this);
        }
    }
}

// Reads the player's entry in a fixed order: life, target, role, then battle. A living player with
// target "0" is waiting; with target "57" and is_attacker 1 the start is awaited; with is_attacker
// 0, on_battle decides between the two attacked states.
ClanWarPlayerState ShipsBattleController::initialState() const {
    const Ptr<GOClanWarUser> own = _clanWarModel->getPlayersData().get(_playerState->id());
    if (!own || own->live != 1) {
        // A member who joined after the war began has no ship in it.
        return ClanWarPlayerState::die;
    }
    if (!hasTarget(*own)) {
        return ClanWarPlayerState::waiting;
    }
    if (own->is_attacker == 1) {
        return ClanWarPlayerState::waiting_for_start_battle;
    }
    return own->on_battle == 1 ? ClanWarPlayerState::under_attack_in_battle : ClanWarPlayerState::under_attack;
}

Routine ShipsBattleController::initState() {
    // Lets one frame pass, so the values set by changeCurrentState are in the animator before the
    // trigger.
    co_await nextFrame;
    stateAnim->setTrigger(kInitialized);
}

void ShipsBattleController::placeCamera() {
    const Vec3 at = _playerShip ? _playerShip->transform()->position() : friendsStartCenter;
    if (const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera()) {
        // A ship at x 10 with the battle centre at x 50 puts the camera at x 40; a ship at x 90
        // puts it at x 60.
        const float towards = at.x < POBsStartCenter.x ? kCameraTowardsBattle : -kCameraTowardsBattle;
        camera->setPosition(make<Position4D>(at.x + towards, at.y, at.z + kCameraAhead, kCameraFieldOfView));
    }
}

// Places

void ShipsBattleController::generatePOBs() {
    for (int i = 1; i <= maximumPOBs; ++i) {
        // The names POB_1, POB_2 and so on are the keys of _POBs and the entries of _usedPOBs.
        // With maximumPOBs at 0 the loop makes none.
        const Ref<SceneObject> point = SceneObject::create(format("POB_{0}", i), object());
        point->addComponent<MapSceneObject>();
        // POBsRange is the full width of the area and findNewPosition takes the half: 40 gives
        // places up to 20 to either side.
        point->transform()->setPosition(findNewPosition(POBsRange * 0.5f, POBsStartCenter, _POBs, false));
        _POBs.set(point->name(), point);
    }
}

// Draws places in a square around initialPosition until one keeps the least distance to those in
// placed. With initial set, the first draw is taken unchecked.
Vec3 ShipsBattleController::findNewPosition(float range, Vec3 initialPosition,
                                            const StringMap<Ref<SceneObject>>& placed, bool initial) {
    // minimumRange is a fraction of the half width: 0.5 with a range of 20 keeps places 10 apart.
    const float leastDistance = minimumRange * range;
    Vec3 candidate = initialPosition;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        candidate = {initialPosition.x + uniform(-range, range), kSeaHeight,
                     initialPosition.z + uniform(-range, range)};
        if (initial) {
            return candidate;
        }
        const bool isFree = placed.values().all([&](const Ref<SceneObject>& other) {
            return Vec3::distance(other->transform()->position(), candidate) >= leastDistance;
        });
        if (isFree) {
            return candidate;
        }
    }
    // No free place in kPlacementTries draws: the last one is used, though it lies closer to
    // another than leastDistance.
    return candidate;
}

// Gives the users ships of the pool in turn. Living users get a place, handlers and an entry in
// fleet; dead ones have their ship hidden and no entry, so findShip returns null for them.
void ShipsBattleController::createFleets(const Ref<SceneObject>& pool, StringMap<Ref<SceneObject>>& fleet,
                                         const StringMap<bool>& users, Vec3 startCenter, float randomRotation) {
    const List<Ref<BattleShip>> ships = pool->getComponentsInChildren<BattleShip>(true);
    std::size_t index = 0;
    bool isFirstAlive = true;
    for (const auto& [userId, isAlive] : users) {
        if (index >= ships.size()) {
            break;
        }
        // The index moves on for a dead user too, so that ship is used up and not given to the
        // next.
        const Ref<BattleShip> ship = ships[static_cast<std::ptrdiff_t>(index++)];
        if (!isAlive) {
            ship->object()->setActive(false);
            continue;
        }
        // fleet holds the ships placed so far, so a new one tries to keep its distance from them.
        // The first living one has nothing to check against.
        Vec3 position =
            findNewPosition(startPositionsRange * 0.5f, startCenter, fleet, std::exchange(isFirstAlive, false));
        // Moves the place onto the nav mesh, where the agent can sail; if none is found near it,
        // the drawn place stays.
        position = NavMesh::samplePosition(position, kNavMeshSearch).value_or(position);
        ship->transform()->setPosition(position);
        if (const Ref<Buoyancy> buoyancy = ship->getComponent<Buoyancy>()) {
            buoyancy->TargetOceanPos = position.xz();
        }
        const Vec3 look = POBsStartCenter +
                          Vec3{uniform(-randomRotation, randomRotation), 0, uniform(-randomRotation, randomRotation)};
        ship->transform()->lookAt({look.x, position.y, look.z});
        ship->object()->setActive(true);
        ship->getComponent<NavMeshAgent>()->warp(position);
        ship->shipID = userId;
        ship->onShipStopped.removeAll(this);
        ship->onDestroyed.removeAll(this);
        ship->onShipStopped += bind(this, &ShipsBattleController::shipStoped);
        ship->onDestroyed += bind(this, &ShipsBattleController::shipDestroyed);
        if (isLocalPlayer(userId)) {
            _playerShip = ship;
        }
        // Must come before userUpdate, which finds the ship through the fleet.
        fleet.set(userId, ship->object());
        userUpdate(userId);
    }
}

// States

Ptr<ISchedulerTask> ShipsBattleController::scheduleInState(std::int64_t milliseconds,
                                                           void (ShipsBattleController::*action)()) {
    // Remembers the state at arming time. If another state has come by the time the task runs, the
    // action is left out.
    const ClanWarPlayerState armedIn = _currentState;
    return _scheduler->schedule(milliseconds, bind(this, [this, armedIn, action] {
                                    if (_currentState == armedIn) {
                                        (this->*action)();
                                    }
                                }));
}

// The one place where the state changes. It sets the animator, the tasks and whether a tap counts,
// then tells the screen. initial is set for a state found at the scene's start and keeps
// opponent_found and waiting_for_start_battle from arming the time-out.
void ShipsBattleController::changeCurrentState(ClanWarPlayerState state, bool initial) {
    // A delayed step belongs to the state that armed it.
    if (_stateTask) {
        _scheduler->remove(std::exchange(_stateTask, nullptr));
    }
    _currentState = state;
    switch (state) {
    case ClanWarPlayerState::die:
        _isClickActive = false;
        stateAnim->setBool(kIsLive, false);
        stateAnim->setBool(kIsUnderAttack, false);
        break;
    case ClanWarPlayerState::waiting:
        _isClickActive = true;
        stateAnim->setTrigger(kWaitComplete);
        stateAnim->setBool(kIsUnderAttack, false);
        break;
    case ClanWarPlayerState::search_opponent:
        _isClickActive = false;
        if (_searchTask) {
            _scheduler->remove(std::exchange(_searchTask, nullptr));
        }
        // additionalTime is in seconds: 10 delays the search by 10000 ms, 0 asks for no delay. The
        // widening comes before the product, so it is done in 64 bits.
        _searchTask = _scheduler->schedule(std::int64_t{_clanWarModel->additionalTime} * 1000,
                                           bind(this, &ShipsBattleController::searchBattle));
        stateAnim->setTrigger(kSearchOpponent);
        break;
    case ClanWarPlayerState::opponent_found:
        _isClickActive = false;
        // The pair that playersMatched held back sets sail now, together with the result on the
        // screen. exchange empties the slot, so it is used once.
        if (const std::optional<MatchData> held = std::exchange(_matchData, std::nullopt)) {
            matchTwoShips(held->friendId, held->foeId, held->attackerId, true);
        }
        if (!initial) {
            armBattleTimeout();
        }
        stateAnim->setTrigger(kOpponentFound);
        break;
    case ClanWarPlayerState::opponent_not_found:
        _isClickActive = false;
        _stateTask = scheduleInState(kNotFoundPauseMs, &ShipsBattleController::backToWaiting);
        stateAnim->setTrigger(kOpponentNotFound);
        break;
    case ClanWarPlayerState::waiting_for_start_battle:
        _isClickActive = true;
        // Armed again on arrival, so the full attack time counts from the end of the voyage: with
        // 30 seconds and an arrival after 8, the limit falls at 38.
        if (!initial) {
            armBattleTimeout();
        }
        // A trigger left unused by the waiting state would otherwise pull the animator out of this
        // one.
        stateAnim->resetTrigger(kWaitComplete);
        stateAnim->setTrigger(kWaitForBattleStart);
        break;
    case ClanWarPlayerState::under_attack:
        _isClickActive = false;
        // An attack ends a search that is still in its delay; once searchBattle has run, the slot
        // is already null.
        if (_searchTask) {
            _scheduler->remove(std::exchange(_searchTask, nullptr));
        }
        stateAnim->setBool(kIsUnderAttack, true);
        break;
    case ClanWarPlayerState::under_attack_in_battle:
        _isClickActive = false;
        stateAnim->setBool(kIsUnderAttack, true);
        stateAnim->setTrigger(kIsUnderAttackInBattle);
        break;
    }
    // The name of the state serves the screen as translation key for both its texts.
    shipBattleScreen->changeCurrentState(enumName(state), _isClickActive);
    _log->LogFormat(LogTag, "Current state: {0}", enumName(state));
}

void ShipsBattleController::backToWaiting() {
    changeCurrentState(ClanWarPlayerState::waiting);
}

// Gives the mediator the end time and schedules the cancel for the same moment, replacing an
// earlier time-out. With 20 seconds both lie 20000 ms ahead.
void ShipsBattleController::armBattleTimeout() {
    const Ptr<GUIClanWarMediator> mediator = classWide().mediator;
    if (mediator) {
        mediator->prepareEndTime = service<IClock>()->steadyMilliseconds() + std::int64_t{attackTime()} * 1000;
    }
    ClassWide& shared = classWide();
    if (shared.timeout) {
        _scheduler->remove(shared.timeout);
    }
    // Captures no controller and looks the mediator up when it fires, so it works after the scene
    // is gone and finds the mediator of that moment.
    shared.timeout = _scheduler->schedule(std::int64_t{attackTime()} * 1000, [] {
        if (const Ptr<GUIClanWarMediator> mediator = classWide().mediator) {
            mediator->cancelBattle();
        }
    });
}

void ShipsBattleController::click() {
    // The button is switched off in inactive states, but a tap on the pair's label arrives here
    // too, so the flag is checked again.
    if (!_isClickActive) {
        return;
    }
    if (_currentState == ClanWarPlayerState::waiting) {
        changeCurrentState(ClanWarPlayerState::search_opponent);
    } else if (_currentState == ClanWarPlayerState::waiting_for_start_battle) {
        if (const Ptr<GUIClanWarMediator> mediator = classWide().mediator) {
            mediator->showPrepare();
        }
    }
}

// The search

void ShipsBattleController::searchBattle() {
    // The task has run, so its slot is cleared; a later state change would otherwise try to remove
    // it.
    _searchTask = nullptr;
    _lastSearchOponnentStarted = service<IClock>()->steadyMilliseconds();
    _isFirstSearch = true;
    const auto mediator = IoCHelper::instantiate<GUIClanWarMediator>();
    if (const Ptr<GUIClanWarMediator> previous = std::exchange(classWide().mediator, mediator)) {
        previous->release();
    }
    mediator->initBattle(_warId, make<BattleFlowParameters>(), bind(this, &ShipsBattleController::onSearchComplete));
    mediator->onBattleStarted += bind(this, &ShipsBattleController::battleStarted);
    mediator->onPrepareClose += bind(this, &ShipsBattleController::battleCancel);
}

// The answer shows no earlier than three seconds after the request, and after at least one pause.
void ShipsBattleController::onSearchComplete() {
    const std::int64_t elapsed = service<IClock>()->steadyMilliseconds() - _lastSearchOponnentStarted;
    // exchange stands first, so the flag is cleared whatever the time. If the answer comes after
    // 500 ms and the pauses drawn are 2 seconds long, the checks fall at 500, 2500 and 4500 ms,
    // and the last one shows the result.
    if (std::exchange(_isFirstSearch, false) || elapsed < kLeastSearchMs) {
        const auto pause = static_cast<std::int64_t>(uniform(SearchTimeMin, SearchTimeMax) * 1000);
        _stateTask = scheduleInState(pause, &ShipsBattleController::onSearchComplete);
        return;
    }
    showSearchResult();
}

void ShipsBattleController::showSearchResult() {
    const Ptr<GUIClanWarMediator> mediator = classWide().mediator;
    if (mediator && mediator->isBattleFound()) {
        // Applies to the next search and is set back to 0 by battleStarted, so it holds just for a
        // fight that was not begun.
        _clanWarModel->additionalTime = kSearchDelayAfterFound;
        changeCurrentState(ClanWarPlayerState::opponent_found);
    } else {
        changeCurrentState(ClanWarPlayerState::opponent_not_found);
    }
}

// The fight has begun: its handler goes, and the time-out must go too, or it would cancel a
// running battle.
void ShipsBattleController::battleStarted() {
    ClassWide& shared = classWide();
    if (shared.mediator) {
        shared.mediator->onBattleStarted.removeAll(this);
    }
    if (shared.timeout) {
        _scheduler->remove(std::exchange(shared.timeout, nullptr));
    }
    _clanWarModel->additionalTime = 0;
}

// Changes no state; the return to waiting comes with battleCancelPair. Without a mediator or a
// time-out the matching step is left out.
void ShipsBattleController::battleCancel() {
    ClassWide& shared = classWide();
    if (shared.timeout) {
        _scheduler->remove(std::exchange(shared.timeout, nullptr));
    }
    if (shared.mediator) {
        shared.mediator->unsubscribeBattle();
    }
}

// What the war model tells

void ShipsBattleController::playersMatched(const std::string& friendId, const std::string& foeId,
                                           const std::string& attackerId, bool animate) {
    // The player's own attack waits for opponent_found, or the ships would sail while the screen
    // still shows the search. Pairs of others, and those with animate off, are matched at once.
    if (isLocalPlayer(attackerId) && animate) {
        _matchData = MatchData{friendId, foeId, attackerId};
        return;
    }
    matchTwoShips(friendId, foeId, attackerId, animate);
    if (isLocalPlayer(friendId) && animate) {
        changeCurrentState(ClanWarPlayerState::under_attack);
    }
}

void ShipsBattleController::playerInBattle() {
    changeCurrentState(ClanWarPlayerState::under_attack_in_battle);
}

// A missing ship is passed over. changeState is false for the replay, where initialState has set
// the state already.
void ShipsBattleController::battleFinished(const std::string& winnerId, const std::string& loserId, bool changeState) {
    if (const Ref<BattleShip> winner = findShip(winnerId)) {
        winner->setBattleEnd(true, true);
    }
    if (const Ref<BattleShip> loser = findShip(loserId)) {
        loser->setBattleEnd(false, true);
        AudioHelper::play3DSounds(kSoundGroup, kDrownSound, loser->object());
    }
    _shipRegionPresenter->afterShipBattleFinished(loserId);
    if (changeState && isLocalPlayer(winnerId)) {
        changeCurrentState(ClanWarPlayerState::waiting);
    } else if (changeState && isLocalPlayer(loserId)) {
        changeCurrentState(ClanWarPlayerState::die);
    }
}

void ShipsBattleController::battleCancelPair(const std::string& attackerId, const std::string& defenderId,
                                             bool animate) {
    for (const std::string& id : {attackerId, defenderId}) {
        if (const Ref<BattleShip> ship = findShip(id)) {
            ship->setBattleEnd(true, animate);
        }
    }
    _shipRegionPresenter->afterShipBattleCancel(attackerId, defenderId);
    if (animate && (isLocalPlayer(attackerId) || isLocalPlayer(defenderId))) {
        changeCurrentState(ClanWarPlayerState::waiting);
    }
    if (const Ref<AudioRoot> root = AudioHelper::audioRoot()) {
        if (const Ref<SoundGroup> group = root->findGroup(kSoundGroup)) {
            // Stops the whole group and not one pair's sound, so the battle sounds of other pairs
            // end as well.
            group->stopAll();
        }
    }
}

void ShipsBattleController::playersCountChange(int friendCount, int foeCount) {
    _shipRegionPresenter->updateUsersCount(friendCount, foeCount);
}

void ShipsBattleController::clanWarDataReceived() {
    _clanWarModel->onClanDataReceived.removeAll(this);
    const IClanWarModel& war = *_clanWarModel.instance();
    _shipRegionPresenter->updateClanInfo(ClanGOHelper::isPlayerInClanById(war.attackerClan()), war.friendClanInfo(),
                                         war.foeClanInfo());
}

// The player counts as online without a lookup. Others are updated if the library knows them, and
// keep their look otherwise.
void ShipsBattleController::userUpdate(const std::string& playerId) {
    if (isLocalPlayer(playerId)) {
        changeShipOnline(playerId, true);
    } else if (_usersLibrary->users->users_info.contains(playerId)) {
        changeShipOnline(playerId, _usersLibrary->getUserOnlineStatus(playerId) == ProfileStatus::online);
    }
}

void ShipsBattleController::changeShipOnline(const std::string& playerId, bool isOnline) {
    if (const Ref<BattleShip> ship = findShip(playerId)) {
        ship->setOnline(isOnline);
    }
}

// Searches the own fleet first. The result is null for an unknown id and for a player who was dead
// when the fleets were made.
Ref<BattleShip> ShipsBattleController::findShip(const std::string& playerId) const {
    Ref<SceneObject> node = _friendsFleet.get(playerId);
    if (!node) {
        node = _foesFleet.get(playerId);
    }
    return node ? node->getComponent<BattleShip>() : nullptr;
}

// Pairs at their battle points

void ShipsBattleController::matchTwoShips(const std::string& friendId, const std::string& foeId,
                                          const std::string& attackerId, bool animate) {
    const Ref<BattleShip> friendShip = findShip(friendId);
    const Ref<BattleShip> foeShip = findShip(foeId);
    if (!friendShip || !foeShip) {
        return;
    }
    const Ref<SceneObject> point = getPOB(friendShip->object(), foeShip->object());
    if (!point) {
        _log->LogError(LogTag, "Can't find unoccupied POB");
        return;
    }
    friendShip->isAttacker = friendId == attackerId;
    foeShip->isAttacker = foeId == attackerId;
    // Only the player's own label answers a tap: a tap on a clan mate's pair would otherwise start a search of the
    // player's own while waiting.
    Action<> onClick;
    if (isLocalPlayer(friendId) && friendId == attackerId) {
        onClick = bind(this, &ShipsBattleController::click);
    }
    _shipRegionPresenter->changeStateOnMatch(friendId, friendShip->object(), foeId, foeShip->object(), attackerId,
                                             point, std::move(onClick));
    sailToPOB(point, friendShip, foeShip, animate);
}

// Picks an unused point that is about as far from one ship as from the other and marks it as used.
// Failing that it takes the last point of the map, however uneven the distances, if that is free,
// else a random one.
Ref<SceneObject> ShipsBattleController::getPOB(const Ref<SceneObject>& friendShip, const Ref<SceneObject>& foeShip) {
    std::size_t count = 0;
    for (const auto& [name, point] : _POBs) {
        ++count;
        if (_usedPOBs.contains(name)) {
            continue;
        }
        const Vec3 at = point->transform()->position();
        const float toFoe = Vec3::distance(foeShip->transform()->position(), at);
        // A foe right on the point would mean a division by zero; the ratio then counts as 1,
        // which is fair.
        const float ratio = toFoe > 0 ? Vec3::distance(friendShip->transform()->position(), at) / toFoe : 1;
        if (static_cast<std::ptrdiff_t>(count) == _POBs.count() ||
            (ratio >= kFairRatioLow && ratio <= kFairRatioHigh)) {
            _usedPOBs.push_back(name);
            return point;
        }
    }
    if (_POBs.empty()) {
        return nullptr;
    }
    // May return a point that is in use, so two pairs can share one.
    return _POBs.values()[_placement.next(static_cast<int>(_POBs.count()))];
}

// Each ship looks at a point ahead of its own spot, in the direction away from its fleet.
void ShipsBattleController::sailToPOB(const Ref<SceneObject>& battlePoint, const Ref<BattleShip>& friendShip,
                                      const Ref<BattleShip>& foeShip, bool animate) {
    const Vec3 point = battlePoint->transform()->position();
    const float radius = twoPointsRadius;
    const float angle = uniform(kFacingAngleLow, kFacingAngleHigh) * math::kDegToRad;
    const float opposite = angle - math::kPi;
    // With radius 4, an angle of 180 degrees and the point at the origin, the friend lies at x -4
    // and the foe at x 4. The offsets, 3 to 6 each, move them apart along z as well.
    const Vec3 friendSpot{point.x + radius * std::cos(angle), 0,
                          point.z + radius * std::sin(angle) - uniform(kSpotOffsetLow, kSpotOffsetHigh)};
    const Vec3 foeSpot{point.x + radius * std::cos(opposite), 0,
                       point.z + radius * std::sin(opposite) + uniform(kSpotOffsetLow, kSpotOffsetHigh)};
    const float spread = uniform(-kLookSpread, kLookSpread);
    const Vec3 friendLook = point - (friendsStartCenter + Vec3{-spread, 0, 0});
    const Vec3 foeLook = point - (foesStartCenter + Vec3{spread, 0, 0});
    if (animate) {
        friendShip->setDestination(friendSpot);
        friendShip->lookTarget = friendSpot + friendLook;
        foeShip->setDestination(foeSpot);
        foeShip->lookTarget = foeSpot + foeLook;
        if (friendShip == _playerShip) {
            followToTheFight(point);
        }
    } else {
        friendShip->setInitState(friendSpot, friendLook);
        foeShip->setInitState(foeSpot, foeLook);
        // No voyage leads up to this, so the arrival is reported by hand, marked as initial to
        // leave the state alone.
        shipStopedWithInitial(friendShip, true);
    }
}

// The battle point may lie under the state panel along the bottom, or past the screen's edge: the camera goes along
// with the player's ship, or it would sail out of sight.
void ShipsBattleController::followToTheFight(Vec3 point) {
    if (const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera()) {
        // The fourth member of the position is the field of view; it is passed on unchanged, so
        // the zoom stays.
        const float fieldOfView = camera->getPosition()->w;
        camera->animateChangePosition(make<Position4D>(point.x, point.y, point.z, fieldOfView), kFollowSeconds, {},
                                      TargetScreenPosition::Center);
    }
}

void ShipsBattleController::shipStoped(const Ref<BattleShip>& ship) {
    shipStopedWithInitial(ship, false);
}

void ShipsBattleController::shipStopedWithInitial(const Ref<BattleShip>& ship, bool initial) {
    AudioHelper::play3DSounds(kSoundGroup, kBattleSound, ship->object());
    if (ship == _playerShip && ship->isAttacker) {
        if (!initial) {
            // Must precede the reading of the mediator below: the change arms the time-out, which
            // gives the mediator the end time of the preparation.
            changeCurrentState(ClanWarPlayerState::waiting_for_start_battle);
        }
        const Ptr<GUIClanWarMediator> mediator = classWide().mediator;
        _shipRegionPresenter->activateMatchLabel(ship->shipID, mediator ? mediator->prepareRemainTime() : -1,
                                                 mediator ? attackTime() : -1);
    } else {
        _shipRegionPresenter->activateMatchLabel(ship->shipID, -1, -1);
    }
}

void ShipsBattleController::shipDestroyed(const Ref<BattleShip>& ship) {
    ship->object()->setActive(false);
}

// Back from a fight

void ShipsBattleController::updateWarState() {
    const Ptr<GUIClanWarMediator> mediator = classWide().mediator;
    if (mediator && mediator->battleResult) {
        const std::string own = _playerState->id();
        // The player is given as attacker and animate is off, so the pair is put at its point at
        // once and no state changes.
        playersMatched(own, mediator->rivalId, own, false);
        const bool won = *mediator->battleResult;
        startRoutine(initialFinished(won ? own : mediator->rivalId, won ? mediator->rivalId : own));
        mediator->release();
        // Cleared so that the result is replayed once; the ids have been copied into the routine
        // by then.
        classWide().mediator = nullptr;
    }
    _clanWarModel->updateBattles();
}

// The ids are taken by value: the routine resumes after updateWarState has returned, when
// references to its strings would no longer hold.
Routine ShipsBattleController::initialFinished(std::string winnerId, std::string loserId) {
    co_await make<WaitSeconds>(kReplayPauseSeconds);
    battleFinished(winnerId, loserId, false);
}

} // namespace tw
