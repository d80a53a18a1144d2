#pragma once

#include "game/map/chests/IChestsController.h"
#include "game/map/objects/MapObject.h"

namespace tw {

class IGameModel;
class ISimpleDiskStorage;
struct MissionWrapper;

struct ChestsSettings : Record {
    int period = 0; // hours
    int chestsPerPeriod = 0;
    /// The most chests that may wait on a map, by the region's mission. A region that is not listed has no limit.
    StringMap<int> maxChestsPerRegion;

    TW_RECORD(ChestsSettings);
};

/// One region's counts for one run of its daily quest.
struct ChestsData : Record {
    int collectedChests = 0;
    /// Those that would have exceeded the region's limit.
    int lostChests = 0;
    std::int64_t questStartTime = 0;

    TW_RECORD(ChestsData);
};

/// Without a positive period in its settings, the whole day is one period.
class ChestsController final : public IChestsController {
public:
    static constexpr char ChestsSettingsFileName[] = "chest_settings.json";
    static constexpr char ChestsRemoteKey[] = "region_{0}_chest";

    /// The storage over the downloaded data reads the settings file, parses it and merges it by field name.
    ChestsController(Ptr<IGameModel> gameModel, Ptr<ISimpleDiskStorage> storage);

    bool updateChestsData(const Ptr<MapObjectPooled<MapObjectChest>>& objects, const std::string& regionId,
                          const Ptr<MissionWrapper>& missionWrapper) override;

private:
    int currentPeriod(const Ptr<MissionWrapper>& mission) const;
    /// Nothing while the mission's quest is not running.
    std::optional<std::int64_t> questStart(const MissionWrapper& mission) const;
    /// Returns the number of lost chests.
    int updateCounts(const std::string& regionId, std::int64_t start, int due, int collected);

    Ptr<IGameModel> _gameModel;
    Ptr<ChestsSettings> _settings;
};

} // namespace tw
