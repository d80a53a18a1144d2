#include "FirstLesson.h"
#include "engine/device/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/data/Position.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionWindow.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/store/shop/ShopWindow.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

constexpr char kLesson[] = "quest_tutorial_crown";
constexpr char kCrown[] = "sc_region_3";
constexpr char kWorld[] = "GlobalMapScreen";
constexpr char kGlow[] = "TIDEWELL_GLOW";
constexpr float kLessonZoom = 24;
// How far from the well the camera may stop: the well's island is wider than this.
constexpr float kNearTheWell = 2;

/// A captain who has won the second island and has the third one open, on the way there for the first time.
class CrownLessonJourney : public Journey {
protected:
    CrownLessonJourney() : Journey({.width = 1280, .height = 720}) {}

    void arrange() {
        standin().editPlayer({{"quests.completed.quest_tutorial", "1"},
                              {"quests.completed.quest_tutorial_region_2", "1"},
                              {"flags.tutorial_finished", 1},
                              {"flags.open_region_2", 1},
                              {"flags.visited_region_2", 1},
                              {"flags.complete_region_1", 1},
                              {"flags.complete_region_2", 1},
                              {"flags.open_region_3", 1}});
    }

    void waitForScreen(const std::string& name) {
        waitUntil([&] { return screenName() == name && !service<IGameEffects>()->inputBlocked(); }, 60);
        waitForInterface();
    }

    /// From the world map, the Crown's window and its way in.
    void sailToTheCrown() {
        if (screenName() != kWorld) {
            tap("StatsPanel/backButton");
            waitForScreen(kWorld);
        }
        // The Crown lies east, beyond the first view of the world.
        const Vec2 from = Screen::size() / 2 + Vec2(200, 0);
        dragBetween(from, from - Vec2(400, 0), 2);
        runSeconds(1);
        tap("SceneObjectLabels/region_3/_iconBackground");
        waitUntil([&] { return topWindowName() == "RegionInfoWindow"; });
        waitForInterface();
        tap("RegionInfoWindow/_enterRegionButton");
    }

    static List<std::string> clientTeam() { return service<IGameModel>()->player()->heroes->team; }

    List<std::string> serverTeam() {
        List<std::string> team;
        for (const auto& id : standin().player("heroes.team")) {
            team.push_back(id.get<std::string>());
        }
        return team;
    }

    static bool seaGlows() {
        const Ref<PlaneOcean> sea = SceneObject::findOfType<PlaneOcean>();
        return sea && sea->getComponent<MeshRenderer>()->material()->isKeywordEnabled(kGlow);
    }

    /// The camera looks at the well, at the lesson's zoom.
    static bool lookingAtTheWell() {
        const Ref<PlaneCameraController> camera = PlaneCameraController::instance();
        const Ref<SceneObject> well = SceneObject::findActive("TheTidewell");
        if (!camera || !well) {
            return false;
        }
        const Ptr<Position4D> view = camera->getPosition();
        const Vec3 offset = view->toVector() - well->transform()->position();
        return std::abs(view->w - kLessonZoom) < 0.01f && std::hypot(offset.x, offset.z) < kNearTheWell;
    }

    bool lessonDone() { return standin().player("quests.completed").contains(kLesson); }

    bool nodeReported(const std::string& node) {
        for (const standin::Request& report : standin().requests("quest_node_actions_complete")) {
            if (report.body.value("id", "") == kLesson && report.body.value("node", "") == node) {
                return true;
            }
        }
        return false;
    }

    /// The element lies wholly inside the list's view.
    static bool inView(const Ref<SceneObject>& view, const Ref<SceneObject>& element) {
        const std::array<Vec3, 4> outer = RectTransform::of(view)->worldCorners();
        const std::array<Vec3, 4> inner = RectTransform::of(element)->worldCorners();
        return inner[0].y >= outer[0].y - 1 && inner[2].y <= outer[2].y + 1;
    }

    void listenToTheTalk() {
        constexpr Vec2 anywhere{120, 360};
        for (int line = 0; line < 2; ++line) {
            waitUntil([&] { return topWindowName() == "Talk"; });
            runSeconds(0.6f);
            tapAt(anywhere);
            runSeconds(0.6f);
            tapAt(anywhere);
            runSeconds(0.2f);
        }
    }
};

