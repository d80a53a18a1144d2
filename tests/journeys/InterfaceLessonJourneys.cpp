#include "FirstLesson.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/Position.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionWindow.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialHint.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/quest/windows/QuestsWindow.h"
#include "standin/features/Missions.h"
#include "standin/features/Quests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kLanding[] = "fishers_landing@sc_region_1";

/// The side lessons that teach the crew's screens and the quest log to a newcomer out of the first lesson.
class InterfaceLessonJourney : public Journey {
protected:
    /// A newcomer past the first lesson who has won the first of the landing's two fights, or both.
    void startAfterTheLanding(int fightsWon, const standin::Json& alsoChanged = standin::Json::object()) {
        pastTheFirstLesson(*this);
        standin().editPlayer({{"flags.tutorial_finished", 1}, {"missions.finished.smugglers_cove@sc_region_1", 1}});
        standin().editPlayer(alsoChanged);
        start();
        standin().act("quest_check_goals", [fightsWon](standin::Call& call) {
            standin::startMission(call, kLanding);
            for (int fight = 1; fight <= fightsWon; ++fight) {
                standin::finishEpisode(call, kLanding, "battle_" + std::to_string(fight), "win");
            }
        });
        waitUntil([&] { return standin().player("quests.current").contains("quest_tutorial_crew"); });
        waitForInterface();
    }

    /// From the crew's window by the hands to a hero's screen, and back out by its back button or the back key.
    void followTheCrewLesson(bool byBackKey = false) {
        tap("TransitionPanel/collection");
        waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
        waitUntil([&] { return handOn("hand_crew", "HeroPortrait_bram"); });
        runSeconds(1);
        saveShot("lesson_crew_card");
        // Nothing leads away from the crew until the card is tapped.
        EXPECT_FALSE(objectAt("HeroCollectionWindow")->findDescendant("_getNewHeroesButton")->activeSelf());

        tap(SceneObject::findActive("hand_crew")->parent());
        waitUntil([&] { return handOn("hand_info", "_infoButton"); });
        EXPECT_FALSE(SceneObject::findActive("hand_crew"));
        EXPECT_TRUE(objectAt("HeroCollectionWindow")->findDescendant("_getNewHeroesButton")->activeSelf());
        tap("portraitContextMenu/_infoButton");
        waitUntil([&] { return screenName() == "HeroInfoScreen"; });
        waitUntil([&] { return handOn("hand_back", "_closeButton"); });
        EXPECT_FALSE(SceneObject::findActive("hand_info"));
        runSeconds(1);
        saveShot("lesson_crew_screen");
        expectTheHintCoversNoControl("HeroInfoWindow");
        expectTheEmptyGemSocketSaysWhatItIsFor();
        if (byBackKey) {
            pressBack();
        } else {
            tap("HeroInfoWindow/_closeButton");
        }
        waitUntil([&] { return screenName() == "sc_region_1"; });
    }

    /// A newcomer's hero has a gem socket and nothing to set in it: the tab says so under the empty place.
    void expectTheEmptyGemSocketSaysWhatItIsFor() {
        tap("HeroInfoWindow/_gemsTab");
        runSeconds(1);
        saveShot("hero_gems_empty");
        EXPECT_TRUE(showsText("No gem to set yet.")) << "a grey slot stands there without a word";
        tap("HeroInfoWindow/_heroTab");
        runSeconds(0.5f);
    }

    /// The lesson's hints and tips that are shown.
    static List<Ref<RectTransform>> lessonsWords() {
        List<Ref<RectTransform>> bubbles;
        for (const Ref<TutorialHint>& hint : SceneObject::findAllOfType<TutorialHint>()) {
            bubbles.push_back(hint->rectTransform());
        }
        for (const Ref<TutorialTip>& tip : SceneObject::findAllOfType<TutorialTip>()) {
            bubbles.push_back(tip->rectTransform());
        }
        return bubbles;
    }

