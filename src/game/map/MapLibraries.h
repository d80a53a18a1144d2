/*
 * Ties each catalogue's record type to the JSON file it is loaded from. The file name is fixed in
 * the constructor, so whoever builds a library supplies only services. Regions and missions also
 * take a writable storage, while the PvP buildings take the disk storage alone.
 */
#pragma once

// The catalogues of the map. Their users ask the container for `ISimpleLibrary<Template>`.

#include "game/data/libraries/DirectoryLibrary.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/map/sites/PvPBuildingTemplate.h"

namespace tw {

class RegionLibrary final : public DirectoryLibrary<RegionTemplate> {
public:
    RegionLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage)
        : DirectoryLibrary(log, storage, writableStorage, "regions.json") {}
};

class MissionLibrary final : public DirectoryLibrary<GOMissionTemplate> {
public:
    MissionLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage)
        : DirectoryLibrary(log, storage, writableStorage, "missions.json") {}
};

class PvPBuildingsLibrary final : public SimpleLibrary<PvPBuildingTemplate> {
public:
    PvPBuildingsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage)
        : SimpleLibrary(log, storage, "pvp_buildings.json") {}

private:
    // A virtual call made from a base constructor would not reach this override.
    std::string rootName() const override { return "buildings"; }
};

} // namespace tw
