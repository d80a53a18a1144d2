/*
 * Turns YAML text into a tree of nodes that know their place, and reads typed values from it.
 * `parse` copies the whole yaml-cpp tree at once, so nothing of the library is needed afterwards.
 * Lookups by key go through `members`, list access from outside through `items`, and single values
 * through `asString`; each checks the node's kind first. Errors end in `fail`, which puts the
 * place before the message.
 */
#include "engine/assets/ContentNode.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"

#include <yaml-cpp/yaml.h>

namespace tw {

/// Turns the library's tree into ours.
class ContentParser {
public:
    // All nodes of a document share this one string, and each holds a share, so a node may outlive
    // the parser and its parent.
    explicit ContentParser(std::string fileName) : _file(std::make_shared<const std::string>(std::move(fileName))) {}

    // The caller passes the line, because a map's value is given the line of its key rather than
    // its own.
    ContentNode convert(const YAML::Node& source, int line, int depth) const {
        ContentNode node;
        node._file = _file;
        node._line = line;
        node._kind = ContentNode::Kind::Null;
        // An alias can make a list contain itself.
        if (depth > kMaxDepth) {
            // File and line are set by now, so the error has a place. The root has depth 0, so
            // depth 100 still passes and 101 throws.
            node.fail("nested too deeply");
        }
        if (source.IsScalar()) {
            node._kind = ContentNode::Kind::Scalar;
            node._text = source.Scalar();
        } else if (source.IsSequence()) {
            node._kind = ContentNode::Kind::List;
            for (const YAML::Node& item : source) {
                node._children.push_back(convert(item, lineOf(item), depth + 1));
            }
        } else if (source.IsMap()) {
            node._kind = ContentNode::Kind::Map;
            for (const auto& member : source) {
                // With the key's line, an error in a value that starts further down still points
                // to the key it belongs to.
                addMember(node, member.first.Scalar(), convert(member.second, lineOf(member.first), depth + 1));
            }
        }
        return node;
    }

private:
    static constexpr int kMaxDepth = 100;

    static int lineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    static void addMember(ContentNode& map, const std::string& key, ContentNode value) {
        // The value already has its line, so the error points to the second of the two keys.
        if (map[key]) {
            value.fail(format("the key '{0}' is given twice", key));
        }
        value._key = key;
        map._children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> _file;
};

namespace {

template <class T>
T require(const ContentNode& node, const std::optional<T>& value, std::string_view expected) {
    if (!value) {
        node.fail(format("expected {0}, found '{1}'", expected, node.asString()));
    }
    return *value;
}

} // namespace

ContentNode ContentNode::parse(std::string_view yaml, std::string fileName) {
    try {
        return ContentParser(fileName).convert(YAML::Load(std::string(yaml)), 1, 0);
    } catch (const YAML::Exception& failure) {
        // Gives the library's syntax errors the same form as those of `fail`, which are not caught
        // here.
        throw Error(format("{0}:{1}: {2}", fileName, failure.mark.line + 1, failure.msg));
    }
}

const ContentNode& ContentNode::operator[](std::string_view key) const {
    // One shared node stands for all missing keys. It has no members itself, so `node["a"]["b"]`
    // gives an absent node, not an error, when "a" is missing.
    static const ContentNode absent;
    for (const ContentNode& member : members()) {
        if (member._key == key) {
            return member;
        }
    }
    return absent;
}

// A key without a value passes, since only an absent one is missing. The error carries the map's
// place, because a missing key has none.
const ContentNode& ContentNode::at(std::string_view key) const {
    const ContentNode& member = (*this)[key];
    if (!member) {
        fail(format("'{0}' is missing", key));
    }
    return member;
}

const std::vector<ContentNode>& ContentNode::members() const {
    if (hasValue() && !isMap()) {
        fail("expected a map");
    }
    return _children;
}

const std::vector<ContentNode>& ContentNode::items() const {
    if (hasValue() && !isList()) {
        fail("expected a list");
    }
    return _children;
}

void ContentNode::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const ContentNode& member : members()) {
        if (std::find(keys.begin(), keys.end(), member._key) == keys.end()) {
            // Reported at the line of the unknown key, and only for the first one.
            member.fail(format("unknown key '{0}' (known: {1})", member._key, text::join(keys, ", ")));
        }
    }
}

