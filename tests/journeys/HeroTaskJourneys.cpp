#include "base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "journeys/CutRequests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

/// The veteran's two tasks: "task_1" wants one common hero, "task_2" an uncommon native and a rare one.
class HeroTaskJourney : public Journey {
protected:
    // Only a default: a test may name another profile as long as it does so before the game
    // starts, as the newcomer's test does.
    HeroTaskJourney() { useProfile("veteran"); }

    void openTasks() {
        start();
        tapTasksEntry();
    }

    // Kept apart from openTasks() for tests that are already in the game, after a relaunch or a
    // change of locale. It does not check that the list opened, because for a player below the
    // required level it does not.
    void tapTasksEntry() {
        waitForInterface();
        tap("TransitionPanel/quest");
        waitForInterface();
        tap("TransitionPanel/hero_tasks");
        waitForInterface();
    }

    // Looks the card up afresh at each call. An empty result means the list has no card for that
    // task, which tests use as the sign of a finished claim; a closed list throws instead.
    Ref<HeroTaskItem> card(const std::string& task) { return topWindowOr<HeroTasksListWindow>()->card(task); }

    // Returns the first open window that is a T, in the order of openWindows(), whether or not it
    // is on top. With none open it throws rather than returning an empty reference, so callers can
    // use the result directly.
    template <class T>
    Ref<T> topWindowOr() {
        for (const Ref<IGUIDialog>& window : gui()->openWindows()) {
            if (const Ref<T> wanted = window.as<T>()) {
                return wanted;
            }
        }
        throw Error("no such window open");
    }

    // Searches below this card only, since cards share their button names and a search of the
    // whole scene could hit another task's button.
    void tapIn(const Ref<HeroTaskItem>& item, const std::string& child) {
        tap(item->object()->findDescendant(child));
        waitForInterface();
    }

    std::string shown(const std::string& path) { return objectAt(path)->getComponent<Text>()->text(); }

    static List<std::string> textsIn(const Ref<HeroTaskItem>& item) {
        List<std::string> texts;
        for (const Ref<Text>& label : item->object()->getComponentsInChildren<Text>()) {
            // Hidden labels stay in the tree with their text, so without this check a test could
            // find words that the player does not see.
            if (label->object()->activeInHierarchy()) {
                texts.push_back(label->shownText());
            }
        }
        return texts;
    }

    /// Offers the listed heroes in turn until every slot is filled; a hero who fits no free slot is turned away.
    void fillSlots(const std::string& full = "1/1") {
        // The list is read once and each hero is tapped at most once. Running out of heroes is not
        // reported here, so callers check the count or the start button afterwards.
        const auto cards = SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>();
        for (const Ref<HeroPortrait>& card : cards) {
            // Read before each tap, so slots that are already full cost no tap. The text must
            // match the task's own total: "task_2" goes from "0/2" through "1/2" to "2/2" and
            // would never equal the default "1/1".
            if (shown("_rewardChance") == full) {
                return;
            }
            tap(card->object());
            runSeconds(0.5f);
        }
    }

    int premium() const { return service<IPlayerState>()->state()->wealth->premium; }
};

// The patron's highest level gives the board two more places, and a French player reads four different tasks there,
// each in French.
TEST_F(HeroTaskJourney, ThePatronsPlacesHoldTasksOfTheirOwn) {
    // The veteran's two tasks and the two bonus places make the four titles expected below.
    standin().editPlayer({{"game_profile", {{standin().userId(), {{"locale", "fr_FR"}}}}},
                          {"vip_status", {{"payments", 4}, {"hero_task_bonus", 2}}}});
    openTasks();
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow"; });
    waitForInterface();
    List<std::string> titles;
    const standin::Json tasks = standin().player("hero_tasks.active");
    for (const auto& [id, task] : tasks.items()) {
        ASSERT_TRUE(card(id)) << id;
        titles.push_back(card(id)->object()->findDescendant("_name")->getComponent<Text>()->text());
    }
    ASSERT_EQ(titles.count(), 4);
    for (const std::string& title : titles) {
        // Each title matches itself once; a task offered twice would count 2.
        EXPECT_EQ(titles.countIf([&](const std::string& other) { return other == title; }), 1) << title;
    }
    EXPECT_TRUE(titles.contains("Escorter le marchand") && titles.contains("Rallumer le phare"));
    lookAtEachShape("HeroTasksOfThePatron_fr_FR");
}

