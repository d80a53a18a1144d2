/*
 * Keeps getters by field group and calls them when the group is read, so a reader gets the values
 * of that moment and not those of the registration.
 */
#include "game/platform/stat/StatDataAggregator.h"

namespace tw {

void StatDataAggregator::registerFieldValue(FieldGroups group, const std::string& fieldName, EventFieldType fieldType,
                                            Getter getter) {
    // The temporary field just builds the key, so "device" with the type `s` is stored as
    // "device/s".
    registerFieldValue(group, EventField(fieldName, fieldType, {}).fieldName, std::move(getter));
}

void StatDataAggregator::registerFieldValue(FieldGroups group, const std::string& fieldName, Getter getter) {
    // Appends without looking for the name: a field registered twice is listed twice until its
    // group is removed.
    _fields[group].push_back({fieldName, std::move(getter)});
}

void StatDataAggregator::registerFieldValue(FieldGroups group, const std::string& fieldName, Json value) {
    registerFieldValue(group, fieldName, Getter([value] { return value; }));
}

List<EventField> StatDataAggregator::getFields(FieldGroups group) const {
    return _fields.get(group).map([](const SharedField& field) { return EventField(field.fieldName, field.getter()); });
}

void StatDataAggregator::removeGroup(FieldGroups group) {
    _fields.erase(group);
}

void StatDataAggregator::Shutdown() {
    _fields.clear();
}

} // namespace tw
