#pragma once

// What each level of the two VIP tracks needs and gives. It is only shown: the bonuses that count come from the server.

#include "base/Record.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IWritableStorage;
struct Requirement;

/// One track. Entry i of every list belongs to level i + 1.
struct VIPStatusDataElement : Record {
    List<List<Ptr<Requirement>>> level_reqs;
    List<float> currency_bonus;
    List<float> card_bonus;
    List<float> stamina_regen_bonus;
    List<int> hero_task_bonus;

    int levelsCount() const { return level_reqs.count(); }

    TW_RECORD(VIPStatusDataElement);
};

struct VIPStatusDataObj : Record {
    Ptr<VIPStatusDataElement> collection;
    Ptr<VIPStatusDataElement> payments;

    TW_RECORD(VIPStatusDataObj);
};

struct VIPStatusData : Record {
    Ptr<VIPStatusDataObj> objects;

    TW_RECORD(VIPStatusData);
};

/// Reads the file once. Reach it through `BonusesHelper::VIPStatusSettingsData`.
class VIPStatusSettings : public virtual Object {
public:
    static constexpr char FilePath[] = "vip_status.json";

    VIPStatusSettings(const Ptr<ILog>& log, const Ptr<IWritableStorage>& storage, const Ptr<IJsonToDictionary>& json);

    /// Empty when the file is missing or damaged, which is logged.
    Ptr<VIPStatusData> Data;
};

} // namespace tw
