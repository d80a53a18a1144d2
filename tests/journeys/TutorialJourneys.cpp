#include "FirstLesson.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/graphics/VisualRandom.h"
#include "game/gui/core/IGameEffects.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "game/quest/IQuestController.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/store/shop/ShopWindow.h"
#include "support/game/CutsceneStats.h"
#include "support/game/Journey.h"

#include <algorithm>

namespace tw {
namespace {

/// A scripted battle as a lesson would run it: started from the list, bent before its first turn, and followed to
/// its end. The nodes "ready", "rage" and "won" mark how far the list has come.
constexpr char kScriptedBattle[] = R"({"id": "quest_scripted_battle", "nodes": {"ready": {}, "rage": {}, "won": {},
  "n": {"init": {"client": [
    {"start_tutorial_battle": [["bram#12", "pip#12", "nalu#12"], ["smuggler#1", "none#1", "lookout#1"], "Beach",
                               0, 0, 0, 1, 1, 0, 1, 1]},
    {"battle_heroes_mod": ["Player", 4, 2, 1, 1, 2, 1, 1, 1, ""]},
    {"battle_heroes_mod": ["Enemy", 0.5, 0.5, 1, 1, 1, 0, 0, 1, ""]},
    {"add_player_rage": [40, 0]},
    {"battle_fatality_chance": 0},
    {"substitute_ability": ["none", "none"]},
    {"node_end": "ready"},
    {"full_player_rage_trigger": [41, "GreatOrEqual", 1]},
    {"node_end": "rage"},
    {"battle_complete_trigger": 1},
    {"node_end": "won"}]}}}})";

/// The rate question of a quest, for the first session of this version.
constexpr char kRateQuestion[] = R"({"id": "quest_rate", "nodes": {"n": {"init": {"client": [
    {"show_rate_window": 0}]}}}})";

class TutorialJourney : public Journey {
protected:
    void runScript(const std::string& questId) {
        const Ptr<IQuestController> runner = service<IQuestController>();
        runner->onNodeComplete +=
            [passed = passed](const std::string&, const std::string& node) { passed->push_back(node); };
        runner->executeNode(questId, "n", "init");
    }

    /// The first node of the lesson, which leads to the first encounter, is done.
    bool lessonLearnt() {
        return standin().player("quests.current.quest_tutorial.nodes.first_encounter").value("status", 0) == 3;
    }

    const Ptr<SharedList<std::string>> passed = make<SharedList<std::string>>();
};

TEST_F(TutorialJourney, AScriptedBattleIsStartedBentAndFollowedToItsEnd) {
    useProfile("veteran");
    standin().setDataFile("quests/quest_scripted_battle.json", kScriptedBattle);
    start();
    runScript("quest_scripted_battle");
    waitUntil([&] { return passed->contains("ready"); });
    const Ptr<BattleController> battle = BattleController::instance();
    ASSERT_TRUE(battle);
    for (const Ptr<GOHero>& hero : battle->battleModel()->getHeroes()) {
        EXPECT_EQ(hero->IsEternal, hero->Side == HeroSide::Player) << hero->HeroName;
    }
    waitUntil([&] { return passed->contains("won"); }, 600);
    EXPECT_THAT(*passed, testing::ElementsAre("ready", "rage", "won", "n"));
}

TEST_F(TutorialJourney, TheGestureDrillBeginsOnTheSecondIslandAndTheCrewReturnsThereOnceItIsWon) {
    useProfile("veteran");
    standin().editPlayer(
        {{"quests.completed.quest_tutorial_region_2", "1"}, {"=storage.currentMission", "sc_region_2"}});
    start();
    waitUntil([&] { return static_cast<bool>(BattleController::instance()); }, 60);
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    const Ptr<BattleController> battle = BattleController::instance();
    runSeconds(2);
    for (const Ptr<GOHero>& hero : battle->battleModel()->getHeroes()) {
        EXPECT_EQ(hero->IsEternal, hero->Side == HeroSide::Player) << hero->HeroName;
    }
    // The drill is won and the crew is back on the island.
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial_gestures"); }, 600);
    // The rage the crew was taught to fill is reported as its own step.
    const std::vector<standin::Request> reports = standin().requests("quest_node_actions_complete");
    EXPECT_TRUE(std::ranges::any_of(reports, [](const standin::Request& report) {
        return report.body.dump().find("\"rage\"") != std::string::npos;
    }));
    waitUntil([&] { return screenName() == "sc_region_2"; }, 60);
}

