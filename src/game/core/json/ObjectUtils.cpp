/*
 * Looks up, flattens and copies two kinds of tree: JSON whose keys may carry a merge command, and
 * records described by field tables. The JSON lookups compare keys by the name left once the
 * command is stripped, and walk a dotted path by recursion, one name at a time. Record paths go
 * through slots instead, and the check for required fields rests on that walk. The deep copy runs
 * through a copier that lives for one call and remembers which records it has already copied.
 */
#include "game/core/json/ObjectUtils.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/json/FieldValues.h"
#include "game/core/json/MergeObject.h"

#include <unordered_set>

namespace tw {

namespace {

constexpr auto npos = std::string_view::npos;

// An empty root adds no dot: "+c" under "" gives "c", and under "a.b" gives "a.b.c".
std::string childPath(std::string_view root, std::string_view key) {
    return std::string(root).append(root.empty() ? "" : ".").append(MergeObject::getFieldName(key));
}

/// Only the top level may repeat a path.
void collectPaths(const Json& node, std::string_view root, bool topLevel, List<std::string>& paths,
                  std::unordered_set<std::string>& seen) {
    for (const auto& [key, value] : node.members()) {
        const std::string path = childPath(root, key);
        // The insert stands first so that it also runs at the top level. There, "x" and "+x" list
        // "x" twice; one level down the second is dropped, though its children are still visited.
        if (seen.insert(path).second || topLevel) {
            paths.push_back(path);
        }
        collectPaths(value, path, false, paths, seen);
    }
}

void addNew(Json& object, std::string_view key, const Json& value) {
    if (object.contains(key)) {
        throw Error(format("The key '{0}' comes twice", key));
    }
    object.set(key, value);
}

/// Copies each record once, so that shared records stay shared within the copy and cycles end.
class GraphCopier {
public:
    Ptr<Object> copyRecord(Object* source) {
        if (!source || _copies.contains(source)) {
            return _copies.get(source);
        }
        const Instance from = source->fields();
        // A class that merely inherits its base's table would be copied as the base and lose its
        // own part, so the table must belong to the object's actual type.
        if (from.type->id() != typeid(*source)) {
            throw Error(format("A {0} has no field table to be copied by", typeName(typeid(*source))));
        }
        // The copy is registered before its fields are followed. With A pointing to B and B back
        // to A, the second visit to A finds this copy instead of recursing forever.
        const Ptr<Object> copy = _copies.add(source, from.type->create());
        const Instance to = copy->fields();
        for (const Field& field : from.type->fields()) {
            // Plain assignment first, so pointers and JSON may still refer to the source's data
            // until the detach pass below.
            field.type().copy(to.slot(field).address, from.slot(field).address);
        }
        detachFields(to);
        return copy;
    }

private:
    void detachFields(Instance record) {
        for (const Field& field : record.type->fields()) {
            detach(record.slot(field));
        }
    }

    /// Replaces whatever a plain assignment left shared.
    void detach(Slot slot) {
        if (fieldValues::isAbsent(slot)) {
            return;
        }
        slot = fieldValues::ensurePresent(slot);
        if (slot.kind() == Kind::Json) {
            slot.as<Json>() = slot.as<Json>().clone();
        } else if (slot.kind() == Kind::Pointer) {
            fieldValues::setRecord(slot, copyRecord(slot.type->as<PointerType>().get(slot.address)));
        } else if (slot.kind() == Kind::Class) {
            // A record held by value already has its own storage, so only its fields need
            // detaching, in place.
            detachFields(Instance::of(slot));
        } else if (const auto* list = dynamic_cast<const ListType*>(slot.type)) {
            for (int index = 0; index < list->size(slot.address); ++index) {
                detach(list->at(slot.address, index));
            }
        } else if (const auto* map = dynamic_cast<const MapType*>(slot.type)) {
            // Only the values are detached; the keys stay as the assignment left them.
            for (int index = 0; index < map->size(slot.address); ++index) {
                detach(map->valueAt(slot.address, index));
            }
        }
    }

