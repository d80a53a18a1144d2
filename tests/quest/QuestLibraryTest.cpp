/*
 * Checks how quest files become templates and what the game then reads from them. Tests write
 * small quest files, in which dotted keys stand for nested objects, then ask the library, the
 * quests model or the helpers about them. Where the player matters, startGame gives the first
 * state, push sends later changes, and the server's answers are given by hand. The first test
 * needs no quest file and turns single action records from JSON into data and back.
 */
#include "QuestTest.h"
#include "base/Fields.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/quest/QuestHelper.h"
#include "game/quest/WeeklyQuestHelper.h"
#include "game/quest/actions/ActionsDataConvertHelper.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/kinds/ServerKinds.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

using testing::ElementsAre;

// Adds two fields to a base record. In the JSON list its own fields come first and the inherited
// ones after them, so in [offset, 1, 3, 5] the 3 and 5 belong to the base.
struct PointerData : BaseConditionData {
    Ptr<Position2D> offset;
    bool flip = false;

    TW_RECORD(PointerData, BaseConditionData);
};
TW_FIELDS(PointerData, offset, flip);

using QuestLibraryTest = QuestTest;

TEST_F(QuestLibraryTest, ActionDataIsReadAndWrittenByPosition) {
    const auto converter = make<ActionsDataConvertHelper>(service<ILog>());
    const auto rewrite = [&](const Ptr<BaseActionData>& data, const char* source) {
        converter->parse(*data, Json::parse(source), "file");
        // Writes out a clone and not the data itself, so a field that Clone failed to carry over
        // would show up as a wrong result.
        return converter->serialize(*data->Clone()).dump();
    };
    const auto kinds = make<QuestActionsDataFactory>();
    // A single value may stand bare, without a list. Delay also writes it bare, while the next
    // kind reads it bare and writes a list of one.
    EXPECT_EQ(rewrite(kinds->create("delay"), "2.5"), "2.5");
    EXPECT_EQ(rewrite(kinds->create("quest_run_and_finish"), R"("q")"), R"(["q"])");
    // An enum is read by its number and written by its name.
    EXPECT_EQ(rewrite(kinds->create("cmd"), "2"), R"("quest_cancel")");
    // The third value has no use in a removal and is not written back.
    EXPECT_EQ(rewrite(kinds->create("storage"), R"(["remove", "currentMission", "x"])"),
              R"(["remove","currentMission"])");
    EXPECT_EQ(rewrite(make<PointerData>(), R"(["12.5;-3", 1, 3, 5])"), R"(["12.5;-3",1,3,5])");
    // Bad or absent values fall back to zero: "7" is not a pair and becomes 0;0, a flip of 2
    // becomes 0, and the two missing values are filled with 0.
    EXPECT_EQ(rewrite(make<PointerData>(), R"(["7", 2])"), R"(["0;0",0,0,0])");
    // A JSON true is an error even for a bool field, which is written as 0 or 1.
    EXPECT_THROW(rewrite(make<PointerData>(), R"(["7", true])"), Error);
    EXPECT_THROW(rewrite(kinds->create("delay"), "[1]"), Error);
    EXPECT_THROW(rewrite(kinds->create("delay"), "true"), Error);
}

