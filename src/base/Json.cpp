/*
 * Implements a JSON value as a kind tag over a union: numbers and text sit in the value itself,
 * while an array or object is a pointer to a node that counts its owners. Copying raises that
 * count, so copies share one node until clone separates them. Number and truth conversions run
 * through helpers that give nothing on failure, which the throwing accessors turn into an Error
 * and the others into the fallback. Objects keep members in insertion order and, once large, a
 * hash index of their positions. The tag must match the live union member whenever a value is
 * copied, moved or destroyed.
 */
#include "base/Json.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/JsonNodes.h"
#include "base/JsonReader.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

namespace tw {

namespace {

// Up to 24 members a lookup scans the list; the 25th makes append build the hash index.
constexpr std::size_t kLargestUnindexedObject = 24;
constexpr int kLongestQuotedValue = 60;

[[noreturn]] void throwWrongKind(const Json& node, std::string_view wanted) {
    throw Error(format("The JSON value {0} is not {1}", text::truncate(node.dump(), kLongestQuotedValue), wanted));
}

template <class T>
T required(const std::optional<T>& value, const Json& node, std::string_view wanted) {
    if (!value) {
        throwWrongKind(node, wanted);
    }
    return *value;
}

// Text is cut at its first ".", so "12.9" gives 12, whereas the double 12.9 goes through
// roundToLong.
std::optional<std::int64_t> toLong(const Json& node) {
    if (node.isString()) {
        const std::string_view digits = node.text();
        return text::tryParseLong(digits.substr(0, digits.find('.')));
    }
    if (node.isDouble()) {
        const double value = node.asDouble();
        // 2^63 itself does not fit a signed 64-bit integer, hence the strict upper bound. NaN
        // fails both comparisons and gives nothing.
        return value >= -0x1p63 && value < 0x1p63 ? std::optional(roundToLong(value)) : std::nullopt;
    }
    // asLong returns the stored integer directly for these kinds, so the two functions do not call
    // each other endlessly.
    return node.isInteger() || node.isBool() ? std::optional(node.asLong()) : std::nullopt;
}

std::optional<int> toInt(const Json& node) {
    const auto value = toLong(node);
    // Out-of-range values are refused, not wrapped: 3000000000 makes asInt throw and intOr return
    // its fallback.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<double> toDouble(const Json& node) {
    if (node.isString()) {
        return text::tryParseDouble(node.text());
    }
    return node.isNumber() || node.isBool() ? std::optional(node.asDouble()) : std::nullopt;
}

std::optional<bool> toBool(const Json& node) {
    if (node.isString()) {
        return text::tryParseBool(node.text());
    }
    return node.isNumber() || node.isBool() ? std::optional(node.asDouble() != 0) : std::nullopt;
}

bool hasOwnText(const Json& node) {
    return node.isString() || node.isNumber() || node.isBool();
}

} // namespace

JsonMember* Json::ObjectNode::find(std::string_view key) {
    if (_slots.empty()) {
        for (JsonMember& member : members) {
            if (member.key == key) {
                return &member;
            }
        }
        return nullptr;
    }
    // Linear probing: a different key in the slot means trying the next one, wrapping at the end,
    // and an empty slot proves the key absent.
    for (std::size_t slot = firstSlot(key); _slots[slot] != 0; slot = (slot + 1) & (_slots.size() - 1)) {
        if (JsonMember& member = members[_slots[slot] - 1]; member.key == key) {
            return &member;
        }
    }
    return nullptr;
}

// Does not look for an existing key, so the caller must know that it is new. The returned
// reference holds only until the members next move.
Json& Json::ObjectNode::append(std::string key, Json value) {
    members.push_back({std::move(key), std::move(value)});
    // The index stays at most half full, which guarantees the empty slot that ends each probe.
    // With 128 slots the 64th member still fits; the 65th causes a rebuild with 512.
    if (members.size() * 2 <= _slots.size()) {
        index(members.size() - 1);
    } else if (members.size() > kLargestUnindexedObject) {
        reindex();
    }
    return members.back().value;
}

// Rebuilds the index from the member list, or leaves it empty for a small object, which sends find
// back to scanning. 25 members get bit_ceil(100) = 128 slots.
void Json::ObjectNode::reindex() {
    _slots.clear();
    if (members.size() > kLargestUnindexedObject) {
        _slots.resize(std::bit_ceil(members.size() * 4));
        for (std::size_t position = 0; position < members.size(); ++position) {
            index(position);
        }
    }
}

std::size_t Json::ObjectNode::firstSlot(std::string_view key) const {
    // The mask replaces a modulo and works only because the slot count is a power of two. The
    // index must not be empty here.
    return std::hash<std::string_view>()(key) & (_slots.size() - 1);
}

void Json::ObjectNode::index(std::size_t position) {
    std::size_t slot = firstSlot(members[position].key);
    while (_slots[slot] != 0) {
        slot = (slot + 1) & (_slots.size() - 1);
    }
    // Positions are stored plus one, because 0 marks an empty slot.
    _slots[slot] = static_cast<std::uint32_t>(position + 1);
}

Json::Json(std::string value) noexcept : _kind(Kind::String), _string(std::move(value)) {}

Json::Json(std::string_view value) : _kind(Kind::String), _string(value) {}

Json::Json(const char* value) : Json(value ? Json(std::string_view(value)) : Json()) {}

Json::Json(const Json& other) : _kind(other._kind), _singlePrecision(other._singlePrecision) {
    if (isString()) {
        // No string lives in the union yet, so it has to be constructed in place; assigning to it
        // would be undefined.
        std::construct_at(&_string, other._string);
        return;
    }
    copyPlainValue(other);
    if (isArray()) {
        ++_array->owners;
    } else if (isObject()) {
        ++_object->owners;
    }
}

Json::Json(Json&& other) noexcept {
    take(other);
}

// The parameter already holds its own copy or share before the old value is released, so a node
// can be assigned from itself or from one of its own children.
Json& Json::operator=(Json other) noexcept {
    release();
    take(other);
    return *this;
}

// Expects this value to own nothing, as its old content is overwritten without a release. A shared
// node changes hands with its owner count untouched, and the source is left null so that its
// destructor releases nothing.
void Json::take(Json& other) noexcept {
    _kind = std::exchange(other._kind, Kind::Null);
    _singlePrecision = other._singlePrecision;
    if (isString()) {
        std::construct_at(&_string, std::move(other._string));
        std::destroy_at(&other._string);
    } else {
        copyPlainValue(other);
    }
    other._integer = 0;
}

// Reads this value's own kind, which must be set beforehand, and leaves owner counts to the
// caller.
void Json::copyPlainValue(const Json& other) noexcept {
    switch (_kind) {
    case Kind::Array:
        _array = other._array;
        break;
    case Kind::Object:
        _object = other._object;
        break;
    case Kind::Double:
        _real = other._real;
        break;
    default:
        _integer = other._integer;
    }
}

// Leaves the kind and the dangling content in place, so the value must be refilled by take or
// cease to exist right after.
void Json::release() noexcept {
    if (isString()) {
        std::destroy_at(&_string);
    } else if (isArray() && --_array->owners == 0) {
        delete _array;
    } else if (isObject() && --_object->owners == 0) {
        delete _object;
    }
}

Json Json::object() {
    Json result;
    result._object = new ObjectNode;
    // Set after the allocation: if new throws, the destructor still sees a null and not an object
    // without a node.
    result._kind = Kind::Object;
    return result;
}

Json Json::object(std::initializer_list<JsonMember> members) {
    Json result = object();
    for (const auto& [key, value] : members) {
        // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 ends as
        // a=3, b=2.
        result.set(key, value);
    }
    return result;
}

Json Json::array() {
    Json result;
    result._array = new ArrayNode;
    result._kind = Kind::Array;
    return result;
}

Json Json::array(std::initializer_list<Json> items) {
    return arrayOf(items);
}

Json Json::parse(std::string_view text) {
    return JsonReader(text).read();
}

bool Json::asBool() const {
    return required(toBool(*this), *this, "a truth value");
}

int Json::asInt() const {
    return required(toInt(*this), *this, "a 32-bit integer");
}

std::int64_t Json::asLong() const {
    // Besides saving work, the direct return is what toLong relies on for integers and truth
    // values.
    return isInteger() || isBool() ? _integer : required(toLong(*this), *this, "a 64-bit integer");
}

float Json::asFloat() const {
    return static_cast<float>(asDouble());
}

double Json::asDouble() const {
    if (isInteger() || isBool()) {
        return static_cast<double>(_integer);
    }
    return isDouble() ? _real : required(toDouble(*this), *this, "a number");
}

// Numbers and truth values are turned into text as well, unlike in text(), which accepts string
// nodes only.
std::string Json::asString() const {
    if (!hasOwnText(*this)) {
        throwWrongKind(*this, "text");
    }
    return toString();
}

bool Json::boolOr(bool fallback) const {
    return toBool(*this).value_or(fallback);
}

int Json::intOr(int fallback) const {
    return toInt(*this).value_or(fallback);
}

std::int64_t Json::longOr(std::int64_t fallback) const {
    return toLong(*this).value_or(fallback);
}

float Json::floatOr(float fallback) const {
    return static_cast<float>(doubleOr(fallback));
}

double Json::doubleOr(double fallback) const {
    return toDouble(*this).value_or(fallback);
}

std::string Json::stringOr(std::string_view fallback) const {
    return hasOwnText(*this) ? toString() : std::string(fallback);
}

std::optional<std::string> Json::optionalString() const {
    return isString() ? std::optional(_string) : std::nullopt;
}

const std::string& Json::text() const {
    if (!isString()) {
        throwWrongKind(*this, "text");
    }
    return _string;
}

std::string Json::toString() const {
    switch (_kind) {
    case Kind::Null:
        return {};
    case Kind::Bool:
        return tw::toString(_integer != 0);
    case Kind::Double:
        // 0.1f is stored as a double slightly above 0.1; going back to float prints "0.1" where
        // the double would print 0.100000001490116.
        return _singlePrecision ? tw::toString(asFloat()) : tw::toString(_real);
    case Kind::String:
        return _string;
    default:
        return dump();
    }
}

// Gives write access even from a const value, since constness covers the pointer and not the
// shared node.
Json::ArrayNode& Json::arrayNode() const {
    if (!isArray()) {
        throwWrongKind(*this, "an array");
    }
    return *_array;
}

Json::ObjectNode& Json::objectNode() const {
    if (!isObject()) {
        throwWrongKind(*this, "an object");
    }
    return *_object;
}

std::size_t Json::size() const {
    if (isObject()) {
        return _object->members.size();
    }
    return isArray() ? _array->items.size() : 0;
}

void Json::clear() {
    if (isObject()) {
        _object->members.clear();
        // Drops the old index, whose slots would otherwise point at members that are gone.
        _object->reindex();
    } else if (isArray()) {
        _array->items.clear();
    }
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null node stands for every missing member, so chained lookups can go on and the
    // returned reference stays valid.
    static const Json missing;
    const Json* value = find(key);
    return value ? *value : missing;
}

const Json& Json::at(std::string_view key) const {
    const JsonMember* member = objectNode().find(key);
    if (!member) {
        throw Error(format("The JSON object has no key '{0}'", key));
    }
    return member->value;
}

const Json* Json::find(std::string_view key) const {
    const JsonMember* member = isObject() ? _object->find(key) : nullptr;
    return member ? &member->value : nullptr;
}

Json* Json::find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).find(key));
}

