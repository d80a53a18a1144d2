#pragma once

#include "base/Json.h"

#include <array>

namespace tw {

/// Lets a dialect of JSON say where a member goes.
class JsonKeyRules {
public:
    /// May change `key`, and may name in `parents` (empty on entry) nested objects that the member belongs in.
    virtual void place(std::string& key, std::vector<std::string>& parents, bool insideArray) const = 0;

protected:
    ~JsonKeyRules() = default;
};

/// Reads JSON text into a tree in one pass. Beyond the standard it accepts comments, single quotes and a byte order
/// mark. Of a repeated key the first value stays, though later objects add the members that it lacks. An integer too
/// large for 64 bits reads as 0. Errors name the line and column.
class JsonReader {
public:
    explicit JsonReader(std::string_view text, const JsonKeyRules* keyRules = nullptr);

    /// True when nothing but blanks and comments is left.
    bool atEnd();
    /// The one value of the text; anything after it is an error.
    Json read();

private:
    Json readValue(int depth, bool insideArray);
    Json readObject(int depth, bool insideArray);
    void readMember(Json::ObjectNode& object, int depth, bool insideArray);
    Json::ObjectNode& childObject(Json::ObjectNode& object, std::string key);
    Json readArray(int depth);
    Json readNumber();
    Json readWord(std::string_view word, Json value);
    std::string readString();
    void readEscape(std::string& result);
    char32_t readEscapedCodePoint();
    char32_t readCodeUnit();

    char peekToken();
    bool accept(char token);
    void expect(char token);
    void skipComment();
    void checkDepth(int depth) const;
    [[noreturn]] void fail(std::string_view problem) const;

    const char* _begin;
    const char* _next;
    const char* _end;
    const JsonKeyRules* _keyRules;
    std::vector<std::string> _parents;
    /// Neighbouring objects tend to be alike, so each reserves as many members as the last one at its depth had.
    std::array<std::uint8_t, Json::kMaxDepth + 1> _lastObjectSize{};
};

} // namespace tw
