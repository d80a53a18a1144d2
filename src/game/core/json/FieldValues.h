#pragma once

// What the merge and the mapper both need to know of a slot. Scalars pass through them as JSON nodes of the matching
// kind, so that one set of conversions serves typed fields and untyped trees.

#include "base/Json.h"
#include "base/Type.h"

namespace tw::fieldValues {

/// The type inside an optional, or the type itself.
const Type& unwrapped(const Type& type);
/// Numbers, truth values, text, enumerations and dates, optional or not.
bool isScalar(const Type& type);

/// Null for an absent optional.
Json readScalar(Slot slot);
/// The node that a scalar of `type` would hold for `value`; null stays null. Throws when there is none.
Json convertScalar(const Json& value, const Type& type);
/// Stores a converted node; null gives the type's zero.
void writeScalar(Slot slot, const Json& converted);

/// True for an empty optional or pointer.
bool isAbsent(Slot slot);
/// Makes an empty value or record where there is none, and gives the slot inside any optional.
Slot ensurePresent(Slot slot);
/// Points the slot, of kind Pointer, at the record. Throws when the record is of another class.
void setRecord(Slot slot, const Ptr<Object>& record);

/// Runs `step`, and puts the key in front of an error's text, so that it reads as the path to the bad value.
template <class Step>
void underKey(std::string_view key, Step step) {
    try {
        step();
    } catch (const Error& error) {
        throw Error(std::string(key).append(": ").append(error.what()));
    }
}

} // namespace tw::fieldValues