    // From each source record to its copy.
    OrderedMap<Object*, Ptr<Object>> _copies;
};

} // namespace

Json ObjectUtils::firstByPath(const Json& dictionary, std::string_view path, bool ignoreMergeCommand) {
    const std::size_t dot = path.find('.');
    const Json value = getDictionaryField(dictionary, path.substr(0, dot), ignoreMergeCommand);
    // For "a.b.c" the step takes "a" and passes on "b.c". Only the first match is followed: if "a"
    // lacks "b", a later "+a" that has it is not tried.
    return dot == npos || value.isNull() ? value : firstByPath(value, path.substr(dot + 1), ignoreMergeCommand);
}

Json ObjectUtils::getDictionaryField(const Json& dictionary, std::string_view name, bool ignoreMergeCommand) {
    if (!ignoreMergeCommand) {
        return dictionary[name];
    }
    for (const auto& [key, value] : dictionary.members()) {
        // The command is stripped from the wanted name too, so asking for "+x" also finds "x" or
        // "=x".
        if (MergeObject::getFieldName(key) == MergeObject::getFieldName(name)) {
            return value;
        }
    }
    return {};
}

List<Json> ObjectUtils::getDictionaryFields(const Json& dictionary, std::string_view name) {
    List<Json> values;
    for (const auto& [key, value] : dictionary.members()) {
        if (MergeObject::getFieldName(key) == MergeObject::getFieldName(name)) {
            values.push_back(value);
        }
    }
    return values;
}

void ObjectUtils::forAllByPath(const Json& dictionary, const Action<const Json&>& execute, std::string_view path) {
    if (const std::size_t dot = path.find('.'); dot != npos) {
        for (const Json& value : getDictionaryFields(dictionary, path.substr(0, dot))) {
            forAllByPath(value, execute, path.substr(dot + 1));
        }
    }
    // The remaining path is also tried whole, as one key: "a.b" reaches both "b" inside "a" and a
    // member literally named "a.b". Without a dot this is the only step.
    for (const Json& value : getDictionaryFields(dictionary, path)) {
        if (value.isObject()) {
            execute(value);
        }
    }
}

List<std::string> ObjectUtils::flattenDictionary(const Json& dictionary, std::string_view root) {
    List<std::string> paths;
    std::unordered_set<std::string> seen;
    collectPaths(dictionary, root, true, paths, seen);
    return paths;
}

Json ObjectUtils::flattenObject(const Json& dictionary, std::string_view root) {
    Json flat = Json::object();
    for (const auto& [key, value] : dictionary.members()) {
        // The key's command goes before the root, which may already carry its own: "+b" inside
        // "=a" becomes "+=a.b".
        const std::string path = key.substr(0, MergeObject::hasCommandInName(key) ? 1 : 0) + childPath(root, key);
        addNew(flat, path, value);
        // The value is kept whole under its own path and its members are listed again below it. A
        // path already present keeps its value here, whereas addNew throws.
        combineDictionaryDistinct(flat, flattenObject(value, path));
    }
    return flat;
}

void ObjectUtils::combineDictionaryDistinct(Json& destination, const Json& source) {
    for (const auto& [key, value] : source.members()) {
        if (!destination.contains(key)) {
            destination.set(key, value);
        }
    }
}

Json ObjectUtils::listToDictionary(const Json& source, std::string_view keyFieldName) {
    Json result = Json::object();
    for (Json item : source.items()) {
        if (item.contains(keyFieldName)) {
            // The key text is read before the field is removed: {"id":"a","n":1} is filed under
            // "a" as {"n":1}. Items without the field are skipped.
            addNew(result, item[keyFieldName].text(), item);
            item.remove(keyFieldName);
        }
    }
    return result;
}

std::optional<int> ObjectUtils::getInt(const Json& item) {
    if (item.isString()) {
        return text::tryParseInt(item.text());
    }
    // The fallback lies outside the range of int, so a value that gives no number fails the same
    // test as one that is too large, such as 3000000000.
    const std::int64_t value = item.longOr(INT64_MAX);
    return std::in_range<int>(value) ? std::optional(static_cast<int>(value)) : std::nullopt;
}

int ObjectUtils::getInt(const Json& dictionary, std::string_view fieldName) {
    const Json& value = dictionary[fieldName];
    // Text is not parsed here: "5" gives 0, and a stored 0 looks the same as a missing member.
    return value.isInt() ? value.asInt() : 0;
}

Slot ObjectUtils::fieldByPath(Object& record, std::string_view path) {
    Instance owner = record.fields();
    Slot field;
    for (const std::string& name : text::split(path, '.')) {
        // When the previous name led to something without fields, there is no owner and the path
        // ends in an empty slot.
        field = owner ? owner.slot(name) : Slot();
        if (!field || fieldValues::isAbsent(field) || (field.kind() == Kind::Json && field.as<Json>().isNull())) {
            return {};
        }
        field = fieldValues::ensurePresent(field);
        owner = Instance::of(field);
    }
    return field;
}

bool ObjectUtils::hasRequiredFields(Object& record, const List<std::string>& fields, List<std::string>* missingFields) {
    const List<std::string> missing =
        fields.filter([&](const std::string& path) { return !fieldByPath(record, path); });
    // The caller's list is replaced, not extended, so it ends up empty on success.
    if (missingFields) {
        *missingFields = missing;
    }
    return missing.empty();
}

Ptr<Object> ObjectUtils::copyGraph(Object* root) {
    // Each call starts a new copier, so a record reached from two roots copied separately gets two
    // copies.
    return GraphCopier().copyRecord(root);
}

} // namespace tw