TEST_F(HeroTaskJourney, ANewcomerMeetsTheLevelThatOpensTheTasksAndTheTasksOpenThere) {
    useProfile("newcomer");
    standin().editPlayer({{"quests.completed.quest_tutorial", "1"},
                          {"quests.completed.quest_tutorial_shop", "1"},
                          {"flags.tutorial_finished", 1}});
    openTasks();
    EXPECT_NE(topWindowName(), "HeroTasksListWindow");
    EXPECT_TRUE(showsText("Unlocks at level 10."));
    saveShot("hero_tasks_locked");

    standin().editPlayer({{"=level", 10}});
    relaunch();
    // A missing flag reads as 1, still locked, so only a stored 0 ends the wait.
    waitUntil([&] { return standin().player("flags").value("hero_tasks_lock", 1) == 0; });
    waitForInterface();
    saveShot("hero_tasks_level_10");
    // The number of windows that greet the new level is not fixed, so back is pressed until none
    // is left. The limit of five keeps a window that will not close from holding the test forever.
    for (int presses = 0; presses < 5 && !topWindowName().empty(); ++presses) {
        pressBack(); // the level's news
        waitForInterface();
    }
    tapTasksEntry();
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow"; });
    waitForInterface();
    EXPECT_FALSE(showsText("No tasks for now. New ones are posted every day."));

    // The world has posted its errands: the common one is played from start to reward.
    std::string nets;
    const standin::Json tasks = standin().player("hero_tasks.active");
    for (const auto& [id, task] : tasks.items()) {
        // The posted task's id is not known beforehand, so it is found by its ident.
        if (task.value("ident", "") == "mend_nets") {
            nets = id;
        }
    }
    ASSERT_TRUE(card(nets)) << "the board shows the posted task";
    saveShot("hero_tasks_posted");
    EXPECT_TRUE(showsText("Mend the Nets"));
    tapIn(card(nets), "_prepareButton");
    fillSlots();
    tap("_startButton");
    // The window's name is tested first because card() throws while the list is not open; the
    // short circuit keeps the wait going until the preparing window has given way.
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow" && card(nets)->data()->running(); });
    tapIn(card(nets), "_skipProgressButton_affordable");
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return card(nets)->data()->completed(); });
    waitForInterface();
    // Read after the hurrying and just before the claim, so that the difference is the reward
    // alone.
    const int gold = service<IPlayerState>()->state()->wealth->gold;
    tapIn(card(nets), "_claimButton");
    waitUntil([&] { return !topWindowOr<HeroTasksListWindow>()->card(nets); });
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 800);
}

