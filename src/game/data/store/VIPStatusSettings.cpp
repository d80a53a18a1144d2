#include "game/data/store/VIPStatusSettings.h"

#include "game/core/json/MergeObjectUtility.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/DataFileReader.h"
#include "game/data/requirements/RequirementsParser.h"

namespace tw {

// The merge has no parser for a list of requirement lists, so `level_reqs` is read by hand.
TW_FIELDS(VIPStatusDataElement, currency_bonus, card_bonus, stamina_regen_bonus, hero_task_bonus);
TW_FIELDS(VIPStatusDataObj, collection, payments);
TW_FIELDS(VIPStatusData, objects);

namespace {

constexpr char kLogTag[] = "VIPStatusSettings";

/// In the file a list starts at level 0; one that the file lacks gives nothing at any level. An empty list reads as
/// a missing one, since it has no level-0 entry to drop.
template <class T>
void startAtLevelOne(List<T>& bonuses, int levelsCount) {
    if (bonuses.empty()) {
        bonuses.resize(levelsCount);
    } else {
        bonuses.takeFirst();
    }
}

void completeTrack(const Ptr<ILog>& log, const char* name, const Ptr<VIPStatusDataElement>& track, const Json& source) {
    if (!track) {
        return;
    }
    const Json levels = ObjectUtils::firstByPath(source, "level_reqs");
    if (!levels.isArray()) {
        // The windows would show a track without levels: say which file is wrong rather than show nothing quietly.
        log->LogErrorFormat(kLogTag, "The track '{0}' of {1} has no level_reqs", name, VIPStatusSettings::FilePath);
    }
    for (const Json& level : levels.items()) {
        track->level_reqs.push_back(RequirementsParser::parseList(level));
    }
    startAtLevelOne(track->hero_task_bonus, track->levelsCount());
    startAtLevelOne(track->stamina_regen_bonus, track->levelsCount());
    startAtLevelOne(track->currency_bonus, track->levelsCount());
    startAtLevelOne(track->card_bonus, track->levelsCount());
}

} // namespace

VIPStatusSettings::VIPStatusSettings(const Ptr<ILog>& log, const Ptr<IWritableStorage>& storage,
                                     const Ptr<IJsonToDictionary>& json) {
    const Json tree = DataFileReader(log, storage, json, kLogTag).readTree(FilePath);
    try {
        const Ptr<VIPStatusData> data = MergeObjectUtility::asObject<VIPStatusData>(tree);
        if (data && data->objects) {
            completeTrack(log, "collection", data->objects->collection,
                          ObjectUtils::firstByPath(tree, "objects.collection"));
            completeTrack(log, "payments", data->objects->payments, ObjectUtils::firstByPath(tree, "objects.payments"));
        }
        Data = data;
    } catch (const Error& error) {
        log->LogErrorFormat(kLogTag, "Can't parse file {0}: {1}", FilePath, error.what());
    }
}

} // namespace tw
