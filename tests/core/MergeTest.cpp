/*
 * Tests how a JSON diff is merged into typed records and into untyped trees. A key may carry a
 * command: '+' adds, '-' takes away, '=' replaces, and no sign means a plain merge, but the exact
 * effect depends on the type of the field. The tables pin down these rules case by case, and the
 * later tests cover refused values, the report of changed map keys, the time stamp of a holder and
 * the MergeObjectUtility wrappers.
 */
#include "JsonSamples.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/JsonMapper.h"
#include "game/core/json/MergeObjectUtility.h"

#include <gmock/gmock.h>

#include <limits>

namespace tw {
namespace {

using samples::Player;
using testing::ElementsAre;

// Lets the tables give their expected JSON without escaped quotes. A double quote inside a text
// value would be changed as well.
std::string singleQuoted(const Json& node) {
    return text::replace(node.dump(), "\"", "'");
}

// Each case starts from a new Player, so the defaults of the record, such as gold 50, items [7]
// and medal Silver, are part of the sum.
struct MergeCase {
    const char* diffs; ///< applied one after the other
    const char* field;
    // The field as toJson writes it, so an enum shows as its number: Gold is 2.
    const char* expected;
};

// For numbers, '+gold':10 and '-gold':25 give 50 + 10 - 25 = 35. Text is cut to a whole number,
// '12.9' to 12, while the number 2.5 is rounded to the even 2. A plain null sets 0, but '+' with
// null changes nothing. On the float luck a '+' replaces the value, 1 becoming 1.5, whereas on the
// double rating it adds, 1 becoming 2.5.
TEST(Merge, IntoRecords) {
    // Plain lists replace the field, but lists inside a map are extended. '+items':[3,'7'] turns
    // [7] into [7,3,7]; '-items':[7,'3',9] then drops only the first 7, as the text '3' matches no
    // number and 9 is absent. In a map '-b' removes the key whatever its value. A Loot that is
    // already there is not parsed again, so [0] leaves size 2, unless '=' asks for a new one.
    const MergeCase cases[] = {
        {"{'gold':10,'unknown':1}", "gold", "10"},
        {"{'+gold':10,'-gold':25}", "gold", "35"},
        {"{'gold':'12.9'}", "gold", "12"},
        {"{'gold':2.5}", "gold", "2"},
        {"{'gold':null}", "gold", "0"},
        {"{'+gold':null}", "gold", "50"},
        {"{'+exp':2147483647},{'+exp':1}", "exp", "2147483648"},
        {"{'+luck':1.5}", "luck", "1.5"},
        {"{'+rating':1.5}", "rating", "2.5"},
        {"{'banned':2}", "banned", "true"},
        {"{'title':true}", "title", "'True'"},
        {"{'medal':'Gold'}", "medal", "2"},
        {"{'+medal':2}", "medal", "2"},
        {"{'medal':1.5}", "medal", "0"},
        {"{'-rank':3},{'+rank':1}", "rank", "4"},
        {"{'rank':3},{'rank':null}", "rank", "null"},

        {"{'items':[1,2]}", "items", "[1,2]"},
        {"{'+items':[3,'7'],'-items':[7,'3',9]}", "items", "[3,7]"},
        {"{'+items':4}", "items", "[7,4]"},
        {"{'tags':['a']},{'tags':null}", "tags", "null"},
        {"{'-tags':['a']}", "tags", "[]"},
        {"{'team':[{'level':2},5]}", "team",
         "[{'level':2,'name':null,'mate':null},{'level':1,'name':null,'mate':null}]"},

        {"{'hero':{'name':'x'}},{'hero':{'level':5}}", "hero", "{'level':5,'name':'x','mate':null}"},
        {"{'hero':{'name':'x'}},{'=hero':{'level':5}}", "hero", "{'level':5,'name':null,'mate':null}"},
        {"{'hero':{'name':'x'}},{'hero':3}", "hero", "{'level':1,'name':'x','mate':null}"},
        {"{'hero':{'name':'x'}},{'=hero':null}", "hero", "null"},
        {"{'-hero':{'level':9}}", "hero", "{'level':0,'name':null,'mate':null}"},
        {"{'hero':null}", "hero", "null"},
        {"{'+hero':null}", "hero", "null"},

        {"{'counts':{'a':1,'b':2,'+c':3}},{'counts':{'+a':5,'-b':1,'=d':null}}", "counts", "{'a':6,'c':3}"},
        {"{'counts':{'a':1,'b':2}},{'-counts':{'a':0}}", "counts", "{'b':2}"},
        {"{'counts':{'a':1}},{'=counts':{'b':2}}", "counts", "{'b':2}"},
        {"{'lists':{'k':[1,2],'m':[1]}},{'lists':{'k':[3],'=m':[3]}}", "lists", "{'k':[1,2,3],'m':[3]}"},
        {"{'heroes':{'a':{},'b':null}},{'heroes':{'=a':null}}", "heroes", "{'a':null,'b':null}"},

        {"{'loot':[0,0]},{'loot':[0]}", "loot", "{'size':2}"},
        {"{'loots':[3]},{'loots':[4,5]}", "loots", "[{'size':4},{'size':5}]"},
        {"{'loots':'no list'}", "loots", "null"},
        {"{'stash':{'a':[0],'b':[0]}},{'stash':{'a':[0,0],'=b':[0,0]}}", "stash", "{'a':{'size':1},'b':{'size':2}}"},
        {"{'hoards':{'a':[3]}}", "hoards", "{'a':[{'size':3}]}"},

        {"{'raw':{'a':1}},{'raw':{'+a':1,'b':[1]}}", "raw", "{'a':2,'b':[1]}"},
        {"{'raw':[1]},{'raw':[2,3]},{'+raw':4},{'-raw':[3]}", "raw", "[2,4]"},
    };
    for (const auto& [diffs, field, expected] : cases) {
        Player player;
        // The brackets make a list of the diffs, so that one string can hold several.
        for (const Json& diff : Json::parse(format("[{0}]", diffs)).items()) {
            MergeObject::mergeObject(player, diff);
        }
        EXPECT_EQ(singleQuoted(toJson(player)[field]), expected) << diffs;
    }
}

TEST(Merge, IntoUntypedTrees) {
    // The value already in the tree decides the kind of number: 7.5 over the whole number 5
    // becomes 8, and 2 over 0.5 becomes 2.0. '-k' removes the key instead of subtracting. A plain
    // number does not replace an object, but '=' does. Commands inside a new object are carried
    // out, while an object added to a list keeps its keys as written.
    const std::array<const char*, 3> cases[] = {
        {"{'k':5}", "{'k':7.5}", "{'k':8}"},
        {"{'k':5}", "{'+k':2}", "{'k':7}"},
        {"{'k':5}", "{'k':3000000000}", "{'k':3000000000}"},
        {"{'k':0.5}", "{'=k':2}", "{'k':2.0}"},
        {"{'k':5}", "{'-k':1}", "{}"},
        {"{'k':5}", "{'k':null,'n':null,'=m':null}", "{'k':null,'n':null}"},
        {"{'k':{'a':1},'m':5}", "{'=k':2,'=m':'text'}", "{'k':2,'m':'text'}"},
        {"{'k':[1,2]}", "{'k':[3,{'=a':1}]}", "{'k':[1,2,3,{'=a':1}]}"},
        {"{'k':{'a':1}}", "{'k':7}", "{'k':{'a':1}}"},
        {"{}", "{'=k':{'+a':1,'-b':1,'c':{'=d':[]}}}", "{'k':{'a':1,'c':{'d':[]}}}"},
    };
    for (const auto& [before, diff, after] : cases) {
        Json tree = Json::parse(before);
        MergeObject::mergeDictionary(tree, Json::parse(diff));
        EXPECT_EQ(singleQuoted(tree), after) << diff;
    }
}

TEST(Merge, ABadValueNamesItsPathAndKeepsWhatCameBefore) {
    Player player;
    EXPECT_THAT([&] { MergeObject::mergeObject(player, Json::parse("{'gold':1,'hero':{'level':'abc'},'exp':2}")); },
                testing::ThrowsMessage<Error>(testing::StartsWith("hero: level: ")));
    // Fields are merged in the order of the diff: gold comes before the bad level and stays
    // changed, exp comes after it and is never reached.
    EXPECT_EQ(player.gold, 1);
    EXPECT_EQ(player.exp, 0);

    for (const char* diff :
         {"{'medal':'gold'}", "{'rank':3000000000}", "{'title':{}}", "{'counts':{'a':[]}}", "{'+gold':2147483647}"}) {
        EXPECT_THROW(MergeObject::mergeObject(player, Json::parse(diff)), Error) << diff;
    }
    EXPECT_FALSE(player.rank);
    // From gold 1 this gives 1 - 2147483647 = -2147483646, just inside the range of int. Taking 3
    // more would pass the lowest int, and 1 more would pass the highest exp.
    MergeObject::mergeObject(player, Json::parse("{'-gold':2147483647,'+exp':9223372036854775807}"));
    EXPECT_THROW(MergeObject::mergeObject(player, Json::parse("{'-gold':3}")), Error);
    EXPECT_THROW(MergeObject::mergeObject(player, Json::parse("{'+exp':1}")), Error);
    EXPECT_EQ(player.gold, -2147483646) << "a sum is refused rather than wrapped";
    EXPECT_EQ(player.exp, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(player.counts.empty());
}

// A null where a record is absent says that there is none, which is what the copy holds: nothing is refused, so the
// whole document is not asked for again, while a null over a record that is there still is.
TEST(Merge, ANullForAnAbsentRecordIsNoRefusal) {
    Player player;
    EXPECT_TRUE(MergeObject::mergeObjectRefusingBadValues(player, Json::parse("{'hero':null,'mine':null}")).empty());
    EXPECT_FALSE(player.hero);
    EXPECT_FALSE(player.mine);
    MergeObject::mergeObject(player, Json::parse("{'hero':{'level':3}}"));
    // The refusal is returned rather than thrown, and the hero that is there keeps its level.
    EXPECT_EQ(MergeObject::mergeObjectRefusingBadValues(player, Json::parse("{'hero':null}")).count(), 1);
    EXPECT_EQ(player.hero->level, 3);
}

TEST(Merge, ReportsTheKeysOfMapsDirectlyBelowTheTarget) {
    Player player;
    List<std::string> reported;
    // The names come without their commands, in the order of the diff and with repeats, so b is
    // told twice. gold is no map and is not reported.
    MergeObject::mergeObject(player, Json::parse("{'gold':1,'heroes':{'=b':{'level':2},'a':{},'-b':0}}"),
                             MergeCommand::Merge, [&](const List<std::string>& names) { reported.append(names); });
    EXPECT_THAT(reported, ElementsAre("b", "a", "b"));
}

TEST(Merge, StampsAHolderOnlyForItsTriggerField) {
    const auto clock = make<ManualClock>();
    // This replaces the clock in the game's own container, which the stamp is taken from.
    TheGame::ioc().replace<IClock>(clock);
    const auto player = MergeObjectUtility::asObject<Player>(Json::parse("{'mine':{'ore':1}}"));
    EXPECT_EQ(player->mine->updatedOnClient, DateTime());
    // The trigger field counts under a command too, whereas ore alone left the stamp unset.
    MergeObjectUtility::mergeTo(Json::parse("{'mine':{'=time_left':60}}"), player);
    EXPECT_EQ(player->mine->updatedOnClient, clock->utcNow());
}

TEST(MergeObjectUtility, SkipsWhatIsNoObject) {
    EXPECT_FALSE(MergeObjectUtility::mergeTo(Json(), make<Player>()));
    EXPECT_EQ(MergeObjectUtility::asList<Player>(Json::parse("[{},1,{}]")).value().count(), 2);
    // The key keeps its sign here, and b is dropped because 1 is no object.
    EXPECT_THAT(MergeObjectUtility::asDictionary<Player>(Json::parse("{'=a':{},'b':1}")).keys(), ElementsAre("=a"));
    // '+' marks what only the first list has and '-' what only the second has.
    EXPECT_THAT(MergeObjectUtility::diff<int>({1, 2, 3}, {2, 3, 4}), ElementsAre("+1", "-4"));
}

} // namespace
} // namespace tw
