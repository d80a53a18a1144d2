/*
 * Declares the registry of fields that accompany statistics events, held by group until
 * `removeGroup` or `Shutdown` drops them.
 */
#pragma once

#include "game/platform/stat/IStatDataAggregator.h"

namespace tw {

class StatDataAggregator final : public IStatDataAggregator {
public:
    void registerFieldValue(FieldGroups group, const std::string& fieldName, EventFieldType fieldType,
                            Getter getter) override;
    void registerFieldValue(FieldGroups group, const std::string& fieldName, Getter getter) override;
    void registerFieldValue(FieldGroups group, const std::string& fieldName, Json value) override;
    List<EventField> getFields(FieldGroups group) const override;
    void removeGroup(FieldGroups group) override;
    void Shutdown() override;

private:
    struct SharedField {
        std::string fieldName;
        // Called at each read of the group, so whatever it captures by reference must live until
        // the group is removed.
        Getter getter;
    };

    OrderedMap<FieldGroups, List<SharedField>> _fields;
};

} // namespace tw
