/*
 * Tests the way from JSON text to trees and records and back, and the helpers that search,
 * flatten, check and copy them. JsonToDictionary expands dotted keys, JsonParser maps text to the
 * sample records, and ObjectUtils works on both trees and records. Keys may start with a command,
 * '+', '-' or '=', and many cases pin down whether a helper looks through that sign or keeps it.
 */
#include "JsonSamples.h"

#include "base/Text.h"
#include "game/core/json/JsonParser.h"
#include "game/core/json/JsonToDictionary.h"
#include "game/core/json/ObjectUtils.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using samples::Hero;
using samples::Player;
using testing::ElementsAre;

TEST(JsonToDictionary, ExpandsDottedKeysAndRenames) {
    // A command in front of a dotted key moves to the last part, so '=a.d' becomes '=d' inside
    // 'a', next to what the other keys put there. With the flag set, the dotted key at the top and
    // the 'params' below it stay as written, but the object inside the list is still expanded.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"{'a.b.c':1,'=a.d':2,'a':{'e':3}}", false, "{'a':{'b':{'c':1},'=d':2,'e':3}}"},
        {"{'+params':1,'-params.params':2}", false, "{'+parameters':1,'parameters':{'-parameters':2}}"},
        {"{'o':{'a..b':1}}", false, "{'o':{'a':{'':{'b':1}}}}"},
        {"{'a.b':{'params':1},'l':[{'o':{'a.b':1}}]}", true, "{'a.b':{'params':1},'l':[{'o':{'a':{'b':1}}}]}"},
        {" \n", false, "{}"},
    };
    for (const auto& [text, ignoreFlatJson, expected] : cases) {
        EXPECT_EQ(JsonToDictionary().parse(text, ignoreFlatJson).dump(), Json::parse(expected).dump());
    }
    EXPECT_EQ(JsonToDictionary().parse("{'old':1}", {{"old", "new"}, {"x", "y"}}).dump(), R"({"new":1})");
}