TEST_F(HeroTaskJourney, SendTwoHeroesHurryThemHomeAndClaimTheReward) {
    openTasks();
    tapIn(card("task_2"), "_prepareButton");
    EXPECT_EQ(shown("_rewardChance"), "0/2");
    EXPECT_EQ(shown("_rewardAdditionalChance"), "0%");
    // A start needs every slot filled: the button is refused at "0/2" here and again at "1/2"
    // after a hero is taken out.
    EXPECT_FALSE(canTap("_startButton"));
    fillSlots("2/2");
    ASSERT_EQ(shown("_rewardChance"), "2/2");
    EXPECT_NE(shown("_rewardAdditionalChance"), "0%");
    EXPECT_TRUE(canTap("_startButton"));

    // One hero taken out of its slot, and put back.
    tap(SceneObject::findActive("_heroRequirementList")->getComponentInChildren<HeroPortrait>()->object());
    runSeconds(0.5f);
    EXPECT_EQ(shown("_rewardChance"), "1/2");
    EXPECT_FALSE(canTap("_startButton"));
    fillSlots("2/2");
    ASSERT_EQ(shown("_rewardChance"), "2/2");

    tap("_startButton");
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow" && card("task_2")->data()->running(); });
    ASSERT_EQ(standin().requests("hero_task_run").size(), 1u);
    EXPECT_EQ(standin().player("hero_tasks.active.task_2.run_team").size(), 2u);
    EXPECT_EQ(card("task_2")->data()->runTeam.count(), 2);

    const int before = premium();
    tapIn(card("task_2"), "_skipProgressButton_affordable");
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return card("task_2")->data()->completed(); });
    EXPECT_EQ(standin().requests("hero_task_skip_time").size(), 1u);
    EXPECT_LT(premium(), before);

    // The veteran's patron level adds 5 % to gold: the card shows it, and the stand-in pays it.
    const int gold = service<IPlayerState>()->state()->wealth->gold;
    // The base reward is 2 500; 5 % of it is 125, which makes 2 625. The card groups the digits
    // with a space, while the wealth below is compared as a plain number.
    EXPECT_THAT(textsIn(card("task_2")), testing::Contains("2 625"));
    tapIn(card("task_2"), "_claimButton");
    waitUntil([&] { return !topWindowOr<HeroTasksListWindow>()->card("task_2"); });
    EXPECT_TRUE(SceneObject::findOfType<RewardBlender>()) << "the reward flies out of the card";
    EXPECT_EQ(standin().requests("hero_task_claim_rewards").size(), 1u);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 2625);
    EXPECT_FALSE(standin().player("hero_tasks.active.task_2").is_object());
}

TEST_F(HeroTaskJourney, TheLockSaysHowManyHeroesAreChosenAndADoubleTapShowsAHero) {
    openTasks();
    tapIn(card("task_2"), "_prepareButton");
    const Ref<HeroTaskPrepareWindow> window = topWindowOr<HeroTaskPrepareWindow>();
    EXPECT_FALSE(canTap("_startButton"));
    ASSERT_TRUE(window->locker());
    EXPECT_TRUE(text::contains(window->locker()->lockButton()->getComponentInChildren<Text>()->text(), "0/2"));
    fillSlots("2/2");
    EXPECT_TRUE(canTap("_startButton"));
    // The lock has a button only while heroes are missing, so an empty reference is the expected
    // result once both are chosen.
    EXPECT_FALSE(window->locker()->lockButton());

    const Ref<HeroPortrait> listed = SceneObject::findActive("HeroList")->getComponentInChildren<HeroPortrait>();
    // The two taps follow each other with no wait between them, or they would count as two single
    // taps.
    tap(listed->object());
    tap(listed->object());
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
}

TEST_F(HeroTaskJourney, TheRaritySplashSpeaksThePlayersLanguage) {
    start();
    // The locale changes in a running game, before the list is built, which is why this test does
    // not use openTasks().
    service<ILocalization>()->setLocale(Locale::Russian, false, true);
    tapTasksEntry();
    const Ref<SceneObject> splash = card("task_2")->object()->findDescendant("_rarityText");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->getComponent<Text>()->text(), "Редкое!");
}

TEST_F(HeroTaskJourney, ATapOnASlotSaysWhichHeroItAsksFor) {
    openTasks();
    tap(card("task_2")
            ->object()
            ->findDescendant("_heroRequirementList")
            ->getComponentInChildren<HeroRequirementItem>()
            ->object());
    waitUntil([&] {
        const Ref<Tooltip> tooltip = Tooltip::currentTooltip;
        // A current tooltip may exist without being visible, so its object must be active as well
        // as present.
        return tooltip && tooltip->object()->activeInHierarchy() && showsText("Hero needed");
    });
}

