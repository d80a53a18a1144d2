/*
 * Converts scalars between typed slots and JSON nodes, and fills in absent optionals and records.
 * Writing a scalar takes two steps: convertScalar turns the incoming node into the form that the
 * target type takes, or throws, and writeScalar then stores that node. Because the conversion
 * comes first and touches no slot, a bad value leaves the old one in place. The scalar functions
 * expect a type that isScalar accepts.
 */
#include "game/core/json/FieldValues.h"

#include "base/DateTime.h"
#include "base/Format.h"

namespace tw::fieldValues {

namespace {

// Text must name a member of the enumeration, or this throws. An integer passes as it is, member
// or not, and any other node, such as true or 2.5, gives 0.
int enumNumber(const Json& value, const EnumType& type) {
    if (!value.isString()) {
        return value.isInteger() ? value.asInt() : 0;
    }
    const auto number = type.valueOf(value.text());
    if (!number) {
        throw Error(format("'{0}' is not a member of {1}", value.text(), type.name()));
    }
    return static_cast<int>(*number);
}

DateTime dateOf(const Json& value) {
    return DateTime::parse(value.text(), DateTime::kDefaultPattern);
}

} // namespace

const Type& unwrapped(const Type& type) {
    return type.kind() == Kind::Optional ? type.as<OptionalType>().valueType() : type;
}

bool isScalar(const Type& type) {
    switch (unwrapped(type).kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Long:
    case Kind::Float:
    case Kind::Double:
    case Kind::Text:
    case Kind::Enum:
        return true;
    // DateTime is the one opaque type let through, which is why the switches below can treat their
    // default case as a date.
    case Kind::Opaque:
        return unwrapped(type).is<DateTime>();
    default:
        return false;
    }
}

Json readScalar(Slot slot) {
    switch (slot.kind()) {
    case Kind::Optional:
        // The value is known to be present here, so ensurePresent just unwraps the optional and
        // reading creates nothing.
        return isAbsent(slot) ? Json() : readScalar(ensurePresent(slot));
    case Kind::Bool:
        return slot.as<bool>();
    case Kind::Int:
        return slot.as<int>();
    case Kind::Long:
        return slot.as<std::int64_t>();
    case Kind::Float:
        return slot.as<float>();
    case Kind::Double:
        return slot.as<double>();
    case Kind::Text:
        return slot.as<std::string>();
    case Kind::Enum:
        return static_cast<int>(slot.type->as<EnumType>().get(slot.address));
    default:
        return slot.as<DateTime>().toString();
    }
}

Json convertScalar(const Json& value, const Type& type) {
    if (value.isNull()) {
        return value;
    }
    switch (unwrapped(type).kind()) {
    case Kind::Bool:
        return value.asBool();
    case Kind::Int:
        return value.asInt();
    case Kind::Long:
        return value.asLong();
    case Kind::Float:
        return value.asFloat();
    case Kind::Double:
        return value.asDouble();
    case Kind::Text:
        return value.asString();
    case Kind::Enum:
        return enumNumber(value, unwrapped(type).as<EnumType>());
    default:
        // Parsing and printing again rejects a bad date before anything is stored, and gives the
        // same form of text as readScalar.
        return dateOf(value).toString();
    }
}

void writeScalar(Slot slot, const Json& converted) {
    if (converted.isNull()) {
        slot.reset();
        return;
    }
    // An empty optional must hold a value before the switch, which has no case for Optional and
    // would take it for a date.
    slot = ensurePresent(slot);
    switch (slot.kind()) {
    case Kind::Bool:
        slot.as<bool>() = converted.asBool();
        break;
    case Kind::Int:
        slot.as<int>() = converted.asInt();
        break;
    case Kind::Long:
        slot.as<std::int64_t>() = converted.asLong();
        break;
    case Kind::Float:
        slot.as<float>() = converted.asFloat();
        break;
    case Kind::Double:
        slot.as<double>() = converted.asDouble();
        break;
    case Kind::Text:
        slot.as<std::string>() = converted.text();
        break;
    case Kind::Enum:
        slot.type->as<EnumType>().set(slot.address, converted.asLong());
        break;
    default:
        slot.as<DateTime>() = dateOf(converted);
    }
}

// Looks at the outer layer alone: an optional that holds a null pointer counts as present, and so
// does an empty list or map outside an optional.
bool isAbsent(Slot slot) {
    if (slot.kind() == Kind::Optional) {
        return !slot.type->as<OptionalType>().value(slot.address);
    }
    return slot.kind() == Kind::Pointer && !slot.type->as<PointerType>().get(slot.address);
}

Slot ensurePresent(Slot slot) {
    if (slot.kind() == Kind::Optional) {
        // The recursion steps inside the optional and then creates the record if the inner slot is
        // a null pointer.
        return ensurePresent(slot.type->as<OptionalType>().ensure(slot.address));
    }
    if (isAbsent(slot)) {
        setRecord(slot, slot.type->as<PointerType>().target().create());
    }
    return slot;
}

void setRecord(Slot slot, const Ptr<Object>& record) {
    const auto& pointer = slot.type->as<PointerType>();
    if (!pointer.set(slot.address, record.get())) {
        throw Error(format("A {0} is not a {1}", record->fields().type->name(), typeName(pointer.targetId())));
    }
}

} // namespace tw::fieldValues