TEST(JsonToDictionary, RefusesWhatIsNoObjectOrNestsTooDeep) {
    // Each "a." adds a level, so this key asks for 100,000 nested objects and has to end in an
    // Error. In the text before it, 'a' would have to be a number and an object at once.
    const std::string deepKey = text::repeat("a.", 100'000);
    for (const std::string& text : {std::string("[]"), std::string("{'a':1,'a.b':2}"), "{'" + deepKey + "z':1}"}) {
        EXPECT_THROW(JsonToDictionary().parse(text), Error);
    }
}

TEST(JsonParser, MapsPlainTextBothWays) {
    const JsonParser parser;
    // The parser knows no commands: '+gold' is just an unknown name, so gold keeps its default of
    // 50, and '-a.b' stays whole as a key of the map.
    const auto player = parser.deserialize<Player>(
        "{'luck':0.1,'+gold':1,'items':[1],'heroes':{'-a.b':{'name':'Ж'}},'raw':{'=k':1},'unknown':[]}");
    EXPECT_EQ(player->gold, 50);
    EXPECT_EQ(player->luck, 0.1f);
    EXPECT_THAT(player->items, ElementsAre(1));
    EXPECT_EQ(parser.serialize(player->heroes), R"({"-a.b":{"level":1,"name":"\u0416","mate":null}})");
    EXPECT_EQ(parser.serialize(parser.deserialize<Player>(parser.serialize(player))), parser.serialize(*player));
    EXPECT_THROW(parser.deserialize<Player>("{'items':{}}"), Error);

    const auto hero = make<Hero>();
    // The hero now holds itself, so writing it out would never end unless the serializer notices
    // the circle.
    hero->mate = hero;
    EXPECT_THROW(parser.serialize(hero), Error);
    // Breaks the circle, as the hero would otherwise go on holding itself.
    hero->mate.reset();
}

TEST(ObjectUtils, PathsSeeThroughCommands) {
    const Json diff = Json::parse("{'=a':{'+b':{'n':1}},'+a':{'b':{'n':2},'c':[{'d':1}]},'a.b':{'n':3},'e':5}");
    EXPECT_EQ(ObjectUtils::firstByPath(diff, "a.b.n"), Json(1));
    // With false the signs count as part of the key, and no key here is plainly 'a'.
    EXPECT_TRUE(ObjectUtils::firstByPath(diff, "a.b.n", false).isNull());
    EXPECT_TRUE(ObjectUtils::firstByPath(diff, "e.f").isNull());

    List<int> visited;
    const auto visit = [&](const Json& node) { visited.push_back(node["n"].asInt()); };
    ObjectUtils::forAllByPath(diff, visit, "a.b");
    ObjectUtils::forAllByPath(diff, visit, "e");
    // The visits follow the order of the document: '=a' with '+b' gives 1, '+a' with 'b' gives 2,
    // and the undivided key 'a.b' gives 3. The call for "e" adds nothing, since 5 is no object.
    EXPECT_THAT(visited, ElementsAre(1, 2, 3));

    // Signs are dropped here, so 'a' and '=a' both give "user.a". A list is named but not entered.
    // flattenObject below keeps the signs and puts that of the inner key in front of the whole
    // path, as in "+=a.b".
    EXPECT_THAT(ObjectUtils::flattenDictionary(Json::parse("{'a':{'b':1},'=a':{'+b':1,'c':[{'d':1}]}}"), "user"),
                ElementsAre("user.a", "user.a.b", "user.a", "user.a.c"));
    EXPECT_THAT(ObjectUtils::flattenObject(Json::parse("{'=a':{'+b':1}}")).keys(), ElementsAre("=a", "+=a.b"));
}

TEST(ObjectUtils, GetIntTakesOnlyWholeNumbersFromText) {
    EXPECT_EQ(ObjectUtils::getInt(3.5), 4);
    EXPECT_EQ(ObjectUtils::getInt(2.5), 2) << "halves go to the even neighbour";
    EXPECT_EQ(ObjectUtils::getInt(true), 1);
    EXPECT_EQ(ObjectUtils::getInt("12"), 12);
    // Null, text with a fraction, a number beyond the range of int and a list all give no value. A
    // merge is less strict and reads '12.9' into an int field as 12.
    for (const Json& bad : {Json(), Json("12.9"), Json(1e10), Json::array()}) {
        EXPECT_EQ(ObjectUtils::getInt(bad), std::nullopt);
    }
}

TEST(ObjectUtils, NamesTheMissingFieldsOfARecord) {
    const auto player = JsonParser().deserialize<Player>("{'hero':{'name':'x'}}");
    List<std::string> missing;
    // gold counts as present through its default, though the text never names it. rank is an empty
    // optional, hero.mate is null so nothing below it can be reached, and Player has no field x.
    EXPECT_FALSE(
        ObjectUtils::hasRequiredFields(*player, {"gold", "rank", "hero.name", "hero.mate.name", "x"}, &missing));
    EXPECT_THAT(missing, ElementsAre("rank", "hero.mate.name", "x"));
}

TEST(ObjectUtils, ADeepCopyKeepsItsShapeAndSharesNothing) {
    const auto player = JsonParser().deserialize<Player>("{'hero':{'level':4},'raw':{'k':[1]}}");
    // The same hero is now reachable in three ways, and the copy has to hold one new hero in all
    // three places rather than three separate ones.
    player->team = {player->hero};
    player->heroes.set("a", player->hero);
    const auto copy = ObjectUtils::deepCopy(player);
    EXPECT_EQ(toJson(copy), toJson(player));
    EXPECT_NE(copy->hero, player->hero);
    EXPECT_EQ(copy->team[0], copy->hero);
    EXPECT_EQ(copy->heroes.at("a"), copy->hero);
    EXPECT_FALSE(copy->raw["k"].isSameNode(player->raw["k"]));
}

} // namespace
} // namespace tw