TEST_F(HeroTaskJourney, ARefusedStartGivesTheInputBack) {
    openTasks();
    tapIn(card("task_1"), "_prepareButton");
    fillSlots();
    tolerateErrors("not_now");
    // The refusal meets one request only: the second tap on the start button below succeeds
    // without anything being lifted.
    standin().refuse("hero_task_run", "not_now");
    tap("_startButton");
    dismissRefusal();
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_EQ(standin().player("hero_tasks.active.task_1.status"), "open");
    tap("_startButton");
    waitUntil([&] { return standin().player("hero_tasks.active.task_1.status") == "run"; });
}

TEST_F(HeroTaskJourney, AConnectionCutDuringTheStartStillStartsTheTaskOnce) {
    openTasks();
    tapIn(card("task_1"), "_prepareButton");
    fillSlots();
    tolerateErrors("socket reconnect");
    // Holding the answer back leaves a gap in which the request has arrived and the client still
    // waits; the cut has to fall into that gap.
    standin().delay("hero_task_run", 2);
    tap("_startButton");
    // Cutting before the request is logged would test a start that was never received.
    waitUntil([&] { return !standin().requests("hero_task_run").empty(); });
    standin().cut(standin::Service::Game);
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow" && card("task_1")->data()->running(); });
    EXPECT_EQ(standin().requests("hero_task_run").size(), 1u);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

// The start holds the input until its answer, which a server may run and lose with the connection up: it is given up
// at the bound of every request that holds the input, the player is offered the way back, and the task runs once.
TEST_F(HeroTaskJourney, AStartWhoseAnswerIsLostGivesTheInputBackAndTheTaskRunsOnce) {
    constexpr float kMostSeconds = 31;
    openTasks();
    tapIn(card("task_1"), "_prepareButton");
    fillSlots();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("hero_task_run");
    tap("_startButton");
    runSeconds(1);
    ASSERT_EQ(standin().player("hero_tasks.active.task_1.status"), "run");
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_EQ(standin().requests("hero_task_run").size(), 1u);
    EXPECT_EQ(service<IGameModel>()->playerRaw()["hero_tasks"]["active"]["task_1"]["status"].stringOr(""), "run");
}

// A claim that the server pays and whose answer it loses, with the connection up, would leave the task claimable here
// and paid there: it is given up at the bound of a request, the player is offered the way back, and it is paid once.
TEST_F(HeroTaskJourney, AClaimWhoseAnswerIsLostComesBackAsTheServerHasIt) {
    constexpr float kMostSeconds = 31;
    // The task starts out complete with a hero in its team, so the claim can be tapped without a
    // start or a hurry first.
    standin().editPlayer(
        {{"hero_tasks", {{"active", {{"task_1", {{"status", "complete"}, {"=run_team", {"bram"}}}}}}}}});
    openTasks();
    const int gold = standin().player("wealth.gold").get<int>();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("hero_task_claim_rewards");
    tapIn(card("task_1"), "_claimButton");
    waitUntil([&] { return !standin().requests("hero_task_claim_rewards").empty(); });
    ASSERT_FALSE(standin().player("hero_tasks.active").contains("task_1"));
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests("hero_task_claim_rewards").size(), 1u);
    // The task pays 800 gold and the patron's 5 % adds 40, so one payment is 840; a double one
    // would show as 1 680.
    EXPECT_EQ(standin().player("wealth.gold").get<int>(), gold + 840) << "paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 840);
    EXPECT_FALSE(service<IGameModel>()->playerRaw()["hero_tasks"]["active"].contains("task_1"));
}

// A quick second tap on a task's claim claims it once: the server's refusal of the second would read as a failure of
// the claim it paid.
TEST_F(HeroTaskJourney, ADoubleTapClaimsATaskOnceAndSaysNothingWentWrong) {
    standin().editPlayer(
        {{"hero_tasks", {{"active", {{"task_1", {{"status", "complete"}, {"=run_team", {"bram"}}}}}}}}});
    openTasks();
    const int gold = standin().player("wealth.gold").get<int>();
    // The button is found once and held, so that no search or wait comes between the two taps.
    const Ref<SceneObject> button = card("task_1")->object()->findDescendant("_claimButton");
    tap(button);
    tap(button);
    waitUntil([&] { return !standin().player("hero_tasks.active").contains("task_1"); });
    // Gives a second request time to arrive; counting at once could pass before it was sent.
    runSeconds(2);
    EXPECT_EQ(standin().requests("hero_task_claim_rewards").size(), 1u);
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 840);
}

