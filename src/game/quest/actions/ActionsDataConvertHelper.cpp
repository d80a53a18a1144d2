/*
 * Converts action records to and from the positional JSON of quest files. `positions()` gives the
 * field for each place and `fields()` gives typed access to it; `parse` hands each pair of field
 * and element to `readField`, and `serialize` takes the same places through `writeField`. An
 * element of the wrong kind throws, while a wrong number of elements is only logged. Both
 * directions must agree on when a value stands bare, without an array around it.
 */
#include "game/quest/actions/ActionsDataConvertHelper.h"

#include "base/Text.h"
#include "game/core/json/JsonMapper.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"

namespace tw {
namespace {

void expect(bool fits, Slot field, const Json& element) {
    if (!fits) {
        throw Error(format("{0} is no value for a field of type {1}", element.dump(), field.type->name()));
    }
}

void readEnum(Slot field, const Json& element) {
    const EnumType& type = field.type->as<EnumType>();
    const std::optional<std::int64_t> named = type.valueOf(element.toString());
    // The name is tried first, then the text as a whole number. Such a number is stored without a
    // check against the enumeration's values.
    const std::optional<std::int64_t> value = named ? named : text::tryParseLong(element.toString());
    expect(value.has_value(), field, element);
    type.set(field.address, value.value());
}

void readList(Slot field, const Json& element) {
    expect(element.isArray(), field, element);
    // Empties the field first, so the file's items replace earlier ones instead of adding to them.
    field.reset();
    const ListType& type = field.type->as<ListType>();
    for (const Json& item : element.items()) {
        if (type.itemType().kind() == Kind::Text) {
            // A null item becomes an empty text, which keeps the later items at their indexes.
            type.append(field.address).as<std::string>() = item.optionalString().value_or("");
        } else if (item.isObject()) {
            const PointerType& pointer = type.itemType().as<PointerType>();
            const Ptr<Object> record = pointer.target().create();
            MergeObject::mergeObject(*record, item);
            pointer.set(type.append(field.address).address, record.get());
        }
    }
}

// "3;4.5" gives (3, 4.5), and "a;2" gives (0, 2), as a part that does not parse counts as 0. Text
// without a semicolon gives a default position, and parts after the second are ignored.
Ptr<Position2D> readPosition(const std::string& source) {
    const List<std::string> parts = text::split(source, ';');
    if (parts.count() < 2) {
        return make<Position2D>();
    }
    return make<Position2D>(text::tryParseFloat(parts[0]).value_or(0), text::tryParseFloat(parts[1]).value_or(0));
}

/// A list that a quest may leave out, as against one it gives empty.
void readOptionalTexts(Slot field, const Json& element) {
    expect(element.isArray(), field, element);
    // Gives the optional a value before any item is read, so an empty array ends as an empty list
    // and not as a missing one.
    List<std::string>& texts = field.as<std::optional<List<std::string>>>().emplace();
    for (const Json& item : element.items()) {
        texts.push_back(item.optionalString().value_or(""));
    }
}

void readField(Slot field, const Json& element) {
    // Tested by exact type ahead of the switch, so that an optional list never reaches a case that
    // would treat its slot as another type.
    if (field.type->is<std::optional<List<std::string>>>()) {
        readOptionalTexts(field, element);
        return;
    }
    switch (field.kind()) {
    case Kind::Bool:
        expect(element.isInteger(), field, element);
        // Only 1 is true; 0 and 2 both read as false.
        field.as<bool>() = element.asLong() == 1;
        break;
    case Kind::Int:
        expect(element.isInt(), field, element);
        field.as<int>() = element.asInt();
        break;
    case Kind::Float:
        expect(!element.isBool(), field, element);
        field.as<float>() = element.asFloat();
        break;
    case Kind::Text:
        expect(element.isString() || element.isNull(), field, element);
        field.as<std::string>() = element.stringOr("");
        break;
    case Kind::Enum:
        readEnum(field, element);
        break;
    case Kind::List:
        readList(field, element);
        break;
    default:
        // Every remaining kind is taken for a position, so a field of a new kind needs its own
        // case above.
        field.as<Ptr<Position2D>>() = readPosition(element.toString());
    }
}

Json writeField(Slot field) {
    if (field.kind() == Kind::Bool) {
        return field.as<bool>() ? 1 : 0;
    }
    if (field.kind() == Kind::Enum) {
        const EnumType& type = field.type->as<EnumType>();
        return type.nameOf(type.get(field.address));
    }
    if (field.type->is<Ptr<Position2D>>()) {
        const Ptr<Position2D>& position = field.as<Ptr<Position2D>>();
        // An unset position is written as null, which reads back as a default position and not as
        // an unset one.
        return position ? Json(format("{0};{1}", position->x, position->y)) : Json();
    }
    return slotToJson(field);
}

} // namespace

void ActionsDataConvertHelper::parse(BaseActionData& actionData, const Json& fileData,
                                     const std::string& questFileName) {
    const Instance record = actionData.fields();
    const List<std::string> positions = actionData.positions();
    // Here the whole value belongs to the one field. Without this branch, ["a", "b"] for a single
    // list field would be split over positions, and the list would be handed only "a".
    if (positions.count() == 1 && !actionData.forceArray()) {
        readField(record.slot(positions.front()), fileData);
        return;
    }
    // A bare value counts as an array of one: 5 for a class with three positions fills the first
    // and leaves two alone.
    const Json elements = fileData.isArray() ? fileData : Json::array({fileData});
    if (!_checkedClasses.contains(record.type)) {
        // Noted whether or not the lengths agree, so a first record that fits also ends the check
        // for its class.
        _checkedClasses.push_back(record.type);
        if (elements.size() != positions.size()) {
            _log->LogErrorFormat(
                LogTag,
                "number of quest data parameters for '{0}' in file '{1}' and action class mismatch! Need reexport!",
                record.type->name(), questFileName);
        }
    }
    // Stops at the shorter side: elements beyond the last position are ignored.
    for (std::size_t position = 0; position < std::min(positions.size(), elements.size()); ++position) {
        // An empty name is a gap in the numbering. Its element is passed over, and the later ones
        // keep their places.
        if (!positions[position].empty()) {
            readField(record.slot(positions[position]), elements[position]);
        }
    }
}

Json ActionsDataConvertHelper::serialize(BaseActionData& actionData) const {
    const Instance record = actionData.fields();
    const List<std::string> positions = actionData.positions();
    // Must stay the same test as in `parse`, or a value written bare would be read back as a row
    // of positions.
    if (positions.count() == 1 && !actionData.forceArray()) {
        return writeField(record.slot(positions.front()));
    }
    Json elements = Json::array();
    for (const std::string& field : positions) {
        // A gap has no field to take a value from, so writing throws where reading skips.
        if (field.empty()) {
            throw Error(
                format("action '{0}' has wrong ActionFieldAttribute numeration. Need fix!", record.type->name()));
        }
        if (actionData.fieldUsable(field)) {
            elements.add(writeField(record.slot(field)));
        } else {
            _log->LogFormat(LogTag, "skipping field '{0}' cause ActionFieldDependencyAttribute not met", field);
        }
    }
    return elements;
}

} // namespace tw