TEST_F(TutorialJourney, TheNewcomerIsTalkedToAndLedToTheFirstEncounterByTheHand) {
    start();
    waitUntil([&] { return screenName() == "IntroScreen"; }, 60);
    runSeconds(1.5f);
    saveShot("tutorial_intro");
    passTheIntro(*this, false);
    // The crew speaks first; the offer to skip the lessons follows what they ask of the captain.
    waitUntil([&] { return topWindowName() == "Talk"; });
    runSeconds(0.6f);
    const Vec2 middle{512, 384}; // a talk hears a tap anywhere
    tapAt(middle);               // the line is typed out at once
    runSeconds(0.6f);
    saveShot("tutorial_talk");
    tapAt(middle);
    waitUntil([&] { return topWindowName() == "Talk" && textAt("Talk/textObj").empty(); }, 5);
    runSeconds(0.6f);
    tapAt(middle);
    runSeconds(0.6f);
    tapAt(middle);
    waitUntil([&] { return topWindowName() == "SkipTutorialWindow"; });
    waitForInterface();
    runSeconds(1);
    saveShot("tutorial_skip_offer");
    EXPECT_FALSE(SceneObject::findActive("hand_cove")) << "no hand points through the offer";
    answerTheSkipOffer(*this, false);

    waitUntil([&] { return SceneObject::findOfType<TutorialHand>() && SceneObject::findOfType<TutorialTip>(); });
    runSeconds(1);
    saveShot("tutorial_hand");
    expectTheTipHidesNoOtherPlace(*this);
    EXPECT_EQ(objectAt("hand_cove")->parent()->name(), "_iconBackground");
    EXPECT_TRUE(showsText("Tap the cove"));

    // Only the cove answers.
    tapAt({60, 700});
    pressBack();
    runSeconds(0.5f);
    EXPECT_TRUE(topWindowName().empty());
    tapAt(pointBeneathTheLock(*this, "SceneObjectLabels/smugglers_cove@sc_region_1/_iconBackground"));
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    runSeconds(0.5f);
    EXPECT_FALSE(SceneObject::findOfType<TutorialHand>());
    EXPECT_FALSE(SceneObject::findOfType<TutorialTip>());
    // One report for the one node, and the lesson is over for good.
    waitUntil([&] { return lessonLearnt(); });
    EXPECT_EQ(standin().requests("quest_node_actions_complete").size(), 1u);
}