TEST_F(CrownLessonJourney, TheCrossingWaitsForTheLessonsCrewAndTheArrivalShowsTheWellInItsGlow) {
    tolerateErrors("stopped by quest system");
    arrange();
    start();
    waitUntil([&] { return standin().player("quests.current").contains(kLesson); });
    const List<std::string> teamBefore = serverTeam();
    // A player who has switched the blood off on this device.
    service<IGameSettings>()->settings()->blood_active = false;
    service<IGameSettings>()->save();

    // The first try to cross is held on the world map, which the game uncovers again, and the hint says why.
    sailToTheCrown();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("TutorialHint")); });
    waitForInterface();
    runSeconds(1);
    saveShot("crown_crossing_hint");
    EXPECT_EQ(screenName(), kWorld);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_TRUE(showsText("Nalu knows those waters"));
    // The client shows the lesson's crew at once; the server's team follows when the crossing is done.
    EXPECT_THAT(clientTeam(), testing::ElementsAre("nalu", "bram", "pip"));
    EXPECT_EQ(serverTeam(), teamBefore);
    tap("TutorialHint");
    runSeconds(0.5f);

    // The second try crosses, and the camera flies to the well over a glowing sea before the crew speaks of it.
    sailToTheCrown();
    bool flewToTheWell = false;
    waitUntil(
        [&] {
            flewToTheWell = flewToTheWell || lookingAtTheWell();
            return screenName() == kCrown && topWindowName() == "Talk";
        },
        60);
    EXPECT_TRUE(flewToTheWell);
    EXPECT_TRUE(seaGlows());
    runSeconds(0.6f);
    saveShot("crown_arrival_talk");
    listenToTheTalk();

    // The talk over, the glow fades, and a hint tells where the blood that the Crown's battles show is switched off.
    waitUntil([&] { return nodeReported("arrival"); });
    EXPECT_FALSE(seaGlows()) << "the glow lasts as long as the talk about the well";
    EXPECT_TRUE(service<IGameSettings>()->settings()->blood_active);
    EXPECT_THAT(serverTeam(), testing::ElementsAre("nalu", "bram", "pip"));
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("TutorialHint")); });
    EXPECT_TRUE(showsText("The Crown's battles show blood"));
    tap("TutorialHint");
    waitForScreen(kCrown);

    // A captain who has reached the Crown is past the newcomer's chest: the shop's lesson stands aside.
    openTheShopsHeroChests(*this);
    EXPECT_FALSE(topWindow<ShopWindow>()->isLocked);
    EXPECT_EQ(topWindow<ShopWindow>()->swapItemId("chest_driftwood"), "chest_driftwood");
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial_shop"); });
    for (int presses = 0; presses < 3 && !topWindowName().empty(); ++presses) {
        pressBack();
        waitForInterface();
    }

    // The next visit to the settings opens their list at its end, on the switch of the blood.
    tap("TransitionPanel/extras");
    waitForInterface();
    tap("TransitionPanel/settings");
    waitUntil([&] { return topWindowName() == "SettingsWindow"; });
    waitForInterface();
    runSeconds(0.5f);
    saveShot("crown_settings");
    EXPECT_NEAR(objectAt("SettingsWindow/List/_verticalScrollbar")->getComponent<Scrollbar>()->value(), 0, 0.01f);
    EXPECT_TRUE(inView(objectAt("SettingsWindow/List/_viewport"), objectAt("SettingsWindow/List/blood_active")));
    waitUntil([&] { return nodeReported("settings"); });
    pressBack();
    waitForScreen(kCrown);

    // Nalu, who leads now, speaks once the captain has looked her over and come back.
    tap("TransitionPanel/collection");
    waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
    waitForInterface();
    runSeconds(1);
    const Ref<HeroPortrait> nalu = topWindow<HeroCollectionWindow>()->getComponentsInChildren<HeroPortrait>().find(
        [](const Ref<HeroPortrait>& card) { return card->hero.as<PlayerHero>()->id == "nalu"; });
    ASSERT_TRUE(nalu);
    tap(nalu->object());
    runSeconds(0.5f);
    tap("portraitContextMenu/_infoButton");
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
    waitForInterface();
    runSeconds(1);
    EXPECT_FALSE(nodeReported("leader"));
    pressBack();
    waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName() == "Talk"; });
    runSeconds(0.6f);
    tapAt({120, 360}); // the line is typed out at once
    runSeconds(0.6f);
    EXPECT_TRUE(showsText("Now you know what I bring"));
    tapAt({120, 360});
    waitUntil([&] { return lessonDone(); });
    EXPECT_EQ(standin().requests("quest_node_actions_complete").size(), 5u) << "four nodes, and the shop's lesson";
}

