/*
 * Covers how sequence documents are read, edited and matched to heroes, without playing anything.
 * Documents come in either through the importer, which logs a bad file and goes on, or through
 * parse, which lets the error reach the caller. The resulting models or hand-built sequences are
 * then cloned, cut or queried. Further tests pin the tables that tell the editor which fields to
 * draw, and the reading of a role from a position's name.
 */
#include "game/quest/actions/QuestKinds.h"
#include "game/sequences/ISequenceImporter.h"
#include "game/sequences/SequenceManager.h"
#include "game/sequences/SequenceShot.h"
#include "game/sequences/documents/NodeEditorModelFile.h"
#include "game/sequences/documents/NodeKinds.h"
#include "game/sequences/documents/NodeRecords.h"
#include "game/sequences/documents/QuestRequirementsHelper.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

class SequenceSet : public GameTest {
protected:
    // Reads from the text alone with a fresh factory, so no two models share nodes. Errors in the
    // document are thrown.
    static Ptr<NodeSequenceModel> parse(std::string_view text) {
        return NodeEditorModelFile("", make<NodeFactory>(), nullptr).loadFromString(text);
    }
};

TEST_F(SequenceSet, ImportsTheGraphAndLeavesOutWhatIsInvalid) {
    // Links are read in pairs, a start followed by an end. The node without a type is dropped
    // before they are resolved, so index 0 is "one", 1 is "two", 2 is shot "a" and 3 is shot "b".
    // The pairs then run from "one" to "a", from "two" to "a", and from the "fail" socket of "a"
    // to "b". In bad.json the single sequence node is linked to itself.
    addContent(
        {{"Set/index.txt", "bad\r\ngood\r\n"},
         {"Set/bad.json", R"({"nodes": [{"nodeType": "Sequence"}], "links": [{"nodeIndex": 0}, {"nodeIndex": 0}]})"},
         {"Set/good.json", R"({"nodes": [{"name": "no type"},
                    {"nodeType": "Sequence", "name": "one", "sequence": {"specialName": "", "category": "Start"}},
                    {"nodeType": "Sequence", "name": "two"},
                    {"nodeType": "cutscene", "shot": {"shotPath": "a"}},
                    {"nodeType": "cutscene", "shot": {"shotPath": "b", "chance": 0}}],
                  "links": [{"nodeIndex": 0}, {"nodeIndex": 2}, {"nodeIndex": 1}, {"nodeIndex": 2},
                    {"nodeIndex": 2, "socket": "fail"}, {"nodeIndex": 3}]})"}});
    const auto set = service<ISequenceImporter>()->loadSequences("Set", "");
    expectError("Can't read sequences from Set/bad.json!");
    ASSERT_EQ(set.count(), 2);
    EXPECT_EQ(set[0]->name, "one");
    // An empty special name in the document is a value and is kept; a missing one leaves the field
    // unset.
    EXPECT_EQ(set[0]->specialName, "");
    EXPECT_FALSE(set[1]->specialName);
    // Both sequences lead to the same node, so they hold the same shot and not two copies.
    EXPECT_EQ(set[0]->shots, set[1]->shots);
    // A chance of 0 can't come up.
    EXPECT_FALSE(set[0]->shots[0]->links["fail"][0]->isChanceSuccess);
}

TEST_F(SequenceSet, SlotsAndFiltersDecideWhoMayAppear) {
    const auto sequence = make<CutsceneSequence>();
    sequence->heroes = {{HeroRole::Attacker, HeroType::Universal},
                        {HeroRole::Attacker, HeroType::Swordsman},
                        {HeroRole::Defender, HeroType::Universal}};
    sequence->heroFilters = {make<SequenceFilterHero>(), make<SequenceFilterHero>()};
    sequence->heroFilters[0]->heroName = "bram";
    sequence->heroFilters[1]->heroName = "odo";
    sequence->heroFilters[1]->heroRole = HeroRole::Defender;
    sequence->heroFilters[1]->filterType = SequenceFilterHero::FilterType::Exclude;
    const HeroQuery sword{HeroRole::Attacker, HeroType::Swordsman, ""};
    const HeroQuery bow{HeroRole::Attacker, HeroType::Bowman, ""};
    const List<std::pair<List<HeroQuery>, bool>> cases{
        {{bow, sword}, true},
        {{sword, bow}, false},
        {{{HeroRole::Attacker, HeroType::DoubleHandAxe, ""}}, false},
        {{{HeroRole::Attacker, {}, "bram"}, {HeroRole::Defender, {}, "pip"}}, true},
        {{{HeroRole::Attacker, {}, "pip"}}, false},
        {{{{}, {}, "odo"}}, false},
    };
    const SequenceManager manager({sequence});
    for (int i = 0; i < cases.count(); ++i) {
        EXPECT_EQ(!manager.selectSequences({.heroes = cases[i].first}).empty(), cases[i].second) << i;
    }
}

TEST_F(SequenceSet, InvalidDocumentsAreRefused) {
    // Each text breaks one expectation, for example a node that is a number, links that are not an
    // array, or a scroll position with x but no y.
    for (const char* text :
         {R"({"nodes": [{"nodeType": "condition"}]})", R"({"nodes": [{"nodeType": "action"}]})", R"({"nodes": [1]})",
          R"({"links": 1})", R"({"version": "1"})", R"({"scrollPosition": {"x": 1}})"}) {
        EXPECT_ANY_THROW(parse(text)) << text;
    }
}