// A newcomer taps quickly through the talk, on the cove that the crew speaks of, and once more as the last line goes:
// that tap reaches nothing, and the cove's encounter opens once, when the hand points at it. (The extra tap used to
// open the encounter under the offer to skip, and the hand then pointed beneath that window, where a tap opened a
// second.)
TEST_F(TutorialJourney, ATapAsTheTalkEndsOpensNothingAndTheCoveOpensOnceWhenTheHandPointsAtIt) {
    const auto encounterWindows = [&] {
        return gui()->openWindows().countIf(
            [](const Ref<IGUIDialog>& window) { return window && window->name().starts_with("EncounterWindow"); });
    };
    constexpr Vec2 kCoveSpot{354, 455}; // where the cove's shield stands on this screen once the talk is over
    start();
    passTheIntro(*this);
    waitUntil([&] { return topWindowName() == "Talk"; });
    for (int frame = 0; frame < 900 && topWindowName() != "SkipTutorialWindow"; ++frame) {
        if (frame % 5 == 0) {
            tapAt(kCoveSpot);
        } else {
            runFrames();
        }
        ASSERT_EQ(encounterWindows(), 0) << "a tap during the talk opened the cove, at frame " << frame;
    }
    answerTheSkipOffer(*this, false);
    EXPECT_EQ(encounterWindows(), 0);

    waitUntil([&] { return SceneObject::findOfType<TutorialHand>() && SceneObject::findOfType<TutorialTip>(); });
    runSeconds(1);
    const Vec2 shield = pointBeneathTheLock(*this, "SceneObjectLabels/smugglers_cove@sc_region_1/_iconBackground");
    ASSERT_LT((shield - kCoveSpot).length(), 40) << "the talk's taps were not on the cove";
    tapAt(shield);
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    runSeconds(1);
    tapAt(shield); // the cove once more, where the hand was
    runSeconds(1);
    EXPECT_EQ(encounterWindows(), 1);
    winTheLessonsBattle(*this);
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial"); }, 60);
}

TEST_F(TutorialJourney, TheLessonsBattleIsTheFirstAndItsEndFinishesTheTutorial) {
    start();
    playTheFirstLesson(*this);
    winTheLessonsBattle(*this);
    // The lesson followed its own battle, not the next one: its end window closed, the tutorial is over.
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial"); }, 60);
    EXPECT_EQ(standin().player("flags.tutorial_finished"), 1);
    EXPECT_EQ(standin().requests("battle_start").size(), 1u);
    expectNoPointerOfTheFirstLesson();
}

/// The name of the gesture that the battle asks for now, empty between two.
std::string askedGestureName() {
    const Ref<ISpecialGesture> gesture = askedGesture();
    return gesture ? gesture->gestureRectTransform()->object()->name() : std::string();
}

bool aHandIsShown() {
    return SceneObject::findAllOfType<TutorialHand>().any(
        [](const Ref<TutorialHand>& hand) { return hand->object()->activeInHierarchy(); });
}

TEST_F(TutorialJourney, TheHandOverATimedTapLeftUnplayedGoesWithItAndIsNotLeftOnTheMap) {
    start();
    playTheFirstLesson(*this);
    startTheLessonsBattle(*this);
    // Played as a player would, up to the bar that the lesson teaches with the hand.
    playUntilTheBattleAsksFor(*this, "Click", 300);
    ASSERT_TRUE(aHandIsShown());
    const Ref<TutorialHand> overTheBar = SceneObject::findOfType<TutorialHand>();
    runSeconds(0.5f);
    saveShot("tutorial_timing_hand");
    // The player looks on until the battle moves on to another gesture, a circle, which is a timed tap too: the bar's
    // hand goes with the bar, and the lesson's hand comes back over the circle.
    waitUntil([&] { return !askedGestureName().empty() && !askedGestureName().starts_with("Click"); }, 60);
    EXPECT_FALSE(overTheBar) << "the bar's hand stays over " << askedGestureName();
    ASSERT_EQ(askedGestureName(), "Circle");
    runSeconds(0.5f);
    EXPECT_TRUE(aHandIsShown());
    saveShot("tutorial_timing_passed");
    playToTheEndWindow(*this);
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return screenName() == "sc_region_1"; }, 60);
    waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); }, 60);
    expectNoPointerOfTheFirstLesson();
}

