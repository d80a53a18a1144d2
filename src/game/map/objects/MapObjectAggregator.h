/*
 * Turns missions, episodes and region records into the objects that the map shows. A region's
 * summary is counted from the same builders that single lookups use: getRegion gathers the
 * region's mission with its children, then goes through getObjectOnRegion for encounters and
 * getPoolInstance for chests, so a changed state rule moves both. Ships are the exception, tallied
 * straight from the player's pvp_ships. A lookup can have a side effect: hasPreliminarlyEnded
 * schedules an announcement and remembers its task, which is why the methods that reach it are not
 * const.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/MapObject.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IChestsController;
class IClanEventsModel;
class IEventDispatcher;
class IGameModel;
class IMissionHelper;
class IPlayerState;
class IQuestLibrary;
class IScheduler;
class ISchedulerTask;
class Payload;
enum class GlobalFlags;
struct GOMissionTemplate;
struct LevelObjectWrapper;
struct MissionWrapper;
struct PvPBuildingTemplate;
struct RegionTemplate;
struct Requirement;

/// Builds map objects from the player document and the catalogues, and announces those that may have changed.
/// It keeps none of them.
class MapObjectAggregator final : public ServerModel, public IMapObjectAggregator {
public:
    static constexpr char LogTag[] = "MapObjectAggregator";
    static constexpr char PvPBuildingsPath[] = "pvp_buildings.by_id";
    static constexpr char RegionsPath[] = "regions.opened";
    static constexpr char MissionsPath[] = "missions";
    static constexpr char PvPShipsPath[] = "pvp_ships";
    static constexpr char FakeShipName[] = "tutorial_ship";
    static constexpr char PvPShipPoolName[] = "PvPShips";
    // Shared by getPoolInstance and countChests, and both must keep testing the same prefix:
    // countChests uses the chest pool it gets back without a null check.
    static constexpr char DailyChestPrefix[] = "daily_chest";

    MapObjectAggregator(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler, Ptr<IPlayerState> playerState,
                        Ptr<IQuestLibrary> quests, Ptr<IMissionHelper> missionHelper,
                        Ptr<ISimpleLibrary<PvPBuildingTemplate>> buildings,
                        Ptr<ISimpleLibrary<GOMissionTemplate>> missions, Ptr<ISimpleLibrary<RegionTemplate>> regions,
                        Ptr<IChestsController> chests, Ptr<IGameModel> gameModel, Ptr<IEventDispatcher> bus);

    Ptr<MapObject> getObject(const std::string& objectName, const std::string& regionMissionId) override;
    void Dispose() override;

private:
    using Mission = Ptr<MissionWrapper>;

    // Each gives nothing for a name that is not of its kind.
    Ptr<MapObjectPvPBuilding> getPvpBuilding(const std::string& pvpBuildingId) const;
    Ptr<MapObjectPvPShip> getPvPShip(const std::string& shipId) const;
    Ptr<MapObjectWeekly> getWeekly(const std::string& weeklyId);
    Ptr<MapObjectRegion> getRegion(const std::string& regionId);
    Ptr<MapObjectBoss> getBoss(const std::string& bossId);
    Ptr<MapObject> getPvPShipPool(const std::string& poolId, const std::string& regionMissionId) const;
    Ptr<MapObject> getObjectOnRegion(const std::string& regionMissionId, const std::string& objectId);

    // The result is never null. When the region that opens this one is itself still closed, the
    // object comes back with no id, regionId or state filled in.
    Ptr<MapObjectRegion> getClosedRegion(const std::string& regionId, const std::string& missionId) const;
    // An empty result means that no opening quest was found, and getClosedRegion then shows the
    // region as Locked.
    std::string findOpeningRegion(const std::string& regionId) const;
    // Needs region.id and region.regionId set beforehand, and a list that is not empty with the
    // region's own mission first.
    void countEncounters(MapObjectRegion& region, const List<Mission>& missions);
    void countChests(MapObjectRegion& region, const List<Mission>& missions);
    void countShips(MapObjectRegion& region) const;

    // The region's own mission comes first and its children follow. The list is empty for an empty
    // or unknown id.
    List<Mission> getRegionAndSubmissions(const std::string& regionMissionId) const;
    // A null result means that the mission is not a pool, and the caller goes on to treat it as an
    // encounter.
    Ptr<MapObject> getPoolInstance(const Mission& mission);
    Ptr<MapObjectEncounter> getMissionInstance(const Mission& mission) const;
    Ptr<MapObject> getObjectInstance(const LevelObjectWrapper& episode, const Mission& parent) const;
    Ptr<MapObjectEncounter> getSubmissionInstance(const LevelObjectWrapper& episode, const Mission& parent) const;
    MapObjectEncounter::State missionState(const MissionWrapper& mission) const;
    MapObjectShip::State shipState(const LevelObjectWrapper& episode) const;
    List<Ptr<Requirement>> initialRequirements(const MissionWrapper& mission) const;
    bool requiredMissionActiveOrNone(const MissionWrapper& mission) const;
    bool requiredMissionFinishedOrNone(const MissionWrapper& mission) const;
    std::string getSpecialEncounterIcon(const std::string& episodeId, const MissionWrapper& parent) const;
    bool hasPreliminarlyEnded(const Mission& mission, const std::string& objectId);
    bool hasFlag(GlobalFlags flag) const;

    void announce(const std::string& name);
    void buildingsChanged(const std::string& command, const Json& change);
    void regionsChanged(const std::string& command, const Json& change);
    void missionsChanged(const std::string& command, const Json& change);
    void shipsChanged(const std::string& command, const Json& change);
    void sceneObjectUpdate(const Payload& name);
    void bossUpdated();
    std::string getRegionByBuildingId(const std::string& buildingId) const;

    const Ptr<IScheduler> _scheduler;
    const Ptr<IPlayerState> _playerState;
    const Ptr<IQuestLibrary> _quests;
    const Ptr<IMissionHelper> _missionHelper;
    const Ptr<ISimpleLibrary<PvPBuildingTemplate>> _buildings;
    const Ptr<ISimpleLibrary<GOMissionTemplate>> _missions;
    const Ptr<ISimpleLibrary<RegionTemplate>> _regions;
    const Ptr<IChestsController> _chests;
    const Ptr<IGameModel> _gameModel;
    const Ptr<IEventDispatcher> _bus;
    LazyInjection<IClanEventsModel> _clanEvents;
    // Pending announcements by object id, at most one for each. An entry goes when a lookup finds
    // that the end has come, so a later run of the same object can schedule again.
    StringMap<Ptr<ISchedulerTask>> _preliminaryEndings;
    std::string _regionalBossName;
};

} // namespace tw
