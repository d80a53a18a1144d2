/*
 * Runs the game's real models and quest controller against a simulated server and checks both
 * ends: what the client's services report, and what the server's player record and request log
 * hold. Two fixtures prepare a veteran and a newcomer in much the same order: player or quest
 * data, sample data, models, quest controller, login, and a settle. The tests then make the server
 * act, settle so that the client takes in the change, and move the clock on by hand.
 */
#include "game/battle/entry/bot/IAutoBotModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/model/IGameModel.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/schedule/ICooldownsUpdateModel.h"
#include "game/heroes/development/gear/IGearModel.h"
#include "game/heroes/development/mercenary/IMercenaryModel.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/quest/IQuestController.h"
#include "game/quest/actions/QuestKinds.h"
#include "standin/features/Missions.h"
#include "standin/features/Quests.h"
#include "support/game/SampleData.h"
#include "support/game/StandInTest.h"

namespace tw {
namespace {

// The quest waits for the flag rate_us. Node n then spends one second in init and one in exit, and
// the exit's server part sets holidays, so a test can tell from outside which phase has been
// reached.
constexpr char kScriptedQuest[] = R"({"id": "scripted", "autostart": true, "tags": {"autocomplete": 1},
    "reqs": [["flag", "&&", ["rate_us"]]],
    "nodes": {"n": {"init": {"client": [{"delay": 1}]},
                    "exit": {"client": [{"delay": 1}], "server": [{"flag": ["holidays", 1]}]}}}})";

standin::Options veteran() {
    standin::Options options;
    options.profile = "veteran";
    return options;
}

/// The real models against the stand-in's rules.
class LiveQuestsTest : public StandInTest {
protected:
    LiveQuestsTest() : StandInTest(veteran()) {
        // Client and server each get their own copy of the same text, so they agree on the quest's
        // nodes. Both copies are in place before the controller starts and the player logs in.
        service<IWritableStorage>()->writeText("quests/scripted.json", kScriptedQuest);
        standin().setDataFile("quests/scripted.json", kScriptedQuest);
        installSampleData();
        service<IGameModel>();
        service<ICooldownsUpdateModel>();
        service<IQuestController>()->init(make<QuestActionsFactory>());
        logIn();
        settle();
    }

    // A request that the server refused fails the test here, even if its own checks passed. It has
    // to be an EXPECT, because gtest's fatal ASSERT macros cannot be used in a destructor.
    ~LiveQuestsTest() override { EXPECT_TRUE(standin().refusals().empty()); }
};

TEST_F(LiveQuestsTest, AVeteransModelsAreFilledAndASideEncounterReturnsByItself) {
    EXPECT_FALSE(service<IGearModel>()->inventory(GOInventoryType::gear_item).empty());
    EXPECT_EQ(service<IHeroTasksModel>()->tasks().count(), 2);
    EXPECT_FALSE(service<IMercenaryModel>()->getAvailablePrepareMercsHero().empty());
    EXPECT_TRUE(service<IAutoBotModel>()->isAutoBotEnabled());
    EXPECT_EQ(service<IQuestsModel>()->quests().count(), 4) << "the day's three and the daily reward's";

    const std::string side = "press_gang@sc_region_2";
    standin().act("battle", [&](standin::Call& call) { standin::finishEpisode(call, side, "battle_1", "win"); });
    settle();
    EXPECT_TRUE(service<IMissionHelper>()->getMission(side)->finished);
    // 1803 steps of 2000 ms make 3606 seconds, six more than an hour.
    for (int second = 0; second < 3606; second += 2) {
        advance(2000);
    }
    EXPECT_TRUE(service<IMissionHelper>()->getActiveMission(side));
    // The whole wait costs one check request, so the client does not poll for the encounter's
    // return.
    EXPECT_EQ(standin().requests("check").size(), 1u);
}

TEST_F(LiveQuestsTest, TheServerWaitsForBothPhasesOfANode) {
    standin().act("flag_set", [](standin::Call& call) { call.set("flags.rate_us", 1); });
    settle();
    // The init delay has only just begun, so the exit's server action has not been applied.
    EXPECT_FALSE(service<IGameModel>()->getGlobalFlag(GlobalFlags::holidays));
    advance(1000);
    EXPECT_TRUE(service<IGameModel>()->getGlobalFlag(GlobalFlags::holidays));
    // One second ended init and brought the flag, but the exit's own client delay still has a
    // second to run.
    EXPECT_FALSE(service<IQuestsModel>()->wrapQuest("scripted")->isComplete());
    advance(1000);
    EXPECT_TRUE(service<IQuestsModel>()->wrapQuest("scripted")->isComplete());
}

/// A newcomer past the first lesson whose crew has not made land anywhere yet, with the real lessons.
class LiveLessonsTest : public StandInTest {
protected:
    LiveLessonsTest() : StandInTest(newcomer()) {
        standin().editPlayer({{"quests.completed.quest_tutorial", "1"},
                              {"flags.tutorial_finished", 1},
                              {"=storage.currentMission", ""}});
        installSampleData();
        service<IGameModel>();
        service<IQuestController>()->init(make<QuestActionsFactory>());
        logIn();
        settle();
        // What the game raises once its first screen is up.
        service<IEventDispatcher>()->executeEvent(GlobalEventsName::ExecuteAllQuests);
        settle();
    }

    // Static because the constructor calls it while initialising the base class, before the
    // object's members exist.
    static standin::Options newcomer() {
        standin::Options options;
        options.profile = "newcomer";
        return options;
    }
};

TEST_F(LiveLessonsTest, TheChestLessonWaitsForAnIslandToComeBackTo) {
    ASSERT_TRUE(standin().player("quests.current").contains("quest_tutorial_chest"));
    ASSERT_TRUE(standin().player("quests.current").contains("quest_daily_chest_region_1"));
    standin().act("opened", [](standin::Call& call) {
        standin::finishEpisode(call, "daily_chest@sc_region_1", "chest_region_1_1", "open");
        standin::countDeed(call, "chest");
    });
    settle();
    advance(1000);
    EXPECT_EQ(standin().player("counters.chest"), 1);
    // The deed is counted and the blade below is in the inventory, so the opening itself worked;
    // the empty list shows that no quest node was reported complete because of it.
    EXPECT_TRUE(standin().requests("quest_node_actions_complete").empty());
    EXPECT_EQ(standin().player("inventory.by_type.gear.tidewell_blade:1"), 1);
}

} // namespace
} // namespace tw