// The free attack draws a bar or a circle at random, and either is the timed tap that the lesson teaches: with a
// circle, too, the lesson shows its hand over it and ends with its own battle.
TEST_F(TutorialJourney, TheTimingLessonEndsWithItsBattleWhenTheFreeAttackDrawsACircle) {
    constexpr std::uint64_t kSeedOfACircle = 2;
    start();
    playTheFirstLesson(*this);
    const auto shown = std::make_shared<List<std::string>>();
    const Ptr<IDisposable> listening =
        service<IEventDispatcher>()->addEventListener(GlobalEventsName::GestureShowed, [shown](const Payload& name) {
            shown->push_back(name.valueOr(std::string()));
        });
    visualRandom() = Random(kSeedOfACircle);
    press("fightButton");
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_hate")); });
    runSeconds(0.5f);
    tap("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    bool handOverTheCircle = false;
    waitUntil(
        [&] {
            handOverTheCircle = handOverTheCircle || (askedGestureName() == "CircleFree" && aHandIsShown());
            playWhatTheBattleAsks(*this);
            return topWindowName().starts_with("BattleEndWindow");
        },
        600);
    ASSERT_TRUE(shown->contains("CircleFree")) << "pick a seed that draws a circle: " << text::join(*shown, ", ");
    EXPECT_TRUE(handOverTheCircle);
    waitForInterface();
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return standin().player("flags.tutorial_finished") == 1; }, 60);
    EXPECT_EQ(standin().requests("battle_start").size(), 1u);
}

/// A wide screen, on which the toasts' place at the right reaches the shield that the lesson points at next.
class WideLessonJourney : public Journey {
protected:
    WideLessonJourney() : Journey({1280, 720}) {}
};

// The quest's toast comes in as the lesson's hand points at the landing's shield, in the toast's place: it leaves
// early, and toasts after it stack below the hand.
TEST_F(WideLessonJourney, TheQuestsToastKeepsClearOfTheLessonsHand) {
    start();
    playTheFirstLesson(*this);
    winTheLessonsBattle(*this);
    waitUntil([&] { return screenName() == "sc_region_1" && SceneObject::findActive("hand_landing"); }, 60);
    // The hand's picture, its finger and palm, and the shield it points at.
    const auto pointed = [&] {
        const Ref<SceneObject> hand = SceneObject::findActive("hand_landing");
        Rect area = RectTransform::of(hand->parent())->screenRect();
        for (const Ref<Image>& image : hand->getComponentsInChildren<Image>()) {
            area = area.united(image->rectTransform()->screenRect());
        }
        return area;
    };
    runSeconds(1.5f); // a toast that was already coming in is in, and gone again
    for (int step = 0; step < 12; ++step) {
        for (const Ref<NotificationQueueItem>& toast : SceneObject::findAllOfType<NotificationQueueItem>()) {
            const Ref<SceneObject> body = toast->object()->findDescendant("Body");
            EXPECT_FALSE(body->activeInHierarchy() && RectTransform::of(body)->screenRect().overlaps(pointed()))
                << "a toast lies over the lesson's hand at " << step;
        }
        runSeconds(0.25f);
    }
    saveShot("lesson_hand_clear_of_toasts");
}

TEST_F(TutorialJourney, AStrayTapBesideTheLessonsEncounterLeavesItOpenForTheLessonToGoOn) {
    start();
    playTheFirstLesson(*this);
    runSeconds(1); // past the window's first half second, when a tap on the map beside it would close it
    for (const Vec2 beside : {Screen::size() * Vec2(0.93f, 0.5f), Screen::size() * Vec2(0.9f, 0.1f)}) {
        tapAt(beside);
        runSeconds(0.5f);
    }
    pressBack();
    runSeconds(0.5f);
    ASSERT_TRUE(topWindowName().starts_with("EncounterWindow"));
    winTheLessonsBattle(*this);
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial"); }, 60);
}

TEST_F(TutorialJourney, ALessonCutShortByARestartIsGivenAgainFromItsStart) {
    start();
    passTheIntro(*this);
    waitUntil([&] { return topWindowName() == "Talk"; });
    runSeconds(0.6f);
    tapAt({120, 360});
    relaunch();
    playTheFirstLesson(*this);
    waitUntil([&] { return lessonLearnt(); });
    EXPECT_EQ(standin().requests("quest_node_actions_complete").size(), 1u);
}

