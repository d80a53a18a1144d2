/*
 * Declares the region model and the record it saves for the cameras of all regions. The model is
 * tied to one region by `init`, and its camera methods work on the table loaded there.
 */
#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/map/region/IRegionModel.h"

namespace tw {

class IGameModel;
class IMapObjectAggregator;
class IPoolObjectsSaver;
struct RegionTemplate;

/// The file with the cameras of all regions.
struct MissionExtraDictionarySave : Record {
    // Keyed by `currentKey()`, not by the bare region id. An entry may lack a camera position.
    StringMap<Ptr<MissionExtra>> items;

    TW_RECORD(MissionExtraDictionarySave);
};

/// Saves the camera twice: in the table of all regions, and in a file of its own as a fallback.
class RegionModel final : public IRegionModel {
public:
    static constexpr char MissionExtraParameter[] = "missionExtra";
    static constexpr char MissionExtraSaveFile[] = "mission_extra.json";
    // `{0}` takes the whole of `currentKey()`, prefix included.
    static constexpr char MissionPositionPath[] = "region_position_{0}";

    RegionModel(Ptr<ISimpleLibrary<RegionTemplate>> regionLibrary, Ptr<IMapObjectAggregator> aggregator,
                Ptr<IPoolObjectsSaver> poolSaver, Ptr<IGameModel> gameModel);

    Event<const std::string&>& onObjectUpdated() override;
    void init(const std::string& regionMissionId) override;
    std::string toRegionId(const std::string& regionMissionId) const override;
    Ptr<MapObject> getObject(const std::string& objectName) const override;
    void saveObjectData(const std::string& objectName, const Ptr<PoolObjectData>& poolData) override;
    Ptr<PoolObjectData> getPoolData(const std::string& objectName) const override;
    Ptr<MissionExtra> getPlayerState() const override;
    void savePlayerCurrentMission() override;
    void saveCurrentMissionParametersLocal(const MissionExtra& state) override;
    void pushSavedMissionParameters() override;

private:
    std::string currentKey() const;
    // Adds the entry if it is missing, so the const `getPlayerState` cannot use it.
    Ptr<MissionExtra> currentEntry();

    Ptr<ISimpleLibrary<RegionTemplate>> _regionLibrary;
    Ptr<IMapObjectAggregator> _aggregator;
    Ptr<IPoolObjectsSaver> _poolSaver;
    Ptr<IGameModel> _gameModel;
    // Empty until `init`; part of each key for objects, pool records and cameras.
    std::string _regionMissionId;
    // Null until `init`, so the camera methods must not be called earlier. It holds the other
    // regions' entries too, and a save writes them all.
    Ptr<MissionExtraDictionarySave> _cameras;
};

} // namespace tw
