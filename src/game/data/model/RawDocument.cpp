#include "game/data/model/RawDocument.h"

#include "base/Type.h"
#include "game/core/json/FieldValues.h"
#include "game/core/json/MergeObject.h"

namespace tw {
namespace {

/// Looks through optionals and pointers.
const Type& contentOf(const Type& type) {
    if (type.kind() == Kind::Optional) {
        return type.as<OptionalType>().valueType();
    }
    return type.kind() == Kind::Pointer ? type.as<PointerType>().target() : type;
}

/// Null for a key that the typed document does not hold.
const Type* childOf(const Type& parent, std::string_view name) {
    if (parent.kind() == Kind::Map) {
        return &contentOf(parent.as<MapType>().valueType());
    }
    const Field* field = parent.kind() == Kind::Class ? parent.as<ClassType>().findField(name) : nullptr;
    return field ? &contentOf(field->type()) : nullptr;
}

/// False when the field takes the value as the entry of a map would.
bool mergeAsField(Json& field, const Type& type, MergeCommand command, const Json& value) {
    if (type.kind() == Kind::List && field.isArray() && command != MergeCommand::Set && !value.isNull()) {
        if (command == MergeCommand::Merge) {
            field = Json::array();
        }
        MergeObject::mergeList(field, value.isArray() ? value : Json::array({value}), command);
        return true;
    }
    if (command != MergeCommand::Remove) {
        return false;
    }
    if (field.isObject()) {
        MergeObject::mergeDictionary(field, value, command);
        return true;
    }
    if (field.isInteger() && value.isInteger()) {
        field = type.kind() == Kind::Int ? Json(field.asInt() - value.asInt()) : Json(field.asLong() - value.asLong());
        return true;
    }
    return false;
}

/// False when the plain merge of trees does the right thing.
bool mergeKnown(Json& tree, const Type& type, const JsonMember& member) {
    const std::string_view name = MergeObject::getFieldName(member.key);
    const MergeCommand command = MergeObject::getMergeCommand(member.key);
    const Type* child = childOf(type, name);
    Json* entry = tree.find(name);
    if (!child || !entry) {
        return false;
    }
    if (type.kind() == Kind::Class && mergeAsField(*entry, *child, command, member.value)) {
        return true;
    }
    const bool merges = command == MergeCommand::Merge || command == MergeCommand::Add;
    if (merges && entry->isObject() && member.value.isObject()) {
        RawDocument::merge(*entry, member.value, *child);
        return true;
    }
    // A tree's entry keeps the kind of its first value, but a field may get 1 and then 1.5, or a number and then a
    // name.
    const bool assigns = command == MergeCommand::Merge || command == MergeCommand::Set;
    if (assigns && fieldValues::isScalar(*child)) {
        *entry = member.value.clone();
        return true;
    }
    return false;
}

/// `type` is null where the typed document holds nothing; the untyped merge takes such parts as maps.
Json differenceOf(const Json& tree, const Json& wanted, const Type* type) {
    Json diff = Json::object();
    for (const JsonMember& member : wanted.members()) {
        const Json* held = tree.find(member.key);
        if (held && held->isObject() && member.value.isObject()) {
            const Json inner = differenceOf(*held, member.value, type ? childOf(*type, member.key) : nullptr);
            if (!inner.empty()) {
                diff.set(member.key, inner);
            }
        } else if (!held || !(*held == member.value)) {
            const bool whole = member.value.isObject() || member.value.isArray();
            diff.set(whole ? "=" + member.key : member.key, member.value.clone());
        }
    }
    const bool isRecord = type && type->kind() == Kind::Class;
    for (const JsonMember& member : tree.members()) {
        if (!wanted.contains(member.key)) {
            diff.set((isRecord ? "=" : "-") + member.key, Json());
        }
    }
    return diff;
}

} // namespace

Json RawDocument::difference(const Json& tree, const Json& wanted, const Type& type) {
    return differenceOf(tree, wanted, &type);
}

void RawDocument::merge(Json& tree, const Json& diff, const Type& type) {
    for (const JsonMember& member : diff.members()) {
        if (!mergeKnown(tree, type, member)) {
            MergeObject::mergeDictionary(tree, Json::object({member}));
        }
    }
}

} // namespace tw