TEST_F(TutorialJourney, ARefusedReportOfTheLessonLeavesThePlayerFreeAndTheLessonIsGivenAgain) {
    tolerateErrors("server_busy");
    standin().refuse("quest_node_actions_complete", "server_busy");
    start();
    playTheFirstLesson(*this);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_FALSE(lessonLearnt());

    // The server still waits for the lesson, so the next start gives it again.
    relaunch();
    playTheFirstLesson(*this);
    waitUntil([&] { return lessonLearnt(); });
}

/// Each answer that the first lesson waits for, refused once, one run each: the player is never left blocked, and a
/// lesson cut short is given again rather than skipped unseen.
class RefusedLessonJourney : public TutorialJourney, public testing::WithParamInterface<const char*> {
protected:
    static constexpr char kCoveLock[] = "Blocker_for_all_but__iconBackground";

    /// The cove is tapped again while its encounter does not open, as a player would.
    void tapTheCoveUntilItOpens() {
        const std::string cove = "SceneObjectLabels/smugglers_cove@sc_region_1/_iconBackground";
        waitUntil([&] { return static_cast<bool>(SceneObject::findOfType<TutorialHand>()); });
        for (int tries = 0; tries < 4 && !topWindowName().starts_with("EncounterWindow"); ++tries) {
            runSeconds(1);
            if (topWindowName() == "MessageBoxWindow") {
                tap("MessageBoxWindow/okButton");
            } else {
                const bool locked = static_cast<bool>(SceneUtils::objectByNameFromAll(kCoveLock));
                tapAt(locked ? pointBeneathTheLock(*this, cove) : pointOn(objectAt(cove)));
            }
            runSeconds(3);
        }
        waitForInterface();
    }

    bool lessonOver() { return standin().player("quests.completed").contains("quest_tutorial"); }

    /// The lesson's battle, fought as a player would, and set off again wherever a refusal cut it short, until the
    /// lesson is over. Notes whether the gesture that it teaches was shown by the hand.
    void fightUntilTheLessonEnds() {
        const std::string cove = "SceneObjectLabels/smugglers_cove@sc_region_1/_iconBackground";
        for (int steps = 0; steps < 12 && !lessonOver(); ++steps) {
            waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); }, 60);
            waitForInterface();
            const std::string window = topWindowName();
            if (window == "MessageBoxWindow") {
                tap("MessageBoxWindow/okButton");
            } else if (window.starts_with("EncounterWindow")) {
                press("fightButton");
            } else if (window == "BattlePrepareWindow") {
                press("_startBattleButton_affordable");
            } else if (window.starts_with("BattleEndWindow")) {
                if (canTap("BattleEndWindow/_claimButton")) {
                    press("BattleEndWindow/_claimButton");
                }
                press("BattleEndWindow/_closeButton");
            } else if (screenName() == "BattleScreen") {
                playUntilTheBattleStops();
            } else if (screenName() == "sc_region_1" && window.empty()) {
                tap(cove);
            }
            runSeconds(2);
        }
    }

    void playUntilTheBattleStops() {
        waitUntil(
            [&] {
                if (screenName() == "BattleScreen" && SceneObject::findOfType<TutorialHand>()) {
                    taughtGestureShown = true;
                }
                playWhatTheBattleAsks(*this);
                return screenName() != "BattleScreen" || !topWindowName().empty();
            },
            600);
    }

    bool taughtGestureShown = false;
};