void Json::set(std::string_view key, Json value) {
    if (JsonMember* member = objectNode().find(key)) {
        member->value = std::move(value);
    } else {
        // objectNode() has already thrown for any other kind, so the pointer can be used directly,
        // and the failed find proves the key new.
        _object->append(std::string(key), std::move(value));
    }
}

bool Json::remove(std::string_view key) {
    const JsonMember* member = isObject() ? _object->find(key) : nullptr;
    if (!member) {
        return false;
    }
    _object->members.erase(_object->members.begin() + (member - _object->members.data()));
    // Erasing moves later members down by one, so their stored positions are stale: after removing
    // position 3, the old 4 is at 3.
    _object->reindex();
    return true;
}

std::vector<std::string> Json::keys() const {
    std::vector<std::string> result;
    for (const JsonMember& member : members()) {
        result.push_back(member.key);
    }
    return result;
}

JsonRange<JsonMember> Json::members() const {
    return isObject() ? JsonRange(*this, _object->members.data(), size()) : JsonRange<JsonMember>();
}

const Json& Json::operator[](std::size_t index) const {
    if (index >= arrayNode().items.size()) {
        // The signed cast shows an index of -1, which arrives as a huge unsigned number, as -1
        // where size_t has 64 bits.
        throw Error(format("Index {0} is outside a JSON array of {1} items", static_cast<std::int64_t>(index), size()));
    }
    return _array->items[index];
}

