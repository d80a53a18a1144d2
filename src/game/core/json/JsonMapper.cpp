/*
 * Walks field tables recursively in two directions: write builds a tree from a slot, and read
 * fills a slot from a tree. Both deal with scalars first and then branch on the kind of container,
 * whose helper calls back for its members or items. Writing carries a depth along. Reading empties
 * a nested container before filling it, but the record given to fromJson is not emptied, so fields
 * that the object lacks keep their values there.
 */
#include "game/core/json/JsonMapper.h"

#include "base/Format.h"
#include "game/core/json/FieldValues.h"

namespace tw {

using namespace fieldValues;

namespace {

Json write(Slot slot, int depth);

/// The bound is also what stops a cycle of records.
int deeper(int depth) {
    // The outermost container has depth 1, so kMaxDepth nested ones pass and the next one throws.
    // Scalars do not count.
    if (depth >= Json::kMaxDepth) {
        throw Error(format("Can't write JSON nested deeper than {0} levels", Json::kMaxDepth));
    }
    return depth + 1;
}

Json writeRecord(Instance record, int depth) {
    Json object = Json::object();
    for (const Field& field : record.type->fields()) {
        object.set(field.name, write(record.slot(field), depth));
    }
    return object;
}

Json writeList(const ListType& type, void* list, int depth) {
    Json array = Json::array();
    for (int index = 0; index < type.size(list); ++index) {
        array.add(write(type.at(list, index), depth));
    }
    return array;
}

Json writeMap(const MapType& type, void* map, int depth) {
    Json object = Json::object();
    for (int index = 0; index < type.size(map); ++index) {
        object.set(type.keyAt(map, index), write(type.valueAt(map, index), depth));
    }
    return object;
}

Json write(Slot slot, int depth) {
    if (isScalar(*slot.type)) {
        return readScalar(slot);
    }
    // This must come before ensurePresent, which would create the missing record: writing would
    // then change a value that toJson received as const, and a class that points to itself would
    // be expanded down to the depth limit.
    if (isAbsent(slot)) {
        return {};
    }
    slot = ensurePresent(slot);
    switch (slot.kind()) {
    case Kind::Json:
        // A clone, so that later changes to the field do not reach the written tree.
        return slot.as<Json>().clone();
    case Kind::List:
        return writeList(slot.type->as<ListType>(), slot.address, deeper(depth));
    case Kind::Map:
        return writeMap(slot.type->as<MapType>(), slot.address, deeper(depth));
    case Kind::Pointer:
    case Kind::Class:
        return writeRecord(Instance::of(slot), deeper(depth));
    default:
        throw Error(format("A {0} has no JSON form", slot.type->name()));
    }
}

void read(Slot slot, const Json& value);

void checkKind(const Json& value, Json::Kind kind) {
    if (value.kind() != kind) {
        throw Error(kind == Json::Kind::Array ? "A JSON array is expected" : "A JSON object is expected");
    }
}

void readRecord(Instance record, const Json& object) {
    checkKind(object, Json::Kind::Object);
    for (const JsonMember& member : object.members()) {
        if (const Slot field = record.slot(member.key)) {
            // Each level adds its key as the error passes through, so a bad value for b inside a
            // reads "a: b: " and then the reason.
            underKey(member.key, [&] { read(field, member.value); });
        }
    }
}

void readList(const ListType& type, void* list, const Json& array) {
    checkKind(array, Json::Kind::Array);
    for (const Json& item : array.items()) {
        // Items add no key of their own, so an error's path names the list but not the position in
        // it.
        read(type.append(list), item);
    }
}

void readMap(const MapType& type, void* map, const Json& object) {
    checkKind(object, Json::Kind::Object);
    for (const JsonMember& member : object.members()) {
        underKey(member.key, [&] { read(type.ensure(map, member.key), member.value); });
    }
}

void read(Slot slot, const Json& value) {
    if (isScalar(*slot.type)) {
        writeScalar(slot, convertScalar(value, *slot.type));
        return;
    }
    // readList only appends, so without the reset old items would stay in front of the new ones,
    // and a nested record would keep fields that the object lacks. If a later step throws, the old
    // contents are already gone.
    slot.reset();
    if (value.isNull()) {
        return;
    }
    slot = ensurePresent(slot);
    switch (slot.kind()) {
    case Kind::Json:
        slot.as<Json>() = value.clone();
        break;
    case Kind::List:
        readList(slot.type->as<ListType>(), slot.address, value);
        break;
    case Kind::Map:
        readMap(slot.type->as<MapType>(), slot.address, value);
        break;
    case Kind::Pointer:
    case Kind::Class:
        readRecord(Instance::of(slot), value);
        break;
    default:
        throw Error(format("A {0} has no JSON form", slot.type->name()));
    }
}

} // namespace

Json slotToJson(Slot slot) {
    return write(slot, 0);
}

Json recordToJson(Instance record) {
    // This call goes around write, so it passes the depth that write would have got from
    // deeper(0).
    return writeRecord(record, 1);
}

void fromJson(Object& record, const Json& object) {
    readRecord(record.fields(), object);
}

} // namespace tw