TEST_P(RefusedLessonJourney, NeverBlocksThePlayerNorSkipsTheLessonUnseen) {
    tolerateErrors("server_busy");
    // A battle whose finish is refused is a broken connection, and the game starts again.
    tolerateErrors("error/connection_closed");
    standin().refuse(GetParam(), "server_busy");
    start();
    passTheIntro(*this);
    listenToTheFirstTalk(*this);
    tapTheCoveUntilItOpens();
    runSeconds(1);
    EXPECT_TRUE(topWindowName().starts_with("EncounterWindow"));
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    if (!lessonLearnt()) {
        relaunch();
        playTheFirstLesson(*this);
    }
    waitUntil([&] { return lessonLearnt(); });
    EXPECT_FALSE(SceneObject::findOfType<TutorialHand>());

    // On into the lesson's battle, where the battle's own commands are refused.
    fightUntilTheLessonEnds();
    EXPECT_TRUE(lessonOver());
    EXPECT_TRUE(taughtGestureShown) << "the lesson's battle was over before its gesture was taught";
    EXPECT_EQ(standin().player("flags.tutorial_finished"), 1);
    waitUntil([&] { return screenName() == "sc_region_1"; }, 60);
    waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); }, 60);
    expectNoPointerOfTheFirstLesson();
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, RefusedLessonJourney,
                         testing::Values("mission_start", "battle_preview", "storage_set",
                                         "quest_node_actions_complete", "battle_start", "battle_step_update",
                                         "battle_finish"));

TEST_F(TutorialJourney, ALessonCutShortByARestartUnderItsLockIsGivenAgainFromItsStart) {
    start();
    passTheIntro(*this);
    listenToTheFirstTalk(*this);
    waitUntil([&] { return SceneObject::findOfType<TutorialHand>() && SceneObject::findOfType<TutorialTip>(); });
    relaunch();
    playTheFirstLesson(*this);
    waitUntil([&] { return lessonLearnt(); });
    EXPECT_EQ(standin().requests("quest_node_actions_complete").size(), 1u);
}

TEST_F(TutorialJourney, TakingTheOfferToSkipEndsTheLessonAndARefusedSkipLeavesTheOfferStanding) {
    tolerateErrors("not_now");
    start();
    passTheIntro(*this);
    hearTheFirstTalk(*this);
    standin().refuse("flag_set", "not_now");
    answerTheSkipOffer(*this, true);
    EXPECT_EQ(topWindowName(), "SkipTutorialWindow");
    EXPECT_TRUE(canTap("SkipTutorialWindow/_okButton"));
    EXPECT_EQ(standin().player("flags").value("tutorial_skipped", 0), 0);

    answerTheSkipOffer(*this, true);
    waitUntil([&] { return topWindowName().empty(); });
    EXPECT_EQ(standin().player("flags.tutorial_skipped"), 1);
    EXPECT_FALSE(standin().player("quests.current").contains("quest_tutorial"));
    runSeconds(3);
    EXPECT_TRUE(topWindowName().empty());
    EXPECT_FALSE(SceneObject::findOfType<TutorialHand>());
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    // The map is free: the cove's encounter opens, and closes again.
    tap("SceneObjectLabels/smugglers_cove@sc_region_1/_iconBackground");
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    waitForInterface();
    runSeconds(1);
    tapAt(Screen::size() * Vec2(0.93f, 0.5f)); // beside it, on the map
    waitUntil([&] { return topWindowName().empty(); });

    // A skipped lesson stays skipped.
    relaunch();
    runSeconds(5);
    EXPECT_NE(topWindowName(), "SkipTutorialWindow");
    EXPECT_NE(topWindowName(), "Talk");
}