TEST_F(QuestLibraryTest, ABadEntryOrFileCostsOnlyItself) {
    for (const char* error :
         {"no value for a field", "quest from file test_quests/broken.json", "unheard_of not found"}) {
        tolerateErrors(error);
    }
    // The true in the flag's value makes the whole file unreadable, so the quest broken is absent
    // from the keys below.
    writeQuest("broken", "'nodes.n.init.server': [{'flag': ['rage', true]}]");
    writeQuest("q", R"('start': ['Monday'], 'duration': 60, 'nodes.n': {'reqs': [['level', '>=', 7]],
        'exit.server': [{'flag': ['shop_lock', 1]}, {'unheard_of': 1}, {'flag': ['clan_lock', 0]}]})");

    EXPECT_THAT(library->keys(), ElementsAre("q"));
    const Ptr<QuestTemplate> quest = library->getQuest("q");
    // An entry's id counts its place in the file, so the dropped middle entry leaves a gap: 0 and
    // 2, not 0 and 1.
    EXPECT_THAT(quest->nodes.at("n")->exit.at("server").map([](const auto& entry) { return entry.actionId; }),
                ElementsAre("q_n_0", "q_n_2"));
    // The start day is turned into a requirement of its own, placed last.
    EXPECT_EQ(quest->reqs.back()->entity, Requirement::Entity::start_time);
    // A flag's requirements are those of the node that sets it to 0. The same node sets shop_lock
    // to 1, which does not count, so that list is empty.
    EXPECT_EQ(library->requirements(GlobalFlags::clan_lock).front()->value, 7);
    EXPECT_TRUE(library->requirements(GlobalFlags::shop_lock).empty());
}

TEST_F(QuestLibraryTest, ThePlayersListsPutClaimsFirstAndCompletedQuestsLast) {
    for (const char* id : {"a", "b", "c"}) {
        writeQuest(id, "'tags.interface_show': 1");
    }
    writeQuest("hidden", "'tags': {}");
    writeQuest("day", "'tags': {'interface_show': 1, 'daily_quests_progress': 1}");
    writeQuest("ach_12", "'series': 's', 'tags': {'interface_show': 1, 'achievement': 1}");
    const auto model = service<IQuestsModel>();
    // Asks the model afresh at each call, so that the same check can be repeated after a push.
    const auto listed = [&] { return model->quests().map([](const auto& quest) { return quest->template_->id; }); };
    startGame(R"({'wealth.gold': 0, 'quests': {'completed.a': '', 'current': {
        'c.status': 2, 'b.status': 2, 'hidden.status': 2, 'day.status': 2, 'ach_12.status': 2}}})");
    // Hidden lacks the tag interface_show, and day and ach_12 are handed out by their own getters,
    // so three are left. B comes before c although the player's data names c first.
    EXPECT_THAT(listed(), ElementsAre("b", "c", "a"));
    EXPECT_EQ(model->progressQuest()->template_->id, "day");
    // The episode is taken from the number at the end of the id: ach_12 gives 12.
    EXPECT_EQ(model->achievements().front()->episode(), 12);

    // Status 3 moves c to the front, ahead of b, which is still at 2.
    push("x", "{'quests.current.c.status': 3}");
    EXPECT_THAT(listed(), ElementsAre("c", "b", "a"));

    List<std::string> outcomes;
    const auto claim = [&] {
        model->onClaim(
            "c", [&](const Ptr<RecompenseHelper>& reward) { outcomes.push_back(std::to_string(reward->gold)); },
            [&](const std::string& error) { outcomes.push_back(error); });
    };
    claim();
    server().answer("quest_claim_rewards", "{'wealth': {'+gold': 9}}");
    // Exactly one of the two callbacks runs for each claim: the reward with its 9 gold for the
    // answer, the error text for the refusal.
    claim();
    server().refuse("quest_claim_rewards", "claimed");
    EXPECT_THAT(outcomes, ElementsAre("9", "claimed"));
}

TEST_F(QuestLibraryTest, AMissionIsTimedByItsQuest) {
    writeQuest("timed", "'duration': 3600");
    const auto mission = make<MissionWrapper>();
    mission->missionTemplate = make<GOMissionTemplate>();
    mission->missionTemplate->initial_quest = "timed";
    mission->mission = make<GOMission>();
    mission->mission->active_episodes = {"e"};
    // The start lies 3000 seconds back on the server's clock, so 600 of the 3600 remain. Doubled
    // braces are format's way to write single ones.
    startGame(format("{{'quests.current.timed.start_quest': {0}}}", service<IServerTime>()->nowTimestamp() - 3000));

    int seconds = 0;
    EXPECT_TRUE(QuestHelper::hasPreliminaryEnd(mission, seconds));
    EXPECT_EQ(seconds, 600);
    push("x", "{'quests.on_cooldown.timed': {'cooldown_at': 2000000000, 'cooldown_duration': 50}}");
    // The end is cooldown_at plus the duration, 2000000000 + 50. The seconds returned beside it
    // are the full duration, not the time left.
    EXPECT_EQ(QuestHelper::questMissionCooldownTime(mission, seconds), 2000000050);
    EXPECT_EQ(seconds, 50);
}

