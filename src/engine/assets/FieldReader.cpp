/*
 * Writes YAML content into the fields of objects through their type descriptions. `readFields`
 * walks a map, `readField` finds the field for a key, and `read` chooses how to fill it by the
 * type of its slot. Containers and nested classes call `read` again for their parts, down to
 * single values. Asset names are resolved through `Assets` on the way, so reading may load further
 * files.
 */
#include "engine/assets/FieldReader.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Layers.h"

#include <typeindex>
#include <unordered_map>

namespace tw {

namespace {

// In a map that describes a new object, this key names its class, so it must not be looked up as a
// field.
constexpr std::string_view kClassKey = "class";

// `read` asks here before it looks at the kind of a type, so a reader added here replaces the
// built-in handling. A later reader for the same type replaces the earlier one.
std::unordered_map<std::type_index, ValueReader> valueReaders;

/// A number, or a layer mask given as a list of layer names.
int readInt(const ContentNode& node) {
    if (!node.isList()) {
        return node.asInt();
    }
    int mask = 0;
    for (const ContentNode& item : node.items()) {
        // Layers 2 and 5 give 4 | 32 = 36, and an empty list gives 0.
        mask |= 1 << FieldReader::readLayer(item);
    }
    return mask;
}

/// A name or a number; a list combines flags.
std::int64_t readEnum(const ContentNode& node, const EnumType& type) {
    if (node.isList()) {
        std::int64_t flags = 0;
        for (const ContentNode& item : node.items()) {
            // Members with the values 1 and 4 give 5. An empty list gives 0.
            flags |= readEnum(item, type);
        }
        return flags;
    }
    // YAML reads a plain "Null" as no value.
    const std::string name = node.stringOr("null");
    // The first match wins, so a member's name goes before a number.
    for (const auto& value : {type.valueOf(name), type.valueOf(name, true), text::tryParseLong(name)}) {
        if (value) {
            return *value;
        }
    }
    const auto names = type.members().map([](const EnumType::Member& member) { return member.name; });
    node.fail(format("expected one of {0}, found '{1}'", text::join(names, ", "), name));
}

// Nodes keep only the text of a scalar, so its type is worked out here: "3" becomes an integer,
// "1.5" a double, "true" a bool, and what is none of these stays text. Quotes in the file make no
// difference.
Json readJson(const ContentNode& node) {
    if (node.isScalar()) {
        const std::string& value = node.asString();
        // Integers are tried before doubles so that whole numbers stay whole. A failed attempt
        // gives a null value, which is skipped.
        for (const Json& parsed :
             {Json(text::tryParseInt(value)), Json(text::tryParseDouble(value)), Json(text::tryParseBool(value))}) {
            if (!parsed.isNull()) {
                return parsed;
            }
        }
        return value;
    }
    // A null node becomes a null value, and the loop below finds no members in it.
    Json json = node.isList() ? Json::array() : node.isMap() ? Json::object() : Json();
    for (const ContentNode& child : node.isList() ? node.items() : node.members()) {
        if (node.isList()) {
            json.add(readJson(child));
        } else {
            json.set(child.key(), readJson(child));
        }
    }
    return json;
}

Ptr<Object> loadAsset(const ContentNode& node, const std::type_info& type) {
    Ptr<Object> asset;
    // The error for a missing asset does not say who asked for it; `blame` adds this node's file
    // and line.
    node.blame([&] { asset = Assets::loadObject(type, node.asString()); });
    return asset;
}

// Covers a list of references as well as a single one, as `read` has to send both away before its
// switch, which has no case for a reference.
bool holdsReferences(const Type& type) {
    return type.kind() == Kind::Reference ||
           (type.kind() == Kind::List && type.as<ListType>().itemType().kind() == Kind::Reference);
}

} // namespace

void addValueReader(const std::type_info& type, ValueReader reader) {
    valueReaders[type] = std::move(reader);
}

const Field* FieldReader::findField(const ClassType& type, std::string_view key) {
    const Field* field = type.findField(key);
    // Lets content write "speed" for a field called "_speed". A field with the exact name goes
    // first.
    return field ? field : type.findField("_" + std::string(key));
}

int FieldReader::readLayer(const ContentNode& node) {
    const int layer = text::tryParseInt(node.asString()).value_or(Layers::byName(node.asString()));
    // One check for numbers and names alike. `readInt` shifts by the result and relies on this
    // range.
    if (layer < 0 || layer >= Layers::kCount) {
        node.fail(format("there is no layer '{0}'", node.asString()));
    }
    return layer;
}

// The object itself goes before its components, and among those the first that fits is taken. Null
// means that nothing fits.
Object* FieldReader::findTarget(SceneObject& object, const PointerType& pointer) {
    if (pointer.accepts(&object)) {
        return &object;
    }
    for (const Ptr<Component>& component : object.componentList()) {
        if (pointer.accepts(component.get())) {
            return component.get();
        }
    }
    return nullptr;
}

// Only keys in the map are written, so a field that content leaves out keeps the value it had.
void FieldReader::readFields(const ContentNode& map, Instance instance, std::string_view ignoredKey) {
    for (const ContentNode& member : map.members()) {
        if (member.key() != ignoredKey) {
            readField(member, instance);
        }
    }
}

void FieldReader::readField(const ContentNode& member, Instance instance) {
    const Field* field = findField(*instance.type, member.key());
    if (!field) {
        const auto names = instance.type->fields().map([](const Field& known) { return known.name; });
        member.fail(format("{0} has no field '{1}' (it has: {2})", instance.type->name(), member.key(),
                           text::join(names, ", ")));
    }
    read(member, instance.slot(*field));
}

void FieldReader::read(const ContentNode& node, Slot slot) {
    // This has to come first, or a type with its own reader would be handled by its kind.
    if (const auto reader = valueReaders.find(slot.type->id()); reader != valueReaders.end()) {
        return node.blame([&] { reader->second(node, slot.address); });
    }
    if (holdsReferences(*slot.type)) {
        return readReferences(node, slot);
    }
    switch (slot.kind()) {
    case Kind::Bool:
        slot.as<bool>() = node.asBool();
        return;
    case Kind::Int:
        slot.as<int>() = readInt(node);
        return;
    case Kind::Long:
        // `parseLong` knows nothing of the node, so `blame` gives its error a place.
        return node.blame([&] { slot.as<std::int64_t>() = text::parseLong(node.asString()); });
    case Kind::Float:
        slot.as<float>() = node.asFloat();
        return;
    case Kind::Double:
        slot.as<double>() = node.asDouble();
        return;
    case Kind::Text:
        // A key with nothing after it gives an empty text, not an error.
        slot.as<std::string>() = node.stringOr("");
        return;
    case Kind::Json:
        slot.as<Json>() = readJson(node);
        return;
    case Kind::Enum:
        return slot.type->as<EnumType>().set(slot.address, readEnum(node, slot.type->as<EnumType>()));
    case Kind::Optional:
        // Null empties the optional. Otherwise the inner value is made first, so that `read` has a
        // slot to write into.
        return node.isNull() ? slot.reset() : read(node, slot.type->as<OptionalType>().ensure(slot.address));
    case Kind::List:
        return readList(node, slot);
    case Kind::Map:
        // Unlike a list, the map is not reset, so entries under keys that content does not mention
        // remain.
        for (const ContentNode& member : node.members()) {
            read(member, slot.type->as<MapType>().ensure(slot.address, member.key()));
        }
        return;
    case Kind::Pointer:
        return readPointer(node, slot);
    case Kind::Class:
        return readFields(node, Instance::of(slot));
    default:
        node.fail(format("content cannot give a value of {0}", slot.type->name()));
    }
}

void FieldReader::readList(const ContentNode& node, Slot slot) {
    const auto& list = slot.type->as<ListType>();
    // Content replaces the list instead of adding to it, and a null node leaves it empty.
    slot.reset();
    // A single value for a list of anything but pointers also goes this way, and `items` rejects
    // it.
    if (!node.isScalar() || list.itemType().kind() != Kind::Pointer) {
        for (const ContentNode& item : node.items()) {
            read(item, list.append(slot.address));
        }
        return;
    }
    // One name for a list of assets: a sheet or a folder.
    const auto& pointer = list.itemType().as<PointerType>();
    node.blame([&] {
        for (const Ptr<Object>& asset : Assets::findObjects(pointer.targetId(), node.asString())) {
            pointer.set(list.append(slot.address).address, asset.get());
        }
    });
    // The list was reset above, so a size of 0 means that neither a file nor a folder gave an
    // asset.
    if (list.size(slot.address) == 0) {
        node.fail(format("there are no assets at '{0}'", node.asString()));
    }
}

// Null clears the pointer, a name points it to a loaded asset, and a map makes a new object and
// fills it. A list goes the way of a name and fails in `asString`.
void FieldReader::readPointer(const ContentNode& node, Slot slot) {
    const auto& pointer = slot.type->as<PointerType>();
    if (!node.isMap()) {
        pointer.set(slot.address, node.isNull() ? nullptr : loadAsset(node, pointer.targetId()).get());
        return;
    }
    const ContentNode& className = node[kClassKey];
    // Without a class key, the type that the pointer is declared for is created, provided that it
    // can be.
    const ClassType* type = className ? ComponentClasses::find(className.asString()) : &pointer.target();
    if (!type || !type->canCreate()) {
        node.fail(className ? format("unknown class '{0}'", className.asString()) : "expected the name of an asset");
    }
    const Ptr<Object> record = type->create();
    // `set` tells whether the object fits the pointer, so a class of the wrong type is refused
    // before any of its fields are read.
    if (!pointer.set(slot.address, record.get())) {
        node.fail(format("{0} is no {1}", type->name(), typeName(pointer.targetId())));
    }
    readFields(node, record->fields(), kClassKey);
}

// A list comes back here item by item, since `readList` calls `read` for each one.
void FieldReader::readReferences(const ContentNode& node, Slot slot) {
    if (slot.kind() == Kind::List) {
        return readList(node, slot);
    }
    if (node.isNull()) {
        return slot.reset();
    }
    const auto& pointer = slot.type->as<PointerType>();
    // The name is that of a template, and the target is the template's own object or component,
    // not a copy of it.
    Object* target = findTarget(*loadAsset(node, typeid(SceneObject)).as<SceneObject>(), pointer);
    if (!target) {
        node.fail(format("the template '{0}' has no {1}", node.asString(), typeName(pointer.targetId())));
    }
    pointer.set(slot.address, target);
}

} // namespace tw