// During the shop's lesson the diamonds wait too: the subscription's card says so in the place of its own button, as
// the packs beside it do, and sells nothing.
TEST_F(TutorialJourney, DuringTheLessonTheSubscriptionWaitsLikeThePacks) {
    useProfile("newcomer");
    standin().editPlayer({{"quests.completed.quest_tutorial", "1"}, {"flags.tutorial_finished", 1}});
    start();
    waitUntil([&] { return standin().player("quests.current").contains("quest_tutorial_shop"); });
    tap("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    waitForInterface();
    tap("ShopCategoriesWindow/premium/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    drag("tide_chest_monthly_locked", {-700, 0});
    runSeconds(1);
    saveShot("lesson_diamonds");
    EXPECT_EQ(textAt("tide_chest_monthly_locked/Button"), "AFTER THE LESSON");
    EXPECT_FALSE(objectAt("tide_chest_monthly_locked")->findDescendant("buySubscribtionButton")->activeInHierarchy());
    tap("tide_chest_monthly_locked/Button");
    runSeconds(1);
    EXPECT_TRUE(standin().requests("/social/payment/request").empty()) << "nothing is bought";
}

TEST_F(TutorialJourney, TheFirstVisitToTheChestsSellsTheLessonsChestAndTheShopIsItselfAgainAfterwards) {
    // A newcomer with gold to spare, just out of the first lesson, who has never been to the shop.
    useProfile("newcomer");
    standin().editPlayer(
        {{"=wealth.gold", 5000}, {"quests.completed.quest_tutorial", "1"}, {"flags.tutorial_finished", 1}});
    start();
    waitUntil([&] { return standin().player("quests.current").contains("quest_tutorial_shop"); });
    const auto openTheChests = [&] { openTheShopsHeroChests(*this); };
    openTheChests();
    // Only the driftwood chest is for sale, and its card sells the lesson's chest.
    EXPECT_TRUE(topWindow<ShopWindow>()->isLocked);
    EXPECT_EQ(topWindow<ShopWindow>()->swapItemId("chest_driftwood"), "chest_driftwood_first");
    saveShot("first_chests");
    // The others say that they wait for the lesson, and a tap on one tells why.
    EXPECT_EQ(textAt("chest_brass_locked/Button"), "AFTER THE LESSON");
    tap("chest_brass_locked/Button");
    waitUntil([&] { return showsText("Every chest is for sale as soon as it is over."); });
    saveShot("first_chests_explained");
    runSeconds(4); // the explanation fades on its own
    tap("chest_driftwood/buyButton_affordable");
    waitUntil([&] { return standin().requests("booster_buy").size() == 1u; });
    EXPECT_EQ(standin().requests("booster_buy")[0].body.value("id", ""), "chest_driftwood_first");

    // The chest opens on its own screen; leaving the shop then ends the lesson, and with it the shop's changes.
    waitUntil([&] { return screenName() == "BoosterScreen"; }, 60);
    for (int taps = 0; taps < 20 && screenName() == "BoosterScreen"; ++taps) {
        saveShot("first_chest_" + std::to_string(taps));
        // Each hero's bar counts toward the hero's next grade, as the crew's list does.
        if (showsText("Pikeman") && !service<IGameEffects>()->inputBlocked()) {
            EXPECT_FALSE(showsText("/1"));
        }
        EXPECT_FALSE(showsText("1 cards"));
        if (canTap("BoosterScreen/_continueButton")) {
            tap("BoosterScreen/_continueButton");
            runSeconds(1.5f);
        } else {
            runSeconds(0.5f);
        }
    }
    waitUntil([&] { return screenName() == "sc_region_1" && !service<IGameEffects>()->inputBlocked(); }, 60);
    waitForInterface();
    for (int presses = 0; presses < 3 && !topWindowName().empty(); ++presses) {
        pressBack();
        waitForInterface();
    }
    EXPECT_EQ(topWindowName(), "");
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial_shop"); });
    openTheChests();
    EXPECT_FALSE(topWindow<ShopWindow>()->isLocked);
    EXPECT_EQ(topWindow<ShopWindow>()->swapItemId("chest_driftwood"), "chest_driftwood");
}

TEST_F(TutorialJourney, TheRateQuestionComesAtAQuietMomentOnTheMapAndNeverAgainOnceRated) {
    useProfile("veteran");
    standin().setDataFile("quests/quest_rate.json", kRateQuestion);
    start();
    runScript("quest_rate");
    waitUntil([&] { return topWindowName() == "RateUsWindow"; }, 60);
    waitForInterface();
    EXPECT_TRUE(passed->empty()) << "the node waits for the answer";
    tap("RateUsWindow/rateUsButton");
    waitUntil([&] { return passed->contains("n"); });
    // The rating is kept on the server, and with it that the question was answered.
    const auto answered = [&] {
        const standin::Json saved = standin().player("storage.rate_us_data");
        return saved.is_string() &&
               text::fromBase64(saved.get<std::string>()).find("\"windowShowed\":true") != std::string::npos;
    };
    waitUntil([&] { return standin().player("flags.rate_us") == 1 && answered(); });

    // Asked again, a player who has rated is left alone, and the node waits on.
    runScript("quest_rate");
    runSeconds(10);
    EXPECT_NE(topWindowName(), "RateUsWindow");
    EXPECT_EQ(passed->count(), 1);
}

/// A conversation of three lines, whose last line's key names the report.
std::string conversation(const std::string& id, const std::string& lastKey) {
    const standin::Json lines =
        standin::Json::array({{{"show_talk", {"tutorial/talk_crown_1", "nalu", "Right", 0, "Calm"}}},
                              {{"show_talk", {"tutorial/talk_crown_2", "bram", "Left", 0, "Asking"}}},
                              {{"show_talk", {lastKey, "nalu", "Right", 1, "Calm"}}}});
    return standin::Json{{"id", id}, {"nodes", {{"n", {{"init", {{"client", lines}}}}}}}}.dump();
}

// A double tap on a line passes over the rest of the conversation unseen, and only that conversation: its last line
// clears the skip and reports the share of lines cut short, under the key's part up to "start" or "end".
TEST_F(TutorialJourney, ADoubleTapSkipsTheRestOfAConversationWhichIsThenReported) {
    useProfile("veteran");
    standin().setDataFile("quests/quest_talk_reported.json",
                          conversation("quest_talk_reported", "tutorial/talk_start_2"));
    standin().setDataFile("quests/quest_talk_unreported.json",
                          conversation("quest_talk_unreported", "tutorial/talk_crown_3"));
    start();
    const auto stats = make<CutsceneStats>();
    ioc().replace<IStat>(stats);
    const auto skipping = [] {
        return service<IGlobalBuffer>()
            ->getDataOfType<bool>(GlobalBufferType::SkipAllTalkActionsInSequience)
            .value_or(false);
    };
    const struct {
        const char* quest;
        bool reported;
    } cases[] = {{"quest_talk_reported", true}, {"quest_talk_unreported", false}};
    for (const auto& [quest, reported] : cases) {
        const int talksBefore = countLogged("current window changed to 'Talk'");
        runScript(quest);
        waitUntil([&] { return topWindowName() == "Talk"; }, 60);
        runSeconds(0.2f);
        const Vec2 middle = Screen::size() / 2; // a talk hears a tap anywhere
        tapAt(middle);
        tapAt(middle);
        waitUntil([&] { return passed->contains("n") && !service<IGameEffects>()->letterboxed(); });
        passed->clear();
        EXPECT_EQ(countLogged("current window changed to 'Talk'") - talksBefore, 1) << quest << ": the rest unseen";
        EXPECT_FALSE(skipping()) << quest;
    }
    ASSERT_EQ(stats->reports.count(), 1) << "a key with neither word is not reported";
    EXPECT_TRUE(
        text::startsWith(stats->reports.front(),
                         R"(id/pd="tutorial/talk_start" reason/pd="dialog" missed_percent/ui8=100 duration/ui8=)"))
        << stats->reports.front();
}

TEST_F(TutorialJourney, TheVeteranIsSparedTheLessons) {
    startAs("veteran");
    runSeconds(5);
    EXPECT_NE(topWindowName(), "Talk");
    EXPECT_FALSE(SceneObject::findOfType<TutorialHand>());
    EXPECT_FALSE(standin().player("quests.current").contains("quest_tutorial"));
}

} // namespace
} // namespace tw
