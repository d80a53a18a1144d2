/*
 * Runs the action lists of quest nodes through the real quest controller and checks which nodes
 * get completed, in what order, and what is reported to the server. A test writes a one-node list
 * into the library, starts it directly or by a pushed server change, then moves the clock or
 * raises events. The controller's completion callback fills one shared list, which a new write
 * empties, so the checks see what happened since the last write.
 */
#include "QuestTest.h"
#include "base/Fields.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/quest/IQuestController.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RepeatingData : BaseActionData {
    // With no automatic end the trigger stays in place after it fires, so that it can fire again.
    bool isActionAutoEnd() const override { return false; }
};

struct BellTrigger final : BaseTrigger {
    using BaseTrigger::BaseTrigger;
    std::string triggerName() const override { return "bell"; }
};

/// The lists leave a trace by completing the nodes "a", "b" and "c", which are reported like their own node "n".
class QuestRunnerTest : public QuestTest {
protected:
    QuestRunnerTest() {
        // The quest "q" is active from the start, which the condition in the first case below
        // relies on.
        startGame("{'quests.current.q.status': 2}");
        // The runner shares this factory with the tests, so a kind registered later is known to
        // it.
        runner->init(kinds);
        runner->onNodeComplete += [this](const std::string&, const std::string& node) { completed.push_back(node); };
    }
    // The callback captures this fixture, so the runner is shut down here, while the list that it
    // fills still exists.
    ~QuestRunnerTest() override { runner->shutdown(); }

    void write(const std::string& list, const std::string& id = "q") {
        writeQuest(id, "'nodes': {'a': {}, 'b': {}, 'c': {}, 'n.init.client': [" + list + "]}");
        // Nodes left waiting by an earlier list are ended first, and the clearing after it drops
        // their reports.
        runner->completeAllQuestNodes(id);
        completed.clear();
    }

    void run(const std::string& list) {
        write(list);
        runner->executeNode("q", "n", "init");
    }

    const Ptr<QuestActionsFactory> kinds = make<QuestActionsFactory>();
    const Ptr<IQuestController> runner = service<IQuestController>();
    List<std::string> completed;
};

// Branch numbers are indexes into the list, with the condition at 0. As "q" is active, [2, 3] goes
// to "b" and stops before "c", where the other branch starts; "x" is not, so [1, 2] takes 2 and
// runs on through "b" and "c". A parked list does not report "n", and ending "n" from within drops
// the rest.
TEST_F(QuestRunnerTest, ListsBranchParkAndEnd) {
    const struct {
        const char* list;
        List<std::string> completed;
    } cases[] = {
        {"{'active_quest_condition': ['q', 2, 3]}, {'node_end': 'a'}, {'node_end': 'b'}, {'node_end': 'c'}",
         {"b", "n"}},
        {"{'active_quest_condition': ['x', 1, 2]}, {'node_end': 'a'}, {'node_end': 'b'}, {'node_end': 'c'}",
         {"b", "c", "n"}},
        {"{'current_dialog_condition': ['', 1, 1]}, {'node_end': 'a'}", {"n"}},
        {"{'has_default_region_condition': [1, 9]}, {'node_end': 'a'}", {"n"}},
        {"{'quest_active_mode': 1}, {'start_mission_clent': 'm'}, {'node_end': 'a'}", {"a", "n"}},
        {"{'node_end': 'a'}, {'neverend': []}, {'node_end': 'b'}", {"a"}},
        {"{'node_end': 'n'}, {'node_end': 'a'}", {"n"}},
    };
    for (const auto& test : cases) {
        run(test.list);
        EXPECT_EQ(completed, test.completed) << test.list;
    }

    // An unknown kind logs an error and is passed over; the rest of the list still runs.
    run("{'flag': ['rage', 1]}, {'node_end': 'a'}");
    expectError("The client cannot run 'flag'");
    EXPECT_THAT(completed, ElementsAre("a", "n"));
}

TEST_F(QuestRunnerTest, ARequestedNodeRunsOnceWaitsAndIsReported) {
    write("{'delay': 0.5}, {'counter_trigger': ['chest', 2]}");
    push("quest_activate", "{'quests.current.q.nodes.n': {'status': 1, 'needs_client_actions': 'init'}}");
    // The counter already stands at 3 when the delay ends, which does not satisfy a trigger for 2;
    // the later change to 2.7 does.
    push("x", "{'counters.chest': 3}");
    advance(500);
    EXPECT_THAT(completed, IsEmpty());

    push("x", "{'counters.chest': 2.7}");
    EXPECT_THAT(completed, ElementsAre("n"));
    EXPECT_EQ(server().requests("quest_node_actions_complete").count(), 1);
}

TEST_F(QuestRunnerTest, AnEmptyListIsReportedForEachRequest) {
    write("");
    push("quest_activate", "{'quests.current.q.nodes.n': {'status': 1, 'needs_client_actions': 'init'}}");
    // One push gives two reports here, unlike the waiting list in the test above, which gives one.
    EXPECT_EQ(server().requests("quest_node_actions_complete").count(), 2);
}

TEST_F(QuestRunnerTest, ATriggerThatLivesOnRestartsTheRestOfTheListUntilItsQuestEnds) {
    kinds->registerType("bell", [] { return Ptr<BaseAction>(IoCHelper::instantiate<BellTrigger>()); });
    write("{'neverend': []}, {'delay': 1}, {'node_end': 'a'}, {'neverend': []}");
    // The file can only name a known kind, so "neverend" holds the place until its data is swapped
    // in the library. This has to follow the write, which reloads the quest.
    GOQuestActionData& first = library->getQuest("q")->nodes.at("n")->init.at("client").front();
    first.actionDataName = "bell";
    first.actionData = make<RepeatingData>();
    runner->executeNode("q", "n", "init");
    const auto ring = [] { service<IEventDispatcher>()->executeEventImmediately("bell"); };

    ring();
    ring(); // replaces the delay that the first one started
    advance(1000);
    ring();
    advance(1000);
    EXPECT_THAT(completed, ElementsAre("a", "a"));

    // This ring starts a delay that the end of the quest must cancel; the ring after it must start
    // none.
    ring();
    push("quest_complete", "{'quests.completed.q': ''}");
    ring();
    advance(1000);
    EXPECT_THAT(completed, ElementsAre("a", "a"));
}

TEST_F(QuestRunnerTest, TheBattleBaseIsAKindThatNoQuestFileCanName) {
    EXPECT_TRUE(kinds->create("battle_action").as<BattleAction>());
    EXPECT_FALSE(make<QuestActionsDataFactory>()->create("battle_action"));
}

TEST_F(QuestRunnerTest, IgnoredAndSkippedQuestsRunNothing) {
    run("{'delay': 1}, {'node_end': 'a'}");
    runner->addQuestToIgnore("q");
    advance(1000);
    runner->executeNode("q", "n", "init");
    // Ignoring the quest drops the pending delay, so "a" is not reached, and the second start adds
    // no other report of "n".
    EXPECT_THAT(completed, ElementsAre("n"));

    write("{'node_end': 'a'}", "quest_tutorial_first");
    push("x", "{'flags.skip_tutor': 1}");
    runner->executeNode("quest_tutorial_first", "n", "init");
    EXPECT_THAT(completed, IsEmpty());
}

} // namespace
} // namespace tw
