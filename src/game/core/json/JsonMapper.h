#pragma once

// Between JSON trees and anything with a field table, member for member. Diffs go through `MergeObject` instead.

#include "base/Fields.h"
#include "base/Json.h"

namespace tw {

/// Records become objects with all their fields, absent ones as null; enumerations become their numbers. What goes
/// out is what the record's field table names, in its order, so there are no accessors, statics or constants to tell
/// apart.
Json slotToJson(Slot slot);
Json recordToJson(Instance record);

/// The tree of a record, a pointer to one, or a list or map of anything that can be a field.
template <class T>
Json toJson(const T& value) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return recordToJson(const_cast<T&>(value).fields());
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else {
        return slotToJson(slotOf(const_cast<T&>(value)));
    }
}

/// Replaces the fields that the object names and skips unknown keys. Throws on a value of the wrong kind.
void fromJson(Object& record, const Json& object);

} // namespace tw
