#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/map/IRegionTransporter.h"

#include <set>

namespace tw {

class IGUIManager;
class ILog;
class IMapObjectAggregator;
class IMissionHelper;
class IPlayerState;
class IScreenManager;
struct GOMissionTemplate;
struct PvPShip;
struct PvPShipsGroup;
struct RegionTemplate;

/// Finds the region of an object, starts that region, and leaves a waiter that taps the object.
class RegionTransporter final : public IRegionTransporter {
public:
    static constexpr char LogTag[] = "RegionTransporter";
    static constexpr char TutorialShipRegionName[] = "region_1";
    static constexpr char TutorialShipName[] = "tutorial_ship_region_1";

    /// The game controller, the idle-moment watcher and the notices are looked up when a journey needs them, so that
    /// making this service does not make them.
    RegionTransporter(Ptr<ILog> log, Ptr<IGUIManager> gui, Ptr<IPlayerState> playerState,
                      Ptr<IScreenManager> screenManager, Ptr<IMissionHelper> missionHelper,
                      Ptr<IMapObjectAggregator> aggregator, Ptr<ISimpleLibrary<RegionTemplate>> regions,
                      Ptr<ISimpleLibrary<GOMissionTemplate>> missions);

    bool transportToBoss(const std::string& bossId, const std::string& region) override;
    bool transportToPvpBuilding(const std::string& buildingType) override;
    bool transportToMainEncounter() override;
    bool transportToExtraEncounter() override;
    bool transportToPvpShip() override;
    void transportToWeekly() override;

private:
    void goTo(const std::string& regionId, const std::string& regionMissionId, const std::string& objectId);
    std::string missionOf(const std::string& regionId) const;
    Ptr<PvPShip> findShip(const PvPShipsGroup& group) const;

    const Ptr<ILog> _log;
    const Ptr<IGUIManager> _gui;
    const Ptr<IPlayerState> _playerState;
    const Ptr<IScreenManager> _screenManager;
    const Ptr<IMissionHelper> _missionHelper;
    const Ptr<IMapObjectAggregator> _aggregator;
    const Ptr<ISimpleLibrary<RegionTemplate>> _regions;
    const Ptr<ISimpleLibrary<GOMissionTemplate>> _missions;
    /// Each region missing from the catalogue is logged once.
    mutable std::set<std::string, std::less<>> _missingRegions;
};

} // namespace tw