void Json::add(Json item) {
    arrayNode().items.push_back(std::move(item));
}

void Json::setAt(std::size_t index, Json item) {
    // The const lookup supplies the kind and range checks; the cast is valid because the items
    // themselves are not const.
    const_cast<Json&>((*this)[index]) = std::move(item);
}

void Json::removeAt(std::size_t index) {
    const Json& item = (*this)[index];
    _array->items.erase(_array->items.begin() + (&item - _array->items.data()));
}

JsonRange<Json> Json::items() const {
    return isArray() ? JsonRange(*this, _array->items.data(), size()) : JsonRange<Json>();
}

Json Json::clone() const {
    if (isArray()) {
        Json copy = array();
        for (const Json& item : _array->items) {
            copy.add(item.clone());
        }
        return copy;
    }
    if (isObject()) {
        Json copy = object();
        for (const auto& [key, value] : _object->members) {
            // Keys within the source object are distinct already, so append can skip the search
            // that set would make.
            copy._object->append(key, value.clone());
        }
        return copy;
    }
    return *this;
}

// Scalars have no shared node, so the result is false for them even when a value is compared with
// itself.
bool Json::isSameNode(const Json& other) const {
    return _kind == other._kind && ((isArray() && _array == other._array) || (isObject() && _object == other._object));
}

bool Json::operator==(const Json& other) const {
    // Only Int and Long mix: 1 equals a long 1, but neither the double 1.0 nor true.
    if (_kind != other._kind && !(isInteger() && other.isInteger())) {
        return false;
    }
    const auto isInOther = [&](const JsonMember& member) {
        const Json* counterpart = other.find(member.key);
        return counterpart && *counterpart == member.value;
    };
    switch (_kind) {
    case Kind::Null:
        return true;
    case Kind::Double:
        return _real == other._real;
    case Kind::String:
        return _string == other._string;
    case Kind::Array:
        return _array->items == other._array->items;
    case Kind::Object:
        // With equal sizes and no repeated keys, finding each member in the other object is
        // enough; no reverse check is needed.
        return size() == other.size() && std::all_of(_object->members.begin(), _object->members.end(), isInOther);
    default:
        return _integer == other._integer;
    }
}

} // namespace tw
