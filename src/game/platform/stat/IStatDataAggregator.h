#pragma once

#include "base/Delegate.h"
#include "game/platform/stat/StatEvent.h"
#include "game/platform/stat/StatFieldsName.h"

namespace tw {

/// Keeps the groups of fields that ride along with statistics events. A name registered twice is kept twice.
class IStatDataAggregator : public virtual Object {
public:
    /// Asked at every sending.
    using Getter = Delegate<Json()>;

    virtual void registerFieldValue(FieldGroups group, const std::string& fieldName, EventFieldType fieldType,
                                    Getter getter) = 0;
    virtual void registerFieldValue(FieldGroups group, const std::string& fieldName, Getter getter) = 0;
    virtual void registerFieldValue(FieldGroups group, const std::string& fieldName, Json value) = 0;

    virtual List<EventField> getFields(FieldGroups group) const = 0;
    virtual void removeGroup(FieldGroups group) = 0;

    /// Forgets every group.
    virtual void Shutdown() = 0;
};

} // namespace tw
