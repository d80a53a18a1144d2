/*
 * Turns JSON text into a Json tree by recursive descent, moving one pointer through the caller's
 * characters. readValue picks a reader from the next token, and readObject and readArray call it
 * again for what they hold, with a depth that is checked on entry. Key rules, when given, let
 * readMember move a member into nested objects, and a repeated key is merged into its first value.
 * Every error leaves through fail, which works out the line and column from _next.
 */
#include "base/JsonReader.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/JsonNodes.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The cap also keeps a remembered size within the std::uint8_t that stores it.
constexpr std::size_t kLargestReservation = 32;
constexpr std::size_t kSmallArray = 4;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Folds a later value of a repeated key into the first one.
void absorb(Json& first, const Json& later) {
    // A first value that is not an object stays as it is. For {"a":{"x":1},"a":{"x":2,"y":3}} the
    // nested call for x stops here and y is added, so a becomes {"x":1,"y":3}.
    if (!first.isObject()) {
        return;
    }
    for (const auto& [key, value] : later.members()) {
        if (Json* existing = first.find(key)) {
            absorb(*existing, value);
        } else {
            first.set(key, value);
        }
    }
}

/// A repeated array is dropped, but the objects anywhere in it count as later values.
void absorbRepeated(Json& first, const Json& later) {
    absorb(first, later);
    // With {"a":{"x":1},"a":[{"y":2}]} the array adds no members itself, but its item does, so a
    // becomes {"x":1,"y":2}.
    for (const Json& item : later.items()) {
        absorbRepeated(first, item);
    }
}

} // namespace

// Only pointers are kept, so the text and the key rules must outlive the reader.
JsonReader::JsonReader(std::string_view text, const JsonKeyRules* keyRules)
    : _begin(text.data()), _next(_begin), _end(_begin + text.size()), _keyRules(keyRules) {
    if (text.starts_with(kByteOrderMark)) {
        _next += kByteOrderMark.size();
    }
}

bool JsonReader::atEnd() {
    peekToken();
    // Compares positions, not the peeked character, because a zero byte inside the text looks the
    // same as the end.
    return _next == _end;
}

Json JsonReader::read() {
    Json value = readValue(0, false);
    if (!atEnd()) {
        fail("text follows the value");
    }
    return value;
}

// Once an array sets insideArray, it stays true for everything below it, including members of
// objects nested in that array. Depth counts the containers already open, so an outermost one gets
// depth 1.
Json JsonReader::readValue(int depth, bool insideArray) {
    switch (peekToken()) {
    case '{':
        return readObject(depth + 1, insideArray);
    case '[':
        return readArray(depth + 1);
    case '"':
    case '\'':
        return readString();
    case 't':
        return readWord("true", true);
    case 'f':
        return readWord("false", false);
    case 'n':
        return readWord("null", nullptr);
    default:
        // Any other character ends up here, as does the end of the text, and readNumber rejects
        // what does not start a number.
        return readNumber();
    }
}

Json JsonReader::readObject(int depth, bool insideArray) {
    // Must come first: depth is also the index into _lastObjectSize, which has kMaxDepth + 1
    // entries.
    checkDepth(depth);
    expect('{');
    Json result = Json::object();
    if (accept('}')) {
        return result;
    }
    Json::ObjectNode& object = *result._object;
    object.members.reserve(_lastObjectSize[depth]);
    do {
        // A comma must be followed by another member, so a trailing one fails in readString when
        // it meets the closing brace.
        readMember(object, depth, insideArray);
    } while (accept(','));
    expect('}');
    _lastObjectSize[depth] = static_cast<std::uint8_t>(std::min(object.members.size(), kLargestReservation));
    return result;
}

void JsonReader::readMember(Json::ObjectNode& object, int depth, bool insideArray) {
    std::string key = readString();
    expect(':');

    Json::ObjectNode* target = &object;
    if (_keyRules) {
        // _parents is one buffer shared by all levels. That works because the loop below uses it
        // up before readValue can recurse into another readMember and clear it.
        _parents.clear();
        _keyRules->place(key, _parents, insideArray);
        for (std::string& parent : _parents) {
            // Each parent is one more level of the tree, so it counts toward the limit just like a
            // written brace.
            checkDepth(++depth);
            target = &childObject(*target, std::move(parent));
        }
    }

    // The search uses the key and the object that the rules chose, so two keys spelled differently
    // still count as repeated when they are placed alike.
    if (JsonMember* first = target->find(key)) {
        absorbRepeated(first->value, readValue(depth, insideArray));
    } else {
        target->append(std::move(key), readValue(depth, insideArray));
    }
}

Json::ObjectNode& JsonReader::childObject(Json::ObjectNode& object, std::string key) {
    // An existing parent is reused, so members that name the same parent meet in one object. It
    // must be an object already, since a scalar or array has no place for them.
    const JsonMember* member = object.find(key);
    if (!member) {
        return *object.append(std::move(key), Json::object())._object;
    }
    if (!member->value.isObject()) {
        fail(format("a key leads through '{0}', which is not an object", key));
    }
    return *member->value._object;
}

Json JsonReader::readArray(int depth) {
    checkDepth(depth);
    expect('[');
    Json result = Json::array();
    if (accept(']')) {
        return result;
    }
    std::vector<Json>& items = result._array->items;
    items.reserve(kSmallArray);
    do {
        items.push_back(readValue(depth, true));
    } while (accept(','));
    expect(']');
    return result;
}

