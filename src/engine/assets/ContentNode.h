#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A value of a YAML content file that knows its file and line. Whatever does not fit throws an error that starts with
/// "file:line: ", so a loader simply asks for what it expects.
///
///     node.allowKeys({"length", "loop", "events"});
///     clip.length = node.at("length").asFloat();
///     clip.loop = node["loop"].boolOr(false);
///     for (const ContentNode& event : node["events"].items()) {}
class ContentNode {
public:
    enum class Kind { Absent, Null, Scalar, List, Map };

    static ContentNode parse(std::string_view yaml, std::string fileName);

    Kind kind() const { return _kind; }
    /// False only for a key that is not there.
    explicit operator bool() const { return _kind != Kind::Absent; }
    bool isNull() const { return _kind == Kind::Null; }
    bool isScalar() const { return _kind == Kind::Scalar; }
    bool isList() const { return _kind == Kind::List; }
    bool isMap() const { return _kind == Kind::Map; }

    /// The key under which this value stands in its map.
    const std::string& key() const { return _key; }
    /// An absent node when there is no such key.
    const ContentNode& operator[](std::string_view key) const;
    const ContentNode& at(std::string_view key) const;
    /// The values of a map, in the file's order; none for an absent or null node.
    const std::vector<ContentNode>& members() const;
    /// The items of a list; none for an absent or null node.
    const std::vector<ContentNode>& items() const;
    void allowKeys(std::initializer_list<std::string_view> keys) const;

    const std::string& asString() const;
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// A list of numbers; a single number stands for all of them.
    Vec2 asVec2() const;
    /// Two numbers leave z at 0.
    Vec3 asVec3() const;
    Vec4 asVec4() const;
    /// What `Color::parse` reads, the same with an alpha ("navy 0.5"), or a list of three or four numbers.
    Color asColor() const;
    /// The index of the value among the names, whatever its case.
    int asChoice(std::initializer_list<std::string_view> names) const;

    // The fallback stands in for an absent or null node only; a wrong value still throws.
    std::string stringOr(std::string_view fallback) const;
    bool boolOr(bool fallback) const { return hasValue() ? asBool() : fallback; }
    int intOr(int fallback) const { return hasValue() ? asInt() : fallback; }
    float floatOr(float fallback) const { return hasValue() ? asFloat() : fallback; }

    /// "file:line".
    std::string location() const;
    [[noreturn]] void fail(std::string_view message) const;
    /// Runs `work`, and puts this node's place before any error of it that does not yet name this file.
    void blame(const std::function<void()>& work) const;

private:
    friend class ContentParser;

    bool hasValue() const { return _kind != Kind::Absent && _kind != Kind::Null; }
    std::vector<float> asNumbers(std::size_t fewest, std::size_t most) const;

    Kind _kind = Kind::Absent;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<ContentNode> _children;
};

} // namespace tw