    /// A lesson's hint or tip talks about the window's controls, and so must leave each of them in sight.
    void expectTheHintCoversNoControl(std::string_view window) {
        const List<Ref<RectTransform>> bubbles = lessonsWords();
        ASSERT_FALSE(bubbles.empty());
        for (const Ref<Button>& control : objectAt(window)->getComponentsInChildren<Button>()) {
            if (!control->object()->activeInHierarchy() || !control->interactable() ||
                control->getComponent<TutorialHint>()) {
                continue;
            }
            const std::array<Vec3, 4> area = control->rectTransform()->worldCorners();
            for (const Ref<RectTransform>& bubble : bubbles) {
                const std::array<Vec3, 4> box = bubble->worldCorners();
                EXPECT_FALSE(area[0].x < box[2].x && box[0].x < area[2].x && area[0].y < box[2].y &&
                             box[0].y < area[2].y)
                    << "the lesson's words cover " << control->object()->name();
            }
        }
    }

    /// Nor a row of the quests, which the words are about.
    void expectNoHintOnTheQuests() {
        expectTheHintCoversNoControl("QuestsWindow");
        const List<Ref<RectTransform>> bubbles = lessonsWords();
        const std::array<Vec3, 4> list = objectAt("QuestsWindow/List")->getComponent<RectTransform>()->worldCorners();
        for (const Ref<RectTransform>& bubble : bubbles) {
            EXPECT_GE(bubble->worldCorners()[0].y, list[2].y) << "the lesson's words cover the list of quests";
        }
    }

    /// A claimed quest keeps only its name and tick, in a row that is short beside the open ones.
    void expectClaimedRowsShrink() {
        int claimedRows = 0;
        for (const Ref<SceneObject>& row : objectAt("QuestsWindow/List/_content")->children()) {
            if (!row->activeSelf()) {
                continue;
            }
            const bool claimed = row->findDescendant("_completedTick")->activeSelf();
            claimedRows += claimed ? 1 : 0;
            const float height = row->getComponent<RectTransform>()->size().y;
            EXPECT_EQ(height, claimed ? QuestItem::CompleteHeight : QuestItem::RowHeight) << row->name();
        }
        EXPECT_GE(claimedRows, 1);
    }

    /// The hand of that id, shown on the element of that name.
    bool handOn(const std::string& hand, const std::string& element) {
        const Ref<SceneObject> shown = SceneObject::findActive(hand);
        return shown && shown->parent() && shown->parent()->name().starts_with(element);
    }

    static Vec3 camera() { return PlaneCameraController::instance()->getPosition()->toVector(); }

    bool lessonDone(const std::string& quest) { return standin().player("quests.completed").contains(quest); }
};

TEST_F(InterfaceLessonJourney, TheCrewLessonWalksFromACardToTheHerosScreenAndBackToTheLandingsNextFight) {
    startAfterTheLanding(1);
    followTheCrewLesson();
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    waitForInterface();
    runSeconds(0.6f);
    saveShot("lesson_crew_landing");
    // The hero's window is closed, and the way back through the crew's screens forgotten.
    EXPECT_EQ(gui()->openWindows().count(), 1);
    EXPECT_THAT(gui()->screenNamesStack(), testing::ElementsAre("sc_region_1"));
    EXPECT_FALSE(lessonDone("quest_tutorial_crew"));
    tapAt({980, 400});
    runSeconds(0.5f);
    EXPECT_TRUE(topWindowName().starts_with("EncounterWindow"));
    waitUntil([&] { return lessonDone("quest_tutorial_crew"); });
    runSeconds(1);
    tapAt({980, 400});
    waitUntil([&] { return topWindowName().empty(); });
}

TEST_F(InterfaceLessonJourney, TheCrewLessonOfACaptainPastTheLandingTurnsTheMapToTheNextPlaceOnTheWay) {
    startAfterTheLanding(2);
    const Vec3 before = camera();
    followTheCrewLesson(true);
    waitUntil([&] { return lessonDone("quest_tutorial_crew"); });
    waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    const Vec3 moved = camera() - before;
    EXPECT_GT(moved.x * moved.x + moved.z * moved.z, 1.0f) << "the map turns to the reef";
    tap("SceneObjectLabels/whispering_reef@sc_region_1/_iconBackground");
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    waitForInterface();
    EXPECT_TRUE(showsText("Whispering Reef"));
}