TEST_F(HeroTaskJourney, ARefusedSkipOrClaimCostsNothingAndCanBeTriedAgain) {
    standin().editPlayer({{"hero_tasks", {{"active", {{"task_1", {{"status", "run"}, {"=run_team", {"bram"}}}}}}}}});
    openTasks();
    const int before = premium();
    tolerateErrors("not_now");
    standin().refuse("hero_task_skip_time", "not_now");
    tapIn(card("task_1"), "_skipProgressButton_affordable");
    tap("SimpleWarningWindow/okButton");
    dismissRefusal();
    // The price may not be taken for a hurry that was refused, and the task must still be running
    // so that it can be tried again.
    EXPECT_EQ(premium(), before);
    EXPECT_TRUE(card("task_1")->data()->running());

    tapIn(card("task_1"), "_skipProgressButton_affordable");
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return card("task_1")->data()->completed(); });
    // One starting figure serves both claims: the refused one must leave it unchanged and the
    // repeated one must add 840 to it.
    const int gold = service<IPlayerState>()->state()->wealth->gold;
    standin().refuse("hero_task_claim_rewards", "not_now");
    tapIn(card("task_1"), "_claimButton");
    dismissRefusal();
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold);
    tapIn(card("task_1"), "_claimButton");
    waitUntil([&] { return !topWindowOr<HeroTasksListWindow>()->card("task_1"); });
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 840);
}

/// A running task hurried home and claimed, with one of the two requests cut.
using HeroTaskCuts = CutRequests<HeroTaskJourney>;

TEST_P(HeroTaskCuts, NeverBlockThePlayerNorLoseOrDoubleTheReward) {
    standin().editPlayer({{"hero_tasks", {{"active", {{"task_1", {{"status", "run"}, {"=run_team", {"bram"}}}}}}}}});
    openTasks();
    const int gold = standin().player("wealth.gold").get<int>();
    // Set up before the first tap, because the hurry may itself be the request that is cut.
    holdTheAnswer();
    const auto skip = [&] {
        tapIn(card("task_1"), "_skipProgressButton_affordable");
        tap("SimpleWarningWindow/okButton");
    };
    skip();
    // The second function is the player's retry: if the cut left the task running and its button
    // can be tapped again, the hurry is repeated. The count below still allows just one request.
    until([&] { return card("task_1") && card("task_1")->data()->completed(); },
          [&] {
              if (canTap("_skipProgressButton_affordable")) {
                  skip();
              }
          });
    EXPECT_EQ(standin().requests("hero_task_skip_time").size(), 1u) << "hurried once";
    tapIn(card("task_1"), "_claimButton");
    until([&] { return !topWindowOr<HeroTasksListWindow>()->card("task_1"); },
          [&] {
              // The card may already have gone when the claim was paid before the cut, so it is
              // looked for before another tap.
              if (card("task_1") && canTap("_claimButton")) {
                  tapIn(card("task_1"), "_claimButton");
              }
          });
    expectStruckAndFree();
    EXPECT_EQ(standin().player("wealth.gold").get<int>(), gold + 840) << "the reward is paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 840);
    EXPECT_EQ(premium(), standin().player("wealth.premium").get<int>());
}

// Gives two runs of the same journey, one with the hurry cut and one with the claim cut.
INSTANTIATE_TEST_SUITE_P(EachRequest, HeroTaskCuts, testing::Values("hero_task_skip_time", "hero_task_claim_rewards"));

} // namespace
} // namespace tw