TEST_F(SequenceSet, NodesCanBeCopiedAndRemoved) {
    const Ptr<NodeSequenceModel> model = parse(R"({"nodes": [
        {"nodeType": "encounter", "difficulty": 3, "battleArena": "Fort", "level_rewards": [{"count": 5}]},
        {"nodeType": "and"}, {"nodeType": "cutscene", "shot": {"shotPath": "a"}}],
        "links": [{"nodeIndex": 0}, {"nodeIndex": 1}, {"nodeIndex": 1}, {"nodeIndex": 2}, {"nodeIndex": 0}, {"nodeIndex": 2}]})");
    const Ptr<NodeEncounter> copy = model->nodes[0]->Clone().as<NodeEncounter>();
    EXPECT_EQ(copy->difficulty, 3);
    EXPECT_EQ(copy->level_rewards[0]->count, 5);
    // The document says Fort, yet the copy holds Jungle: the arena does not reach the clone,
    // unlike the difficulty and the rewards.
    EXPECT_EQ(copy->battleArena, BattleArena::Jungle);
    EXPECT_EQ(model->nodes[2]->Clone().as<NodeCutscene>()->shot->shotPath, "a");
    // The links are 0 to 1, 1 to 2 and 0 to 2. Removing node 1 drops the two pairs that touch it
    // and moves node 2 down, so 0 to 2 becomes 0 to 1. The two remaining entries make one pair,
    // hence one entry in linksMeta.
    model->removeNode(1);
    ASSERT_EQ(model->links.count(), 2);
    EXPECT_EQ(model->links[1]->nodeIndex, 1);
    EXPECT_EQ(model->linksMeta.count(), 1);
    EXPECT_EQ(QuestRequirementsHelper::requirementsEntityFields().count(), 45);
    EXPECT_EQ(QuestRequirementsHelper::goalsEntityFields().get("stash_value").fieldsCount(), 3);
}

TEST(EditorCatalogues, EachEntityDrawsItsOwnFieldsAndEachStartTypeItsOwnParts) {
    const StringMap<QuestRequirementsHelper::EntityFields> requirements =
        QuestRequirementsHelper::requirementsEntityFields();
    const StringMap<QuestRequirementsHelper::EntityFields> goals = QuestRequirementsHelper::goalsEntityFields();
    const std::pair<const char*, int> counts[] = {
        {"none", 0},     {"node_init_complete", 0},        {"is_subscription_active", 1}, {"flag", 2},
        {"level", 2},    {"quest_with_tag_and_status", 3}, {"hero_faction_count", 3},     {"stash_value", 3},
        {"inventory", 3}};
    for (const auto& [entity, count] : counts) {
        EXPECT_EQ(requirements.at(entity).fieldsCount(), count) << entity;
    }
    EXPECT_EQ(goals.count(), 40);
    EXPECT_FALSE(goals.contains("nodes") || goals.contains("global_rating"));
    // Goals accept "+" on top of the six comparisons, which is why requirements for the same
    // entity count 6.
    EXPECT_THAT(goals.at("counter").conditions, testing::ElementsAre("<", "<=", "=", "!=", ">=", ">", "+"));
    EXPECT_EQ(requirements.at("counter").conditions.count(), 6);
    EXPECT_EQ(goals.at("inventory").conditions.back(), "+");
    EXPECT_EQ(requirements.at("pvp_building_captured").conditions.front(), "all");

    using Type = QuestStartDateTime::QuestType;
    // Flattens the flags into a fixed order of date, time, day, daily types and monthly types.
    // Weekly therefore reads as time and daily types, Monthly as time, day and monthly types.
    const auto parts = [](Type type) {
        const QuestStartDateTime::DateTimeMeta meta = QuestStartDateTime::dateTimeFields(type);
        return List<bool>{meta.drawDate, meta.drawTime, meta.drawDay, meta.drawDailyTypes, meta.drawMonthlyTypes};
    };
    EXPECT_THAT(parts(Type::Timed), testing::ElementsAre(true, true, false, false, false));
    EXPECT_THAT(parts(Type::Everyday), testing::ElementsAre(false, true, false, false, false));
    EXPECT_THAT(parts(Type::Weekly), testing::ElementsAre(false, true, false, true, false));
    EXPECT_THAT(parts(Type::Monthly), testing::ElementsAre(false, true, true, false, true));
}

TEST(SequenceShotHero, APositionsRoleIsTheFirstRoleItsNameHoldsAndOnlyABareLowerCaseRoleIsUsual) {
    struct Case {
        const char* position;
        HeroRole role;
        bool usual;
    };
    // "DeadDefender" gives Defender although Dead stands earlier in the name, so the order in
    // which roles are tried decides, not the place in the text. "captain" holds no role and falls
    // back to Attacker. "Dead" has the role but is not usual because of its capital.
    for (const Case& c : {
             Case{"hero_defender_01", HeroRole::Defender, false},
             Case{"DeadDefender", HeroRole::Defender, false},
             Case{"dead", HeroRole::Dead, true},
             Case{"Dead", HeroRole::Dead, false},
             Case{"attacker_1", HeroRole::Attacker, false},
             Case{"neutral", HeroRole::Neutral, true},
             Case{"captain", HeroRole::Attacker, false},
         }) {
        SCOPED_TRACE(c.position);
        const SequenceShotHero slot(c.position);
        EXPECT_EQ(slot.heroRole, c.role);
        EXPECT_EQ(slot.isUsualRole(), c.usual);
        EXPECT_TRUE(slot.heroName.empty());
    }
    EXPECT_TRUE(SequenceTypeExtention::isPoison(SequenceType::PoisonDefendDeath));
    EXPECT_FALSE(SequenceTypeExtention::isPoison(SequenceType::Stun));
    EXPECT_TRUE(SequenceTypeExtention::isDodge(SequenceType::DodgeDefend));
}

} // namespace
} // namespace tw
