#pragma once

// The faction event's tiers, as the static data gives them.

#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IWritableStorage;
struct RecompenseHelper;
struct Requirement;

struct FactionMilestoneData : Record {
    int goal = 0;
    bool done = false;
    Ptr<RecompenseHelper> reward;
    std::string hero_id; ///< whose battle actions count

    TW_RECORD(FactionMilestoneData);
};

struct FactionTierData : Record {
    int tier = 0;
    List<Ptr<Requirement>> reqs;
    List<StringMap<Ptr<FactionMilestoneData>>> milestones; ///< each by goal name

    TW_RECORD(FactionTierData);
};

struct FactionEventData : Record {
    StringMap<List<Ptr<FactionTierData>>> tiers; ///< by faction name

    TW_RECORD(FactionEventData);
};

/// Reads the file once.
class FactionEventSettings : public virtual Object {
public:
    static constexpr char FilePath[] = "faction_event.json";

    FactionEventSettings(const Ptr<ILog>& log, const Ptr<IWritableStorage>& storage,
                         const Ptr<IJsonToDictionary>& json);

    /// It has no tiers when the file is missing or damaged, which is logged.
    Ptr<FactionEventData> Data;
};

} // namespace tw
