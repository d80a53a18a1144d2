/*
 * Ties one region's id to the shared services, so that a caller names only the object and this
 * model adds the region. Object data comes from the aggregator and pool records go to the saver.
 * Cameras go through the game model, under a key built from the region's id, so `init` has to set
 * that id and load the table first.
 */
#include "game/map/region/RegionModel.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/data/Position.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/model/IGameModel.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/IPoolObjectsSaver.h"

namespace tw {

TW_FIELDS(MissionExtra, cameraPosition);
TW_FIELDS(MissionExtraDictionarySave, items);

RegionModel::RegionModel(Ptr<ISimpleLibrary<RegionTemplate>> regionLibrary, Ptr<IMapObjectAggregator> aggregator,
                         Ptr<IPoolObjectsSaver> poolSaver, Ptr<IGameModel> gameModel)
    : _regionLibrary(regionLibrary), _aggregator(aggregator), _poolSaver(poolSaver), _gameModel(gameModel) {}

Event<const std::string&>& RegionModel::onObjectUpdated() {
    // The event belongs to the aggregator and not to this model, so a subscriber has to remove its
    // handler itself when it goes.
    return _aggregator->onObjectUpdated;
}

void RegionModel::init(const std::string& regionMissionId) {
    _regionMissionId = regionMissionId;
    // Loads the cameras of all regions, because each save writes the whole table back; starting
    // from an empty one would drop the other regions.
    const auto saved = _gameModel->localLoad<MissionExtraDictionarySave>(MissionExtraSaveFile);
    _cameras = saved ? saved : make<MissionExtraDictionarySave>();
}

std::string RegionModel::toRegionId(const std::string& regionMissionId) const {
    // Stays empty when no region opens the mission. The search does not use `_regionMissionId`, so
    // it works before `init`.
    std::string id;
    _regionLibrary->find(
        [regionMissionId](const Ptr<RegionTemplate>& region) { return region->opensMission() == regionMissionId; },
        &id);
    return id;
}

Ptr<MapObject> RegionModel::getObject(const std::string& objectName) const {
    return _aggregator->getObject(objectName, _regionMissionId);
}

void RegionModel::saveObjectData(const std::string& objectName, const Ptr<PoolObjectData>& poolData) {
    _poolSaver->saveObjectData(_regionMissionId, objectName, poolData);
}

Ptr<PoolObjectData> RegionModel::getPoolData(const std::string& objectName) const {
    return _poolSaver->getObjectData(_regionMissionId, objectName);
}

std::string RegionModel::currentKey() const {
    // For the id "m_12" the key is "missionExtra-m_12", and the fallback file is
    // "region_position_missionExtra-m_12".
    return format("{0}-{1}", MissionExtraParameter, _regionMissionId);
}

Ptr<MissionExtra> RegionModel::currentEntry() {
    // Keeps an entry that is already there; a new one has no camera yet.
    _cameras->items.tryAdd(currentKey(), make<MissionExtra>());
    return _cameras->items.at(currentKey());
}

Ptr<MissionExtra> RegionModel::getPlayerState() const {
    // Reads with `get` and not through `currentEntry`, so that asking for the camera adds no empty
    // entry. The fallback file is read only if the table has no entry.
    Ptr<MissionExtra> state = _cameras->items.get(currentKey());
    if (!state) {
        state = _gameModel->localLoad<MissionExtra>(format(MissionPositionPath, currentKey()));
    }
    // A visit too short for any save leaves a record without a camera.
    return state && state->cameraPosition ? state : nullptr;
}

void RegionModel::savePlayerCurrentMission() {
    // Compares with the stored value first, so that entering the same region again sends no save.
    if (!_regionMissionId.empty() && _gameModel->remoteLoad(IGameModel::CurrentMissionKey) != _regionMissionId) {
        _gameModel->remoteSave(IGameModel::CurrentMissionKey, _regionMissionId);
    }
}

void RegionModel::saveCurrentMissionParametersLocal(const MissionExtra& state) {
    currentEntry()->cameraPosition = state.cameraPosition;
    _gameModel->localSave(_cameras, MissionExtraSaveFile);
}

void RegionModel::pushSavedMissionParameters() {
    // Before `init` there is no id to name the file by, and `_cameras` is still null.
    if (!_regionMissionId.empty()) {
        _gameModel->localSave(currentEntry(), format(MissionPositionPath, currentKey()));
    }
}

} // namespace tw
