/*
 * Gives each small record its table of fields and each enum its list of values, and works out from
 * a quest's type which date fields apply.
 */
#include "game/sequences/documents/NodeRecords.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(Loot, itemName, count, chance, inventoryName, stashName);
TW_FIELDS(InventoryLoot, inventoryName, inventoryCount);
TW_FIELDS(EnemyParameters, name, level, enhance, enhance_int, gearLevel, gems, skillbook);
TW_ENUM_VALUES(VisualNodeCounter::CounterEditType, list, manual);
TW_FIELDS(VisualNodeCounter, editType, counterType, value);
TW_FIELDS(QuestRequirements, entity, condition, parameter, value, count);
TW_ENUM_VALUES(QuestStartDateTime::QuestType, Timed, Everyday, Weekly, Monthly);
TW_FIELDS(QuestStartDateTime, questType, dailyType, monthlyType, date, day, time);

// drawTime is not named here, so it keeps its default of true for each type: Everyday uses the
// time alone, Timed the date and the time.
QuestStartDateTime::DateTimeMeta QuestStartDateTime::dateTimeFields(QuestType type) {
    return {.drawDate = type == QuestType::Timed,
            .drawDay = type == QuestType::Monthly,
            .drawDailyTypes = type == QuestType::Weekly,
            .drawMonthlyTypes = type == QuestType::Monthly};
}

} // namespace tw
