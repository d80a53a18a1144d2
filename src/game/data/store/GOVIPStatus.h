#pragma once

// A player's VIP status, earned by collecting heroes and by paying, and its bonuses.

#include "base/Record.h"

namespace tw {

enum class GOVIPStatusType { Collection, Payment };
TW_ENUM(GOVIPStatusType);

struct GOVIPStatusBonusInfo : Record {
    float card_bonus = 0;
    float currency_bonus = 0;
    float stamina_regen_bonus = 0;
    int hero_task_bonus = 0;

    TW_RECORD(GOVIPStatusBonusInfo);
};

struct GOVIPStatusBonus : Record {
    Ptr<GOVIPStatusBonusInfo> collection;
    Ptr<GOVIPStatusBonusInfo> payments;

    TW_RECORD(GOVIPStatusBonus);
};

struct GOVIPStatus : Record {
    float card_bonus = 0;
    float currency_coef = 0;
    float stamina_regen_bonus = 0;
    int hero_task_bonus = 0;
    int collection = 0;
    int payments = 0;
    Ptr<GOVIPStatusBonus> bonus_data;

    int getValue(GOVIPStatusType type) const;

    TW_RECORD(GOVIPStatus);
};

} // namespace tw
