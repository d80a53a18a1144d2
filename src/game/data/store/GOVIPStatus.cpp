/*
 * Lists the fields of the VIP records and picks the counter of GOVIPStatus that belongs to a
 * status type.
 */
#include "game/data/store/GOVIPStatus.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(GOVIPStatusType, Collection, Payment);
TW_FIELDS(GOVIPStatusBonusInfo, card_bonus, currency_bonus, stamina_regen_bonus, hero_task_bonus);
TW_FIELDS(GOVIPStatusBonus, collection, payments);
TW_FIELDS(GOVIPStatus, card_bonus, currency_coef, stamina_regen_bonus, hero_task_bonus, collection, payments,
          bonus_data);

int GOVIPStatus::getValue(GOVIPStatusType type) const {
    switch (type) {
    case GOVIPStatusType::Collection:
        return collection;
    case GOVIPStatusType::Payment:
        return payments;
    }
    // Reached only by a value outside the two enumerators, for example one cast from a number.
    return 0;
}

} // namespace tw