TEST_F(CrownLessonJourney, ACrossingCutShortByARestartIsHeldOnceMoreAndThenLetThrough) {
    tolerateErrors("stopped by quest system");
    arrange();
    start();
    waitUntil([&] { return standin().player("quests.current").contains(kLesson); });
    sailToTheCrown();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("TutorialHint")); });

    // The crossing was not reported, so the lesson gives it again from its start, and lets the crew through after.
    relaunch();
    waitUntil([&] { return !screenName().empty() && !service<IGameEffects>()->inputBlocked(); }, 60);
    waitForInterface();
    sailToTheCrown();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("TutorialHint")); });
    EXPECT_EQ(screenName(), kWorld);
    // The held crossing uncovers the world map again.
    waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); }, 3);
    tap("TutorialHint");
    runSeconds(0.5f);
    sailToTheCrown();
    waitUntil([&] { return screenName() == kCrown && topWindowName() == "Talk"; }, 60);
    EXPECT_TRUE(nodeReported("crossing"));
    EXPECT_THAT(serverTeam(), testing::ElementsAre("nalu", "bram", "pip"));
}

TEST_F(CrownLessonJourney, ARefusedReportOfTheCrossingLeavesTheCrewFreeOnTheCrownAndTheNextStartGoesOn) {
    tolerateErrors("stopped by quest system");
    tolerateErrors("server_busy");
    arrange();
    standin().refuse("quest_node_actions_complete", "server_busy");
    start();
    waitUntil([&] { return standin().player("quests.current").contains(kLesson); });
    sailToTheCrown();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("TutorialHint")); });
    tap("TutorialHint");
    runSeconds(0.5f);
    sailToTheCrown();
    waitForScreen(kCrown);
    waitUntil([&] { return nodeReported("crossing"); });
    EXPECT_EQ(standin().refusals().size(), 1u);
    EXPECT_EQ(standin().player(std::string("quests.current.") + kLesson + ".nodes.crossing.needs_client_actions"),
              "init")
        << "the server still waits for the crossing";
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());

    // Already on the Crown, the next start passes the crossing at once and goes on to the arrival.
    relaunch();
    waitUntil([&] { return screenName() == kCrown && topWindowName() == "Talk"; }, 60);
    EXPECT_THAT(serverTeam(), testing::ElementsAre("nalu", "bram", "pip"));
}

/// A captain with hero tasks, at the first task that the crew fills.
class HeroTaskLessonJourney : public Journey {
protected:
    HeroTaskLessonJourney() { useProfile("veteran"); }

    std::string shown(const std::string& path) { return objectAt(path)->getComponent<Text>()->text(); }
};

TEST_F(HeroTaskLessonJourney, TheHandPointsAtTheStartOnceEveryPlaceOfTheFirstTaskIsFilled) {
    start();
    waitUntil([&] { return standin().player("quests.current").contains("quest_tutorial_hero_tasks"); });
    waitForInterface();
    tap("TransitionPanel/quest");
    waitForInterface();
    tap("TransitionPanel/hero_tasks");
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow"; });
    waitForInterface();
    tap(topWindow<HeroTasksListWindow>()->card("task_1")->object()->findDescendant("_prepareButton"));
    waitUntil([&] { return topWindowName() == "HeroTaskPrepareWindow"; });
    waitForInterface();
    EXPECT_FALSE(SceneObject::findActive("hand_task_start")) << "no hand while a place is empty";

    // The task wants one common hero: the first card that fits fills it.
    for (const Ref<HeroPortrait>& card : SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>()) {
        if (shown("_rewardChance") == "1/1") {
            break;
        }
        tap(card->object());
        runSeconds(0.5f);
    }
    ASSERT_EQ(shown("_rewardChance"), "1/1");
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_task_start")); });
    runSeconds(1);
    saveShot("hero_task_lesson_hand");
    EXPECT_EQ(SceneObject::findActive("hand_task_start")->parent()->name(), "_startButton");

    tap("_startButton");
    waitUntil([&] { return topWindowName() == "HeroTasksListWindow"; });
    EXPECT_EQ(standin().requests("hero_task_run").size(), 1u);
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial_hero_tasks"); });
    EXPECT_FALSE(SceneObject::findActive("hand_task_start"));
}

} // namespace
} // namespace tw
