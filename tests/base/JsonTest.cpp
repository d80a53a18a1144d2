#include "base/Json.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, NumbersTakeTheNarrowestKindThatHoldsThem) {
    const std::tuple<const char*, Json::Kind, double> cases[] = {
        {"2147483647", Json::Kind::Int, 2147483647},
        {"-2147483648", Json::Kind::Int, -2147483648.0},
        {"2147483648", Json::Kind::Long, 2147483648},
        {"12345678901234567890", Json::Kind::Int, 0},
        {"1.0", Json::Kind::Double, 1},
        {"-1e3", Json::Kind::Double, -1000},
        {"1E999", Json::Kind::Int, 0},
    };
    for (const auto& [text, kind, value] : cases) {
        EXPECT_EQ(Json::parse(text).kind(), kind) << text;
        EXPECT_EQ(Json::parse(text).asDouble(), value) << text;
    }
}

TEST(Json, ReadsLenientTextAndWritesCompactAscii) {
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBF { 'a' : [1, /* two */ 2.50], // rest\n \"b\": null } ", R"({"a":[1,2.5],"b":null})"},
        {R"(['it\'s "so"', "\/\b\t\n\f\r\\\u0001\u007f"])", R"(["it's \"so\"","/\b\t\n\f\r\\\u0001\u007F"])"},
        {R"(["Ж😀", "\ud83d\ude00", "\ud83d\u0041"])", R"(["\u0416\uD83D\uDE00","\uD83D\uDE00","\uFFFDA"])"},
        {"[5.0, 1e20, 0.00001, 0.1234567890123456789, {}, []]", "[5.0,1E+20,1E-05,0.123456789012346,{},[]]"},
        {R"({"x":1,"x":2,"l":[1],"l":[2]})", R"({"x":1,"l":[1]})"},
        {R"({"o":{"a":1},"o":{"a":2,"b":3},"o":[7,[{"c":4}]]})", R"({"o":{"a":1,"b":3,"c":4}})"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json::parse(text).dump(), written);
    }
    EXPECT_EQ(Json::array({0.1f, 5.0f, std::nan("")}).dump(), "[0.1,5.0,null]");
}

TEST(Json, MalformedTextThrowsWithItsPlace) {
    for (const char* text : {"", "{", "{}x", "{} {}", "[1,]", "{a:1}", "{'a' 1}", "'open", "'\\", "'\\q'", "'\\u12'",
                             "-", "1.", "1e", "tru", "[1 2]", "/* open", "1 /"}) {
        EXPECT_THROW(Json::parse(text), Error) << text;
    }
    EXPECT_THAT([] { Json::parse("[1,\n  x]"); }, ThrowsMessage<Error>(HasSubstr("line 2, column 3")));
}

TEST(Json, NestingIsBoundedBothWays) {
    const auto nested = [](int depth) { return text::repeat("[", depth) + text::repeat("]", depth); };
    const Json deepest = Json::parse(nested(Json::kMaxDepth));
    EXPECT_EQ(deepest.dump(), nested(Json::kMaxDepth));
    EXPECT_THROW(Json::parse(nested(Json::kMaxDepth + 1)), Error);
    EXPECT_THROW(Json::array({deepest}).dump(), Error);
}

TEST(Json, CopiesShareAndClonesDoNot) {
    const Json tree = Json::object({{"crew", Json::array({1})}});
    const Json clone = tree.clone();
    Json crew = tree["crew"];
    crew.add(2);
    EXPECT_EQ(tree.dump(), R"({"crew":[1,2]})");
    EXPECT_EQ(clone.dump(), R"({"crew":[1]})");

    Json onlyOwner = Json::parse("{'a':{'b':'kept'}}");
    onlyOwner = onlyOwner["a"];
    EXPECT_EQ(onlyOwner["b"].text(), "kept");
}

// A copy and a move keep the kind, the value and a float's precision; a move leaves null behind, and a node copied
// or moved is still the same node.
TEST(Json, EveryKindSurvivesACopyAndAMove) {
    const Json values[] = {Json(),
                           Json(true),
                           Json(7),
                           Json(std::int64_t{1} << 40),
                           Json(0.1f),
                           Json(0.1),
                           Json("text"),
                           Json::array({1, "two"}),
                           Json::object({{"a", 1.5}})};
    for (const Json& value : values) {
        SCOPED_TRACE(value.dump());
        const Json copy = value;
        Json source = value;
        const Json moved = std::move(source);
        for (const Json* result : {&copy, &moved}) {
            EXPECT_EQ(result->kind(), value.kind());
            EXPECT_EQ(result->dump(), value.dump());
            EXPECT_EQ(result->isSinglePrecision(), value.isSinglePrecision());
            EXPECT_EQ(result->isSameNode(value), value.isArray() || value.isObject());
        }
        EXPECT_TRUE(source.isNull()) << "what a move leaves";
    }
}

TEST(Json, ALargeObjectKeepsOrderAndLookupsThroughRemovals) {
    Json object = Json::object();
    for (int i = 0; i < 300; ++i) {
        object.set(toString(i), i);
    }
    for (int i = 0; i < 290; ++i) {
        EXPECT_TRUE(object.remove(toString(i)));
        EXPECT_FALSE(object.contains(toString(i)));
        EXPECT_EQ(object[toString(i + 1)].intOr(-1), i + 1);
        EXPECT_EQ(object.keys().front(), toString(i + 1));
    }
}

TEST(Json, ScalarsConvertOrSaySo) {
    EXPECT_EQ(Json(2.5).asInt(), 2);
    EXPECT_EQ(Json(3.5).asInt(), 4);
    EXPECT_EQ(Json("12.9").asInt(), 12);
    EXPECT_TRUE(Json(" TRUE ").asBool());
    EXPECT_EQ(Json(false).asString(), "False");
    for (const Json& bad : {Json(), Json("abc"), Json(1e10), Json(std::int64_t(1) << 31), Json::array()}) {
        EXPECT_THROW(bad.asInt(), Error) << bad.dump();
        EXPECT_EQ(bad.intOr(7), 7);
    }
    EXPECT_TRUE(Json(1)["no"]["such"].isNull());
    EXPECT_THROW(Json::array({1})[1], Error);
    EXPECT_THROW(Json().set("key", 1), Error);
}

} // namespace
} // namespace tw
