/*
 * Loads the faction event's static data once, at construction, and keeps it in Data.
 */
#include "game/events/faction/FactionEventSettings.h"

#include "base/Fields.h"
#include "game/data/libraries/DataFileReader.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(FactionMilestoneData, goal, done, reward, hero_id);
TW_FIELDS(FactionTierData, tier, reqs, milestones);
TW_FIELDS(FactionEventData, tiers);

FactionEventSettings::FactionEventSettings(const Ptr<ILog>& log, const Ptr<IWritableStorage>& storage,
                                           const Ptr<IJsonToDictionary>& json)
    : Data(DataFileReader(log, storage, json, "FactionEventSettings").readFile<FactionEventData>(FilePath)) {
    // A null read result becomes an empty record, so readers can go through Data without a null
    // check and find no tiers.
    if (!Data) {
        Data = make<FactionEventData>();
    }
}

} // namespace tw
