/*
 * Implements the run-time type descriptions: checked access to values, names of enum members, and
 * the field and method tables of classes. A ClassType is filled by extend, which copies the tables
 * of the base, and then by addField and addMethod. Instance pairs such a table with an object's
 * address. To reach a field or method it first walks up the base chain to the class that declared
 * it, since a member pointer fits only an object of that class.
 */
#include "base/Type.h"

#include <strings.h>

namespace tw {
namespace {

// Removes one underscore at most: "class_" becomes "class", and "a__" becomes "a_".
std::string withoutKeywordMark(std::string_view name) {
    if (name.ends_with('_')) {
        name.remove_suffix(1);
    }
    return std::string(name);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, so strncasecmp reads exactly that many bytes of both views,
    // which need not end in NUL.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

// Only a reference to `id` is kept; the type_info that typeid yields lives as long as the program.
Type::Type(Kind kind, const std::type_info& id, ValueOperations operations)
    : _kind(kind), _id(id), _operations(operations) {}

Type::~Type() = default;

std::string Type::name() const {
    return _kind == Kind::Text ? "text" : typeName(_id);
}

// A missing operation is reported as an Error here, so callers need not test for it first.
void Type::reset(void* value) const {
    if (!_operations.reset) {
        throw Error("A value of " + name() + " cannot be reset");
    }
    _operations.reset(value);
}

void Type::copy(void* to, const void* from) const {
    if (!_operations.copy) {
        throw Error("A value of " + name() + " cannot be copied");
    }
    _operations.copy(to, from);
}

// The match is exact: a slot of a derived class does not pass as its base. The address is tested
// before the type is used, because an empty slot may have no type.
void* Slot::checkedAddress(const std::type_info& wanted) const {
    if (!address || type->id() != wanted) {
        throw Error("Expected " + typeName(wanted) + " but found " + (address ? type->name() : "nothing"));
    }
    return address;
}

EnumType::EnumType(const std::type_info& id, ValueOperations operations, Access access, List<Member> members)
    : Type(Kind::Enum, id, operations), _access(access), _members(std::move(members)) {
    // Names are stripped once here, so valueOf and nameOf both use the short form, and a search
    // for "class_" finds nothing.
    for (Member& member : _members) {
        member.name = withoutKeywordMark(member.name);
    }
}

// The first match in declaration order wins, which matters when two names differ only in case.
std::optional<std::int64_t> EnumType::valueOf(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members) {
        if (ignoreCase ? equalIgnoringCase(member.name, name) : member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

// When several members share a value, the first declared gives the name. A number returned as text
// is not turned back by valueOf, which knows names only.
std::string EnumType::nameOf(std::int64_t value) const {
    for (const Member& member : _members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::to_string(value);
}

ClassType::ClassType(const std::type_info& id, std::string name, ValueOperations operations)
    : Type(Kind::Class, id, operations), _name(std::move(name)) {}

// A class counts as derived from itself. Descriptions are compared by address, not by name.
bool ClassType::derivesFrom(const ClassType& other) const {
    return this == &other || (_base && _base->derivesFrom(other));
}

// The result points into the field list, so adding a field can make it invalid. Inherited fields
// are found without a walk, because extend copied them.
const Field* ClassType::findField(std::string_view name) const {
    const int* position = _fieldPositions.find(name);
    return position ? &_fields[*position] : nullptr;
}

const Method* ClassType::findMethod(std::string_view name) const {
    return _methods.find(name);
}

Ptr<Object> ClassType::create() const {
    if (!_create) {
        throw Error("An empty " + _name + " cannot be made");
    }
    return _create();
}

// Must run before this class adds members, as it overwrites the tables, and after the base is
// complete, as later additions there are not seen. Copied fields and methods keep the base as
// their owner, which addressAs relies on. The `_create` function is not inherited.
void ClassType::extend(const ClassType& base, void* (*toBase)(void*)) {
    _base = &base;
    _toBase = toBase;
    _fields = base._fields;
    _fieldPositions = base._fieldPositions;
    _methods = base._methods;
    _parser = base._parser;
    _listParser = base._listParser;
}

void ClassType::addField(std::string_view name, Field field) {
    field.name = withoutKeywordMark(name);
    // The count before the push is the index of the new field. If the base has fields a and b, at
    // 0 and 1, and this class adds its own b, the new one replaces the entry at 1 and the order
    // stays.
    if (_fieldPositions.tryAdd(field.name, _fields.count())) {
        _fields.push_back(std::move(field));
    } else {
        const int shadowed = _fieldPositions.at(field.name);
        _fields[shadowed] = std::move(field);
    }
}

void ClassType::addMethod(std::string_view name, Method method) {
    method.name = withoutKeywordMark(name);
    _methods.set(method.name, method);
}

Instance Instance::of(Slot slot) {
    if (slot && slot.kind() == Kind::Class) {
        return {static_cast<const ClassType*>(slot.type), slot.address};
    }
    if (slot && (slot.kind() == Kind::Pointer || slot.kind() == Kind::Reference)) {
        // Both kinds are described by a PointerType, so the cast holds. The table comes from the
        // object itself, not from the pointer's declared target.
        if (Object* object = static_cast<const PointerType*>(slot.type)->get(slot.address)) {
            return object->fields();
        }
    }
    return {};
}

Slot Instance::slot(const Field& field) const {
    // The address is first converted to that of the field's owner, which may be a base of `type`.
    // A field of an unrelated class makes this throw.
    return {&field.type(), field.locate(addressAs(field.owner), field.member)};
}

Slot Instance::slot(std::string_view name) const {
    const Field* field = type ? type->findField(name) : nullptr;
    return field ? slot(*field) : Slot{};
}

// Only the presence of an argument is checked; its type is up to the caller.
void Instance::call(const Method& method, const void* argument) const {
    if (method.parameterType && !argument) {
        throw Error("The method " + method.name + " needs an argument");
    }
    method.call(addressAs(method.owner), method.member, argument);
}

// A base part may lie at another address than the whole object, so each step applies its own
// conversion. With C derived from B and B from A, reaching A converts C to B, then B to A; asking
// for C returns the address unchanged.
void* Instance::addressAs(const ClassType* base) const {
    void* result = address;
    for (const ClassType* current = type; current != base; current = current->_base) {
        // `current` becomes null when the chain ends without meeting `base`, so this test must
        // come before the conversion.
        if (!current || !current->_toBase) {
            throw Error("The object is no " + base->name());
        }
        result = current->_toBase(result);
    }
    return result;
}

} // namespace tw
