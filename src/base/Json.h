#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct JsonMember;
template <class T>
class JsonRange;

/// A node of a JSON tree. Scalars are values; objects and arrays are shared, so a copy of a `Json` sees and makes the
/// same changes (`clone` gives an independent one). Objects keep their keys in the order of insertion.
///
///     const int level = answer["hero"]["level"].intOr(1);          // reading never throws on the way down
///     for (const auto& [id, hero] : answer["by_id"].members()) {}
///     Json body = Json::object({{"id", id}, {"team", Json::array({1, 2})}});
///     body.set("count", 3);
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Long, Double, String, Array, Object };

    /// Neither the reader nor the writer goes deeper, which keeps every walk over a tree within the stack.
    static constexpr int kMaxDepth = 100;

    Json() noexcept : _integer(0) {}
    Json(std::nullptr_t) noexcept : Json() {}
    template <std::same_as<bool> T> // a template, so that a pointer does not pass for a truth value
    Json(T value) noexcept : _kind(Kind::Bool), _integer(value) {}
    Json(int value) noexcept : _kind(Kind::Int), _integer(value) {}
    Json(unsigned value) noexcept : _kind(Kind::Long), _integer(value) {}
    Json(long value) noexcept : _kind(Kind::Long), _integer(value) {}
    Json(long long value) noexcept : _kind(Kind::Long), _integer(value) {}
    Json(unsigned long value) noexcept : _kind(Kind::Long), _integer(static_cast<std::int64_t>(value)) {}
    Json(float value) noexcept : _kind(Kind::Double), _singlePrecision(true), _real(value) {}
    Json(double value) noexcept : _kind(Kind::Double), _real(value) {}
    Json(std::string value) noexcept;
    Json(std::string_view value);
    Json(const char* value);
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json() {
        if (_kind >= Kind::String) {
            release();
        }
    }

    static Json object();
    static Json object(std::initializer_list<JsonMember> members);
    static Json array();
    static Json array(std::initializer_list<Json> items);
    /// An array of the elements of any collection of scalars or nodes.
    template <class Collection>
    static Json arrayOf(const Collection& values) {
        Json result = array();
        for (const auto& value : values) {
            result.add(Json(value));
        }
        return result;
    }

    /// Reads any JSON value with its keys as written; throws on malformed text. Game data and server answers go
    /// through `IJsonToDictionary` instead, which also expands dotted keys.
    static Json parse(std::string_view text);
    /// Compact JSON text, all in ASCII.
    std::string dump() const;

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }
    bool isBool() const { return _kind == Kind::Bool; }
    bool isInt() const { return _kind == Kind::Int; }
    bool isLong() const { return _kind == Kind::Long; }
    bool isDouble() const { return _kind == Kind::Double; }
    bool isInteger() const { return isInt() || isLong(); }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return _kind == Kind::String; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isObject() const { return _kind == Kind::Object; }
    /// True for a double that was made from a `float`; it is written with a float's seven digits.
    bool isSinglePrecision() const { return _singlePrecision; }

    // Scalars convert among each other: fractions round half to even, text is parsed (for an integer, up to its
    // first "."), numbers are true when not zero. `as...` throws when there is no such conversion (null included);
    // `...Or` gives the fallback instead.
    bool asBool() const;
    int asInt() const;
    std::int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    bool boolOr(bool fallback) const;
    int intOr(int fallback) const;
    std::int64_t longOr(std::int64_t fallback) const;
    float floatOr(float fallback) const;
    double doubleOr(double fallback) const;
    std::string stringOr(std::string_view fallback) const;
    /// The text of a string node; nothing for every other kind.
    std::optional<std::string> optionalString() const;
    /// The text of a string node without a copy; throws for every other kind.
    const std::string& text() const;
    /// For people: a scalar's own text, nothing for null, JSON text for the rest.
    std::string toString() const;

    /// The number of members or items; 0 for a scalar.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    void clear();

    /// The member's value; a null node when the key is missing or this is no object.
    const Json& operator[](std::string_view key) const;
    /// The member's value; throws when the key is missing.
    const Json& at(std::string_view key) const;
    /// Tells a missing key from a null value. The pointer lasts until the object next gains or loses a key.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    /// Replaces the value, or appends the member. Throws when this is no object.
    void set(std::string_view key, Json value);
    bool remove(std::string_view key);
    std::vector<std::string> keys() const;
    /// Empty when this is no object. Don't add or remove keys during the walk.
    JsonRange<JsonMember> members() const;

    /// The item; throws when the index is out of range or this is no array.
    const Json& operator[](std::size_t index) const;
    /// Appends an item. Throws when this is no array.
    void add(Json item);
    void setAt(std::size_t index, Json item);
    void removeAt(std::size_t index);
    /// Empty when this is no array. Don't add or remove items during the walk.
    JsonRange<Json> items() const;

    /// A copy that shares nothing with this tree.
    Json clone() const;
    /// True when both are the very same object or array.
    bool isSameNode(const Json& other) const;
    /// Compares by content. Key order does not count, and an int equals a long of the same value.
    bool operator==(const Json& other) const;

private:
    friend class JsonReader;
    struct ArrayNode;
    struct ObjectNode;

    void release() noexcept;
    void take(Json& other) noexcept;
    /// Copies the member of the union that is not a string, as it stands: a number, or the pointer to a shared node.
    void copyPlainValue(const Json& other) noexcept;
    ArrayNode& arrayNode() const;
    ObjectNode& objectNode() const;

    Kind _kind = Kind::Null;
    bool _singlePrecision = false;
    union {
        std::int64_t _integer;
        double _real;
        std::string _string;
        ArrayNode* _array;
        ObjectNode* _object;
    };
};

struct JsonMember {
    std::string key;
    Json value;
};

/// The members or items of a node. It keeps the node alive, so a loop may walk a temporary.
template <class T>
class JsonRange {
public:
    JsonRange() = default;
    JsonRange(const Json& owner, const T* first, std::size_t size) : _owner(owner), _first(first), _size(size) {}

    const T* begin() const { return _first; }
    const T* end() const { return _first + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

private:
    Json _owner;
    const T* _first = nullptr;
    std::size_t _size = 0;
};

} // namespace tw