Json JsonReader::readNumber() {
    const char* const start = _next;
    const auto skipOneOf = [this](char a, char b) {
        const bool found = _next != _end && (*_next == a || *_next == b);
        _next += found;
        return found;
    };
    const auto skipDigits = [this] {
        if (_next == _end || !isDigit(*_next)) {
            fail("a value is expected");
        }
        while (_next != _end && isDigit(*_next)) {
            ++_next;
        }
    };

    // Both arguments are the same because just one character is allowed here.
    skipOneOf('-', '-');
    skipDigits();
    const char* const integerEnd = _next;
    if (skipOneOf('.', '.')) {
        skipDigits();
    }
    if (skipOneOf('e', 'E')) {
        skipOneOf('+', '-');
        skipDigits();
    }

    // Having moved past the integer digits means a fraction or exponent was read: 1.0 and 1e0
    // become doubles, 1 does not. A real that from_chars reports as out of range becomes the
    // integer 0.
    if (_next != integerEnd) {
        double real = 0;
        return std::from_chars(start, _next, real).ec == std::errc() ? Json(real) : Json(0);
    }
    std::int64_t integer = 0; // stays 0 when the digits do not fit
    std::from_chars(start, _next, integer);
    // The narrower kind is preferred: 7 is stored as an int, 3000000000 as a 64-bit integer.
    return std::in_range<int>(integer) ? Json(static_cast<int>(integer)) : Json(integer);
}

Json JsonReader::readWord(std::string_view word, Json value) {
    // Only the prefix is compared. In truex the word is accepted and the x is rejected by whatever
    // the caller expects next.
    if (!std::string_view(_next, _end).starts_with(word)) {
        fail("a value is expected");
    }
    _next += word.size();
    return value;
}

std::string JsonReader::readString() {
    const char quote = peekToken();
    if (quote != '"' && quote != '\'') {
        fail("a quoted key is expected");
    }
    ++_next;
    const auto plainRun = [this, quote] {
        const char* const start = _next;
        const char* stop = start;
        while (stop != _end && *stop != quote && *stop != '\\') {
            ++stop;
        }
        // Set before the check, so that an unclosed string is reported at the end of the text.
        _next = stop;
        if (stop == _end) {
            fail("a string is not closed");
        }
        return std::string_view(start, stop);
    };

    std::string result(plainRun());
    // plainRun stops at the closing quote or a backslash, and this steps over either. For a\nb it
    // yields a, readEscape adds the line feed, the next run yields b, and the quote then ends the
    // loop.
    while (*_next++ != quote) {
        readEscape(result);
        result += plainRun();
    }
    return result;
}

void JsonReader::readEscape(std::string& result) {
    constexpr std::string_view kLetters = "\"'\\/bfnrt";
    constexpr std::string_view kMeanings = "\"'\\/\b\f\n\r\t";
    // At the end of the text the zero character stands in; it is not among kLetters, so it fails
    // as an unknown escape. The two tables must stay parallel.
    const char letter = _next == _end ? '\0' : *_next++;
    if (letter == 'u') {
        text::appendCodePoint(result, readEscapedCodePoint());
    } else if (const std::size_t position = kLetters.find(letter); position != std::string_view::npos) {
        result += kMeanings[position];
    } else {
        fail("an escape is not known");
    }
}

/// Joins a surrogate pair. Half of one is left for `appendCodePoint` to replace.
char32_t JsonReader::readEscapedCodePoint() {
    const char32_t high = readCodeUnit();
    if (high < 0xD800 || high > 0xDBFF || !std::string_view(_next, _end).starts_with("\\u")) {
        return high;
    }
    const char* const afterHigh = _next;
    _next += 2;
    const char32_t low = readCodeUnit();
    if (low < 0xDC00 || low > 0xDFFF) {
        // Steps back so that the second escape is read again as a character of its own.
        _next = afterHigh;
        return high;
    }
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

char32_t JsonReader::readCodeUnit() {
    constexpr int kDigits = 4;
    std::uint16_t unit = 0;
    // The length is tested first so that from_chars stays inside the text. It stops at the first
    // character that is not a hexadecimal digit, so 12G4 fails the pointer comparison.
    if (_end - _next < kDigits || std::from_chars(_next, _next + kDigits, unit, 16).ptr != _next + kDigits) {
        fail("four hexadecimal digits are expected");
    }
    _next += kDigits;
    return unit;
}

/// Steps over blanks and comments; gives the zero character at the end of the text.
inline char JsonReader::peekToken() {
    while (_next != _end) {
        const char character = *_next;
        if (character == ' ' || (character >= '\t' && character <= '\r')) {
            ++_next;
        } else if (character == '/') {
            skipComment();
        } else {
            return character;
        }
    }
    return '\0';
}

inline bool JsonReader::accept(char token) {
    const bool found = peekToken() == token;
    _next += found;
    return found;
}

inline void JsonReader::expect(char token) {
    if (!accept(token)) {
        fail(format("'{0}' is expected", token));
    }
}

void JsonReader::skipComment() {
    const std::string_view rest(_next, _end);
    if (rest.starts_with("//")) {
        // Without a line feed, find gives npos and min turns that into the end of the text.
        _next += std::min(rest.find('\n'), rest.size());
        return;
    }
    const std::size_t close = rest.starts_with("/*") ? rest.find("*/", 2) : std::string_view::npos;
    if (close == std::string_view::npos) {
        fail("a comment is malformed");
    }
    _next += close + 2;
}

void JsonReader::checkDepth(int depth) const {
    if (depth > Json::kMaxDepth) {
        fail(format("nesting is deeper than {0} levels", Json::kMaxDepth));
    }
}

void JsonReader::fail(std::string_view problem) const {
    const std::string_view before(_begin, _next);
    // When nothing is found, npos + 1 wraps to 0. The column counts bytes from there, starting at
    // 1.
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    throw Error(format("Malformed JSON at line {0}, column {1}: {2}", std::count(_begin, _next, '\n') + 1,
                       before.size() - lineStart + 1, problem));
}

} // namespace tw
