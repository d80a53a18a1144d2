/*
 * Registers the fields of the action data bases, and derives from such registrations the order in
 * which fields meet JSON elements.
 */
#include "game/quest/actions/BaseActionData.h"

#include "base/Fields.h"
#include "game/core/json/ObjectUtils.h"

namespace tw {

TW_ENUM_VALUES(QuestActionType, client, server);
TW_FIELDS(BaseActionData);
TW_FIELDS(BaseConditionData, trueCondition, falseCondition);

List<std::string> BaseActionData::positions() {
    const ClassType* type = fields().type;
    List<std::string> names;
    // Own fields come first, then each base's: a condition with field `a` gives a, trueCondition,
    // falseCondition.
    for (const ClassType* owner = type; owner; owner = owner->base()) {
        for (const Field& field : type->fields()) {
            if (field.owner == owner) {
                names.push_back(field.name);
            }
        }
    }
    return names;
}

Ptr<BaseActionData> BaseActionData::Clone() {
    return ObjectUtils::deepCopy(Ptr<BaseActionData>(this));
}

} // namespace tw