TEST_F(InterfaceLessonJourney, ACrewLessonCutShortByARestartIsGivenAgainFromItsStart) {
    startAfterTheLanding(1);
    tap("TransitionPanel/collection");
    waitUntil([&] { return handOn("hand_crew", "HeroPortrait_bram"); });
    tap(SceneObject::findActive("hand_crew")->parent());
    waitUntil([&] { return handOn("hand_info", "_infoButton"); });
    relaunch();
    waitForInterface();
    followTheCrewLesson();
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    waitUntil([&] { return lessonDone("quest_tutorial_crew"); });
    EXPECT_EQ(standin().requests("quest_node_actions_complete").size(), 1u);
}

TEST_F(InterfaceLessonJourney, TheCrewLessonBelongsToTheFirstIslandAndLeavesACaptainElsewhereAlone) {
    startAfterTheLanding(1, {{"flags.open_region_2", 1},
                             {"quests.completed.quest_tutorial_region_2", "1"},
                             {"=storage.currentMission", "sc_region_2"}});
    ASSERT_EQ(screenName(), "sc_region_2");
    tap("TransitionPanel/collection");
    waitUntil([&] { return lessonDone("quest_tutorial_crew"); });
    waitForInterface();
    EXPECT_FALSE(SceneObject::findActive("hand_crew"));
    EXPECT_TRUE(objectAt("HeroCollectionWindow")->findDescendant("_getNewHeroesButton")->activeSelf());
}

TEST_F(InterfaceLessonJourney, TheQuestLogLessonPointsAtTheAchievementsAndAnswersTheFirstClaim) {
    pastTheFirstLesson(*this);
    standin().editPlayer({{"flags.tutorial_finished", 1}});
    start();
    waitUntil([&] { return standin().player("quests.current").contains("quest_tutorial_quests"); });
    standin().act("quest_check_goals", [](standin::Call& call) { standin::countDeed(call, "chest", 5); });
    waitForInterface();
    tap("TransitionPanel/quest");
    waitForInterface();
    tap("TransitionPanel/daily_quests");
    waitUntil([&] { return topWindowName() == "QuestsWindow"; });
    waitUntil([&] { return handOn("hand_achievements", "_achievementsButton"); });
    runSeconds(1);
    saveShot("lesson_quests");
    EXPECT_TRUE(showsText("The trophies of the whole voyage wait under Achievements."));
    expectNoHintOnTheQuests();

    tap("QuestsWindow/_achievementsButton");
    waitUntil([&] { return topWindowName() == "AchievementsWindow"; });
    EXPECT_FALSE(SceneObject::findActive("hand_achievements"));
    waitForInterface();
    runSeconds(0.6f); // a window hears no back key in its first half second
    pressBack();
    waitUntil([&] { return topWindowName() == "QuestsWindow"; });
    waitForInterface();

    // A refused claim is no answer: the lesson waits for the one that comes.
    const auto claimed = [&] { return showsText("Claimed! A new day brings new tasks."); };
    tolerateErrors("server_busy");
    standin().refuse("quest_claim_rewards", "server_busy");
    tap("QuestItem/_claimButton");
    waitUntil([&] { return standin().requests("quest_claim_rewards").size() == 1u; });
    dismissRefusal();
    EXPECT_FALSE(claimed());
    EXPECT_FALSE(lessonDone("quest_tutorial_quests"));
    waitUntil([&] { return canTap("QuestItem/_claimButton"); });
    tap("QuestItem/_claimButton");
    waitUntil(claimed);
    saveShot("lesson_quests_claimed");
    expectNoHintOnTheQuests();
    expectClaimedRowsShrink();
    // The word on the claim goes by itself, and leaves the list as it was.
    waitUntil([&] { return !claimed(); }, 10);
    waitUntil([&] { return lessonDone("quest_tutorial_quests"); });
}

} // namespace
} // namespace tw