const std::string& ContentNode::asString() const {
    if (!isScalar()) {
        // In YAML a # after a blank starts a comment, so `colour: #fff` arrives here as null; the
        // hint is for that case.
        fail(hasValue() ? "expected a single value" : "expected a value (one that starts with # needs quotes)");
    }
    return _text;
}

std::string ContentNode::stringOr(std::string_view fallback) const {
    return hasValue() ? asString() : std::string(fallback);
}

bool ContentNode::asBool() const {
    return require(*this, text::tryParseBool(asString()), "true or false");
}

int ContentNode::asInt() const {
    return require(*this, text::tryParseInt(asString()), "a whole number");
}

float ContentNode::asFloat() const {
    return require(*this, text::tryParseFloat(asString()), "a number");
}

double ContentNode::asDouble() const {
    return require(*this, text::tryParseDouble(asString()), "a number");
}

// The result has `most` entries in each case. With 2 and 3 as limits, the list [1, 2] gives 1, 2,
// 0 and the single value 5 gives 5, 5, 5.
std::vector<float> ContentNode::asNumbers(std::size_t fewest, std::size_t most) const {
    if (!isList()) {
        return std::vector<float>(most, asFloat());
    }
    if (_children.size() < fewest || _children.size() > most) {
        fail(format("expected {0} numbers, found {1}", most, _children.size()));
    }
    std::vector<float> numbers(most);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        numbers[i] = _children[i].asFloat();
    }
    return numbers;
}

Vec2 ContentNode::asVec2() const {
    const std::vector<float> numbers = asNumbers(2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 ContentNode::asVec3() const {
    const std::vector<float> numbers = asNumbers(2, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec4 ContentNode::asVec4() const {
    const std::vector<float> numbers = asNumbers(4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Color ContentNode::asColor() const {
    if (isList()) {
        const std::vector<float> numbers = asNumbers(3, 4);
        // `asNumbers` fills a missing fourth number with 0, which would make the colour
        // transparent, so three numbers get an alpha of 1 here.
        return {numbers[0], numbers[1], numbers[2], _children.size() == 4 ? numbers[3] : 1};
    }
    const std::string_view value = asString();
    // In "navy 0.5" the blank is at 4, so "navy" is the colour and the rest is the alpha. Without
    // a blank the whole text is the colour.
    const std::size_t blank = value.find(' ');
    const Color color = require(*this, Color::parse(value.substr(0, blank)), "a colour");
    if (blank == std::string_view::npos) {
        return color;
    }
    return color.withAlpha(require(*this, text::tryParseFloat(value.substr(blank)), "a colour and an alpha"));
}

int ContentNode::asChoice(std::initializer_list<std::string_view> names) const {
    for (const std::string_view& name : names) {
        if (text::equalsIgnoreCase(name, asString())) {
            // The loop variable must stay a reference: the index is its distance from the start of
            // the list. "B" among "a" and "b" gives 1.
            return static_cast<int>(&name - names.begin());
        }
    }
    fail(format("expected one of {0}, found '{1}'", text::join(names, ", "), _text));
}

std::string ContentNode::location() const {
    return _file ? format("{0}:{1}", *_file, _line) : "a missing key";
}

void ContentNode::fail(std::string_view message) const {
    throw Error(format("{0}: {1}", location(), message));
}

void ContentNode::blame(const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& failure) {
        // An error that names another file also gets this node's place in front, which shows where
        // that file was asked for. The plain `throw` keeps the exception's type.
        if (_file && std::string_view(failure.what()).starts_with(*_file + ":")) {
            throw;
        }
        fail(failure.what());
    }
}

} // namespace tw
