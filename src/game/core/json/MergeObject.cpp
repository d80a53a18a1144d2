#include "game/core/json/MergeObject.h"

#include "base/Format.h"
#include "game/core/Utils.h"
#include "game/core/json/FieldValues.h"
#include "game/core/json/IUpdateTimeHolder.h"

#include <cmath>
#include <utility>

namespace tw {

using namespace fieldValues;
using enum MergeCommand;

namespace {

using OnComplete = MergeObject::OnComplete;
using Refusal = MergeObject::Refusal;

/// While a merge refuses bad values one by one: the keys of the members being merged, and what was refused.
struct RefusingMerge {
    List<std::string> keys;
    List<Refusal> refusals;
};
thread_local RefusingMerge* refusing = nullptr;

/// Calls `step(name, command, value)` for each member of the diff, in order. A member that fails is refused alone
/// while a refusing merge runs; otherwise the failure ends the merge, naming the member's path.
template <class Step>
void forEachKey(const Json& diff, Step step) {
    for (const JsonMember& member : diff.members()) {
        if (!refusing) {
            underKey(member.key, [&] {
                step(MergeObject::getFieldName(member.key), MergeObject::getMergeCommand(member.key), member.value);
            });
            continue;
        }
        refusing->keys.push_back(member.key);
        try {
            step(MergeObject::getFieldName(member.key), MergeObject::getMergeCommand(member.key), member.value);
        } catch (const Error& error) {
            refusing->refusals.push_back({refusing->keys, error.what()});
        }
        refusing->keys.takeLast();
    }
}

/// A value of another shape than its place takes leaves the place as it was. While a refusing merge runs, that is
/// told like a refusal, so that the caller knows the copy may now differ from the sender's.
void passOver(const Json& value, std::string_view place) {
    if (refusing) {
        refusing->refusals.push_back({refusing->keys, format("{0} where {1} belongs", value.dump(), place)});
    }
}

void report(const Json& diff, const OnComplete& onComplete) {
    if (onComplete) {
        List<std::string> names;
        for (const JsonMember& member : diff.members()) {
            names.emplace_back(MergeObject::getFieldName(member.key));
        }
        onComplete(names);
    }
}

Json asArray(const Json& value) {
    return value.isArray() ? value : Json::array({value});
}

bool isContainer(const Json& node) {
    return node.isObject() || node.isArray();
}

/// Removal from a list matches scalars of the same kind and value, and nothing else.
bool isSameScalar(const Json& a, const Json& b) {
    return !isContainer(a) && a.kind() == b.kind() && a.isSinglePrecision() == b.isSinglePrecision() && a == b;
}

/// `converted` is null or of `current`'s kind, or wider. A sum that would leave the range of its integer is refused: a
/// counter that wrapped around would show a fortune as a debt.
Json applyCommand(const Json& current, const Json& converted, MergeCommand command) {
    if ((command != Add && command != Remove) || !current.isNumber() || current.isSinglePrecision()) {
        return converted;
    }
    if (converted.isNull()) {
        return current;
    }
    if (converted.isDouble()) {
        return current.asDouble() + (command == Add ? converted.asDouble() : -converted.asDouble());
    }
    const std::int64_t amount = converted.asLong();
    std::int64_t sum = 0;
    const bool overflows = command == Add ? __builtin_add_overflow(current.asLong(), amount, &sum)
                                          : __builtin_sub_overflow(current.asLong(), amount, &sum);
    const bool fits = !overflows && (!converted.isInt() || sum == static_cast<int>(sum));
    if (!fits) {
        throw Error(
            format("{0} {1} {2} leaves the range of the number", current.asLong(), command == Add ? "+" : "-", amount));
    }
    return converted.isInt() ? Json(static_cast<int>(sum)) : Json(sum);
}

// Untyped trees

void mergeTreeObject(Json& object, const Json& diff, MergeCommand outer);

void mergeTreeArray(Json& array, const Json& diff, MergeCommand command) {
    for (const Json& item : diff.items()) {
        if (command != Remove) {
            array.add(item.clone());
            continue;
        }
        for (std::size_t index = 0; index < array.size(); ++index) {
            if (isSameScalar(array[index], item)) {
                array.removeAt(index);
                break;
            }
        }
    }
}

/// An entry keeps the kind that it first had, unless a number outgrows it.
Json convertToKindOf(const Json& entry, const Json& value) {
    const auto isWithin = [&](double limit) { return !value.isNumber() || std::abs(value.asDouble()) < limit; };
    if (value.isNull() || value.kind() == entry.kind()) {
        return value;
    }
    if (entry.isInt() && isWithin(0x1p31 - 0.5)) {
        return value.asInt();
    }
    if (entry.isInteger()) {
        return isWithin(0x1p63) ? Json(value.asLong()) : value;
    }
    if (entry.isDouble()) {
        return value.asDouble();
    }
    return entry.isBool() ? Json(value.asBool()) : Json(value.asString());
}

/// `entry` is null when it is new.
void mergeTreeEntry(Json& entry, const Json& value, MergeCommand command) {
    const bool bothNumbers = entry.isNumber() && value.isNumber();
    if (entry.isNull() || (command == Set && !bothNumbers)) {
        if (!isContainer(value)) {
            entry = value;
            return;
        }
        entry = value.isObject() ? Json::object() : Json::array();
    }
    if (entry.isObject()) {
        mergeTreeObject(entry, value, command);
    } else if (entry.isArray()) {
        mergeTreeArray(entry, value, command);
    } else {
        entry = applyCommand(entry, convertToKindOf(entry, value), command);
    }
}

void mergeTreeObject(Json& object, const Json& diff, MergeCommand outer) {
    forEachKey(diff, [&](std::string_view name, MergeCommand command, const Json& value) {
        if (outer == Remove || command == Remove) {
            object.remove(name);
        } else if (Json* entry = object.find(name)) {
            mergeTreeEntry(*entry, value, command);
        } else if (command != Set || !value.isNull()) {
            Json added;
            mergeTreeEntry(added, value, command);
            object.set(name, std::move(added));
        }
    });
}

/// A record's untyped field acts as the map, list or scalar that it holds, or else as the one that the diff brings.
void mergeTreeField(Json& field, const Json& value, MergeCommand command, const OnComplete& onComplete) {
    if (field.isArray() && (command == Add || command == Remove)) {
        mergeTreeArray(field, asArray(value), command);
        return;
    }
    if (command == Set || (command == Merge && !field.isObject())) {
        const bool staysList = command == Merge && field.isArray() && !value.isNull();
        field = staysList ? Json::array() : Json();
        mergeTreeEntry(field, staysList ? asArray(value) : value, Merge);
    } else {
        mergeTreeEntry(field, value, command);
    }
    if (field.isObject() && value.isObject()) {
        report(value, onComplete);
    }
}

// Typed values

void mergeContents(Slot slot, const Json& value, MergeCommand command);

Json mergedScalar(Slot slot, const Json& value, MergeCommand command) {
    const Json converted = convertScalar(value, *slot.type);
    const bool nulledOptional = converted.isNull() && slot.kind() == Kind::Optional;
    if (command == Merge || command == Set || nulledOptional || unwrapped(*slot.type).kind() == Kind::Enum) {
        return converted;
    }
    return applyCommand(readScalar(slot), converted, command);
}

const ClassType* recordTypeOf(const Type& type) {
    return type.kind() == Kind::Pointer ? &type.as<PointerType>().target() : nullptr;
}

/// Fills an absent record, or an absent list of records, from the custom parser of its class. False without one.
bool runCustomParser(Slot slot, const Json& value) {
    if (const ClassType* record = recordTypeOf(*slot.type); record && record->parser()) {
        setRecord(slot, record->parser()(value));
        return true;
    }
    if (unwrapped(*slot.type).kind() != Kind::List) {
        return false;
    }
    const auto& listType = unwrapped(*slot.type).as<ListType>();
    const ClassType* item = recordTypeOf(listType.itemType());
    if (!item || !item->listParser()) {
        return false;
    }
    const List<Ptr<Object>> records = item->listParser()(value);
    if (value.isArray() || !records.empty()) {
        const Slot list = ensurePresent(slot);
        for (const Ptr<Object>& record : records) {
            setRecord(listType.append(list.address), record);
        }
    }
    return true;
}

/// A list that is not optional has no other way to be absent than to be empty.
bool awaitsFirstValue(Slot slot) {
    return slot.kind() == Kind::List ? slot.type->as<ListType>().size(slot.address) == 0 : isAbsent(slot);
}

void removeItem(const ListType& type, void* list, const Json& item) {
    const Kind itemKind = unwrapped(type.itemType()).kind();
    if (type.itemType().kind() != Kind::Json && (!isScalar(type.itemType()) || itemKind == Kind::Enum)) {
        return;
    }
    for (int index = 0; index < type.size(list); ++index) {
        const Slot held = type.at(list, index);
        if (isSameScalar(itemKind == Kind::Json ? held.as<Json>() : readScalar(held), item)) {
            type.removeAt(list, index);
            return;
        }
    }
}

void mergeTypedList(const ListType& type, void* list, const Json& diff, MergeCommand command) {
    const Type& itemType = type.itemType();
    for (const Json& item : diff.items()) {
        if (command == Remove) {
            removeItem(type, list, item);
        } else if (isScalar(itemType)) {
            const Json converted = convertScalar(item, itemType);
            writeScalar(type.append(list), converted);
        } else if (itemType.kind() == Kind::Json) {
            type.append(list).as<Json>() = item.clone();
        } else if (const Slot added = ensurePresent(type.append(list)); item.isObject() || added.kind() == Kind::List) {
            // An item of another shape stays appended and empty.
            mergeContents(added, item, Merge);
        }
    }
}

void mergeTypedEntry(const MapType& type, void* map, std::string_view name, const Json& value, MergeCommand command) {
    const Slot existing = type.find(map, name);
    if (command == Set && value.isNull()) {
        if (existing) {
            existing.reset();
        }
        return;
    }
    if (isScalar(type.valueType())) {
        const Json merged = existing ? mergedScalar(existing, value, command) : convertScalar(value, type.valueType());
        writeScalar(type.ensure(map, name), merged);
        return;
    }

    const Slot entry = type.ensure(map, name);
    if (entry.kind() == Kind::Json) {
        mergeTreeEntry(entry.as<Json>(), value, command);
        return;
    }
    if (value.isNull()) {
        return;
    }
    if (command == Set) {
        entry.reset();
    }
    const bool parsed = awaitsFirstValue(entry) && runCustomParser(entry, value);
    // A parsed record also takes the diff's fields by name. A parsed list would only gain a blank item for each one.
    if (!parsed || (entry.kind() == Kind::Pointer && !isAbsent(entry) && value.isObject())) {
        mergeContents(ensurePresent(entry), value, command);
    }
}

void mergeTypedMap(const MapType& type, void* map, const Json& diff, MergeCommand outer) {
    forEachKey(diff, [&](std::string_view name, MergeCommand command, const Json& value) {
        if (outer == Remove || command == Remove) {
            type.erase(map, name);
        } else {
            mergeTypedEntry(type, map, name, value, command);
        }
    });
}

void mergeField(Slot field, const Json& value, MergeCommand command, const OnComplete& onComplete) {
    if (isScalar(*field.type)) {
        writeScalar(field, mergedScalar(field, value, command));
        return;
    }
    const Kind kind = unwrapped(*field.type).kind();
    if (command == Set || (command == Merge && kind == Kind::List)) {
        field.reset();
        if (value.isNull()) {
            return;
        }
    }
    // A null names no value: a record that is not there stays away, rather than becoming a blank one that reads as
    // real (an event of no status is a running one), and nothing was refused.
    if (value.isNull() && kind != Kind::Json && kind != Kind::List && isAbsent(field)) {
        return;
    }
    if (awaitsFirstValue(field) && runCustomParser(field, value)) {
        return;
    }
    field = ensurePresent(field);
    if (kind == Kind::Json) {
        mergeTreeField(field.as<Json>(), value, command, onComplete);
        return;
    }
    mergeContents(field, kind == Kind::List ? asArray(value) : value, command);
    if (kind == Kind::Map && value.isObject()) {
        report(value, onComplete);
    }
}

void mergeFields(Instance record, const Json& diff, MergeCommand outer, const OnComplete& onComplete) {
    forEachKey(diff, [&](std::string_view name, MergeCommand command, const Json& value) {
        if (const Slot field = record.slot(name); field && outer == Remove) {
            field.reset();
        } else if (field) {
            mergeField(field, value, command, onComplete);
        }
    });
}

void setUpdateTime(Object& record, const Json& diff) {
    auto* holder = dynamic_cast<IUpdateTimeHolder*>(&record);
    if (!holder) {
        return;
    }
    const std::optional<std::string> trigger = holder->triggerFieldName();
    bool triggered = !trigger;
    for (const JsonMember& member : diff.members()) {
        triggered = triggered || MergeObject::getFieldName(member.key) == *trigger;
    }
    if (triggered) {
        holder->updatedOnClient = Utils::currentUTCTime();
    }
}

/// Merges into a list, map or record that is present. A value of another shape changes nothing.
void mergeContents(Slot slot, const Json& value, MergeCommand command) {
    if (slot.kind() == Kind::List) {
        mergeTypedList(slot.type->as<ListType>(), slot.address, value, command);
        return;
    }
    if (!value.isObject()) {
        // A removal takes nothing in: what it names is gone or stays, as the rules of removal say.
        if (command != Remove) {
            passOver(value, "an object");
        }
    } else if (slot.kind() == Kind::Map) {
        mergeTypedMap(slot.type->as<MapType>(), slot.address, value, command);
    } else if (slot.kind() == Kind::Class) {
        mergeFields(Instance::of(slot), value, command, {});
    } else if (slot.kind() == Kind::Pointer) {
        MergeObject::mergeObject(*slot.type->as<PointerType>().get(slot.address), value, command);
    }
}

} // namespace

void MergeObject::mergeObject(Object& source, const Json& diff, MergeCommand command, const OnComplete& onComplete) {
    mergeFields(source.fields(), diff, command, onComplete);
    setUpdateTime(source, diff);
}

List<Refusal> MergeObject::mergeObjectRefusingBadValues(Object& source, const Json& diff) {
    RefusingMerge merge;
    RefusingMerge* const outer = std::exchange(refusing, &merge);
    try {
        mergeObject(source, diff);
    } catch (...) {
        refusing = outer;
        throw;
    }
    refusing = outer;
    return std::move(merge.refusals);
}

namespace {

void removeAt(Json& tree, const List<std::string>& keys, int depth) {
    if (depth + 1 == keys.count()) {
        tree.remove(keys[depth]);
        return;
    }
    if (const Json* child = tree.find(keys[depth]); child && child->isObject()) {
        Json copy = child->clone();
        removeAt(copy, keys, depth + 1);
        tree.set(keys[depth], std::move(copy));
    }
}

} // namespace

Json MergeObject::withoutRefused(const Json& diff, const List<Refusal>& refusals) {
    if (refusals.empty()) {
        return diff;
    }
    Json kept = diff.clone();
    for (const Refusal& refusal : refusals) {
        removeAt(kept, refusal.keys, 0);
    }
    return kept;
}

void MergeObject::mergeMapSlot(Slot map, const Json& diff, MergeCommand command, const OnComplete& onComplete) {
    if (map.kind() == Kind::Json) {
        mergeTreeObject(map.as<Json>(), diff, command);
    } else {
        mergeTypedMap(map.type->as<MapType>(), map.address, diff, command);
    }
    report(diff, onComplete);
}

void MergeObject::mergeListSlot(Slot list, const Json& diff, MergeCommand command) {
    if (list.kind() == Kind::Json) {
        mergeTreeArray(list.as<Json>(), diff, command);
    } else {
        mergeTypedList(list.type->as<ListType>(), list.address, diff, command);
    }
}

} // namespace tw