TEST_F(QuestLibraryTest, AnActionIsSoughtNodeByNodeAndInitBeforeExit) {
    writeQuest("q", R"('nodes': {'a': {'reqs': [['level', '>=', 3]], 'exit.server': [{'flag': ['clan_lock', 0]}]},
        'b': {'reqs': [['level', '>=', 9]], 'init.server': [{'flag': ['clan_lock', 0]}, {'flag': ['shop_lock', 0]}]}})");
    const Ptr<QuestTemplate> quest = library->getQuest("q");
    const auto flag = [](std::string id) {
        // The id is captured by value, because the returned predicate is used after this call has
        // ended and its parameter is gone.
        return [id](const FlagChangeActionData& change) { return change.id == id; };
    };
    const auto entry = [&](const char* node, bool init, int index) {
        const QuestActionLists& lists = init ? quest->nodes.at(node)->init : quest->nodes.at(node)->exit;
        return lists.at("server")[index].actionData.get();
    };

    List<Ptr<Requirement>> requirements;
    // Clan_lock is changed both in a's exit and in b's init. A's exit wins, so the search finishes
    // one node before it starts the next. Comparing addresses shows that the very entry of the
    // template comes back.
    EXPECT_EQ(QuestHelper::findAction<FlagChangeActionData>(quest, flag("clan_lock"), &requirements).get(),
              entry("a", false, 0));
    EXPECT_EQ(requirements.front()->value, 3);
    EXPECT_FALSE(QuestHelper::findAction<FlagChangeActionData>(quest, flag("rage"), &requirements));
    // A search that finds nothing also empties the list, so requirements from the search before
    // cannot be taken for its result.
    EXPECT_TRUE(requirements.empty());
    // This form searches the lists of one phase alone: the action at place 1 is found in b's init,
    // and a's init has none although its exit does.
    EXPECT_EQ(QuestHelper::findAction<FlagChangeActionData>(quest->nodes.at("b")->init, flag("shop_lock")).get(),
              entry("b", true, 1));
    EXPECT_FALSE(QuestHelper::findAction<FlagChangeActionData>(quest->nodes.at("a")->init, flag("clan_lock")));
}

TEST_F(QuestLibraryTest, TheWeeklyFactionIsTodaysOrTheLastFinished) {
    using enum GOHeroFactionWithRandom;
    writeQuest("weekly_native", "'start': ['Wednesday']");
    writeQuest("weekly_spanish", "'start': ['Monday']");
    writeQuest("weekly_eng", "'start': ['Friday']");
    writeQuest("weekly_monitor", "'tags': {}");
    const auto order = WeeklyQuestHelper::getOrderedWeeklyFactions();
    // Sorted by weekday and not by the order of writing: Monday, Wednesday, Friday. The quest
    // weekly_monitor has no start day and names no faction, so it is left out.
    EXPECT_THAT(order, ElementsAre(spanish, native, eng));

    bool finished = false;
    startGame("{'quests.completed': {'weekly_native': '', 'weekly_spanish': ''}}");
    // Nothing is in progress and two are finished, so the later one in the order is taken and the
    // flag is set to true.
    EXPECT_EQ(WeeklyQuestHelper::getCurrentWeeklyFaction(order, finished), native);
    EXPECT_TRUE(finished);
    push("x", "{'quests.current.weekly_eng.status': 2}");
    // A quest in progress goes before the finished ones, and the flag is set back to false instead
    // of keeping its old value.
    EXPECT_EQ(WeeklyQuestHelper::getCurrentWeeklyFaction(order, finished), eng);
    EXPECT_FALSE(finished);
}

} // namespace
} // namespace tw
