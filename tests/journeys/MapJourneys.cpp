#include "FirstLesson.h"
#include "MapMarkers.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/Position.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/map/IRegionTransporter.h"
#include "game/map/RegionScreen.h"
#include "game/map/camera/GlobalMapCameraController.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/map/labels/LabelWithPointer.h"
#include "game/map/labels/PlainLabels.h"
#include "game/map/labels/PointerLabels.h"
#include "game/map/objects/MapObject.h"
#include "game/map/region/RegionPresenter.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/ships/sailing/ShipAgent.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

#include <set>

namespace tw {
namespace {

constexpr char kFirstEncounter[] = "smugglers_cove@sc_region_1";

class MapJourney : public Journey {
protected:
    MapJourney() : Journey({.width = 1280, .height = 720}) {}

    static std::string label(const std::string& name) { return "SceneObjectLabels/" + name; }
    static Vec3 lookAtPoint() { return PlaneCameraController::instance()->getPosition()->toVector(); }
    static float fov() { return PlaneCameraController::instance()->getPosition()->w; }

    void pan(float pixels) {
        const Vec2 from = Screen::size() / 2 - Vec2(pixels / 2, 0);
        dragBetween(from, from + Vec2(pixels, 0), 2);
        runSeconds(1);
    }

    /// The markers that a touch reaches through the top bar's pictures that take touches, where they lie under them:
    /// the bar covers them.
    static List<std::string> markersTouchedThroughTheTopBar() {
        Canvas::forceUpdateCanvases();
        List<Rect> bar;
        for (const Ref<Graphic>& picture :
             SceneObjects::StatsPanel::instance()->object()->getComponentsInChildren<Graphic>()) {
            if (picture->isActiveAndEnabled() && picture->raycastTarget()) {
                bar.push_back(picture->rectTransform()->screenRect());
            }
        }
        List<std::string> through;
        for (const Ref<Labels::Label>& label : SceneObject::findAllOfType<Labels::Label>(false)) {
            for (const Rect& picture : label->shownPictures()) {
                for (const Rect& part : bar) {
                    if (const Rect both = part.intersection(picture);
                        both.width > 4 && both.height > 4 && MapMarkers::touchReaches(both.center(), *label)) {
                        through.push_back(label->object()->name());
                    }
                }
            }
        }
        return through;
    }

    void waitForScreen(const std::string& name) {
        waitUntil([&] { return screenName() == name && !service<IGameEffects>()->inputBlocked(); });
        waitForInterface();
    }

    void openGlobalMap() {
        tap("StatsPanel/backButton");
        waitForScreen("GlobalMapScreen");
    }

    void enterRegion(const std::string& region) {
        tap(label(region) + "/_iconBackground");
        waitForInterface();
        tap("RegionInfoWindow/_enterRegionButton");
        waitForScreen("sc_" + region);
    }
};

TEST_F(MapJourney, ThePlayerPansAndPinchesARegionLeavesItAndReturnsToTheSameView) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    runSeconds(1);
    saveShot("MapRegion1");
    EXPECT_EQ(SceneObjects::StatsPanel::instance()->shownScreenRects().count(), 4)
        << "profile, currencies, world, and the free reward in the offers' column";
    EXPECT_THAT(markersTouchedThroughTheTopBar(), testing::IsEmpty());
    const auto next = objectAt(label(kFirstEncounter))->getComponent<Labels::Encounter>();
    EXPECT_FALSE(next->isPointerMode());

    pan(-800);
    EXPECT_TRUE(next->isPointerMode());
    EXPECT_FALSE(service<IRegionObjectsInteractor>()->currentInteraction());
    saveShot("MapRegion1East");
    EXPECT_THAT(markersTouchedThroughTheTopBar(), testing::IsEmpty());
    // The wheel stands in for a pinch, which closes an open group of the navigation as any touch of the map does.
    press("TransitionPanel/quest");
    ASSERT_TRUE(canTap("_subPanel/daily_rewards"));
    turnWheel("MapInput", -1);
    runSeconds(1);
    EXPECT_FALSE(canTap("_subPanel/daily_rewards"));

    const float widest = fov();
    pinch("MapInput", 1.5f);
    runSeconds(1);
    EXPECT_LT(fov(), widest - 1);
    const Vec3 left = lookAtPoint();
    const float zoom = fov();

    openGlobalMap();
    saveShot("MapGlobalNewcomer");
    // The next region's name, unless it would lie on another place's marker, where it gives way.
    const auto nextRegion = objectAt(label("region_2"))->getComponent<Labels::Label>();
    EXPECT_TRUE(showsText("The Gilded Strait") || nextRegion->plateGivesWay());
    EXPECT_FALSE(showsText("The Drowned Crown"));
    const float west = Camera::main()->transform()->position().x;
    pan(-150);
    EXPECT_GT(Camera::main()->transform()->position().x, west + 1);
    pan(300);
    enterRegion("region_1");
    EXPECT_LT(Vec3::distance(lookAtPoint(), left), 0.1f);
    EXPECT_NEAR(fov(), zoom, 0.1f);

    // The arrow only brings its encounter into view.
    tap(label(kFirstEncounter) + "/_pointerBackground");
    runSeconds(1.5f);
    EXPECT_TRUE(objectAt(label(kFirstEncounter))->getComponent<Labels::Encounter>()->isInSceenCenter());
    EXPECT_TRUE(standin().requests("mission_start").empty());
}

TEST_F(MapJourney, ATapOnAnIslandZoomsToItsEncounterUntilTheWindowCloses) {
    useProfile("newcomer");
    standin().editPlayer({{"flags.tutorial_finished", 1}});
    start();
    const float before = fov();
    tap(std::string("SmugglersCove/") + kFirstEncounter);
    waitUntil([&] { return service<IRegionObjectsInteractor>()->currentInteraction() && gui()->currentWindow(); });
    runSeconds(1.5f);
    saveShot("MapEncounter");
    EXPECT_LT(fov(), 22);
    EXPECT_FALSE(canTap(label("fishers_landing@sc_region_1") + "/_iconBackground"));

    pressBack();
    runSeconds(1.5f);
    EXPECT_FALSE(service<IRegionObjectsInteractor>()->currentInteraction());
    EXPECT_NEAR(fov(), before, 0.1f);
    turnWheel(label(kFirstEncounter) + "/_iconBackground", 2);
    runSeconds(1);
    EXPECT_LT(fov(), before - 1);
}

TEST_F(MapJourney, ALockedRegionCanBeVisitedAndShowsItsMapGreyedAndMarked) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    openGlobalMap();
    tap(label("region_2") + "/_iconBackground");
    waitForInterface();
    saveShot("RegionInfoLocked");
    EXPECT_EQ(topWindowName(), "RegionInfoWindow_locked");
    EXPECT_TRUE(objectAt("RegionInfoWindow_locked/_missionLocked"));
    tap("RegionInfoWindow_locked/_enterRegionButton");
    waitForScreen("sc_region_2");
    saveShot("LockedRegionMap");
    EXPECT_TRUE(objectAt("_lockedRegionText"));
}

// A caller that waits for its move's end must not hang when the camera is already busy.
TEST_F(MapJourney, AMoveAskedForWhileTheCameraMovesIsRefusedUnderTheCamerasNameAndItsCallerGoesOn) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    const Ref<PlaneCameraController> camera = PlaneCameraController::instance();
    const Ptr<Position4D> here = camera->getPosition();
    int firstDone = 0;
    int secondDone = 0;
    camera->animateChangePosition(
        here, 1, [&] { ++firstDone; }, TargetScreenPosition::Zoom);
    camera->animateChangePosition(
        here, 1, [&] { ++secondDone; }, TargetScreenPosition::Center);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_TRUE(service<IGameEffects>()->inputBlocked());
    runSeconds(1.5f);
    expectError("[PlaneCameraController] camera is already animated!");
    EXPECT_EQ(firstDone, 1);
    EXPECT_FALSE(camera->isCameraAnimated());
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

TEST_F(MapJourney, ARefusedMissionGivesTheMapBack) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    const float before = fov();
    standin().refuse("mission_start", "unknown_mission");
    tolerateErrors("unknown_mission");
    tap(label(kFirstEncounter) + "/_iconBackground");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    runSeconds(2);
    EXPECT_FALSE(service<IRegionObjectsInteractor>()->currentInteraction());
    EXPECT_FALSE(PlaneCameraController::instance()->isCameraAnimated());
    EXPECT_NEAR(fov(), before, 0.5f);

    SceneObjects::RegionPresenter::instance()->interact("sables_den@sc_region_1");
    EXPECT_FALSE(service<IRegionObjectsInteractor>()->currentInteraction()) << "an invisible encounter takes no tap";
}

TEST_F(MapJourney, AChestPaysOpensAndVanishes) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    const auto gold = standin().player("wealth.gold").get<int>();
    SceneObjects::RegionPresenter::instance()->interact("chest_region_1_1");
    waitUntil([&] { return SceneObject::findActive("chest_region_1_1(Clone)") != nullptr; });
    EXPECT_EQ(standin().player("wealth.gold"), gold + 100);
    runSeconds(3);
    EXPECT_FALSE(SceneObject::findActive("chest_region_1_1(Clone)"));
    EXPECT_FALSE(SceneObject::findActive("chest_region_1_1"));
}

// A chest is opened by one order, however quickly its marker is tapped again while the order is out. (On a fast line
// the chest is open before the next tap, and that tap reaches nothing.)
TEST_F(MapJourney, QuickTapsOnAChestOpenItWithOneOrder) {
    constexpr float kBetweenTaps = 0.1f;
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    waitForInterface();
    const auto gold = standin().player("wealth.gold").get<int>();
    const Vec2 chest = pointOn(label("chest_region_1_1"));
    // Whole seconds on the stand-in's clock: two, so that the answer comes after the last tap.
    standin().delay("mission_action", 2);
    for (int taps = 0; taps < 3; ++taps) {
        tapAt(chest);
        runSeconds(kBetweenTaps);
    }
    waitUntil([&] { return SceneObject::findActive("chest_region_1_1(Clone)") != nullptr; });
    runSeconds(3);
    EXPECT_EQ(standin().requests("mission_action").size(), 1u);
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_EQ(standin().player("wealth.gold"), gold + 100);
}

TEST_F(MapJourney, AParkedShipSetsOffAsARivalAndSailsHomeOnceBeaten) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    const auto ship = objectAt("PvPShips/sloop")->getComponent<ShipAgent>();
    const Vec3 mooring = ship->transform()->position();
    standin().push("check", standin::Json::parse(R"({"pvp_ships": {"sloops": {"ident": "sloops", "completed": {},
        "active": {"2011": {"user_id": 2011, "region_id": "region_1"}}}}})"));
    waitUntil([&] { return Vec3::distance(ship->transform()->position(), mooring) > 5; });
    EXPECT_EQ(ship->object()->name(), "pvp_ship_region_1_2011");
    // Where its ship sails under the top bar, the bar covers its marker: a touch on the gold counter reaches the
    // counter.
    const Ref<Labels::PvPShip> marker = SceneObject::findAllOfType<Labels::PvPShip>().find(
        [&](const Ref<Labels::PvPShip>& label) { return label->object()->name() == ship->object()->name(); });
    ASSERT_TRUE(marker);
    const Vec2 onGold = SceneObjects::StatsPanel::instance()->currency()->screenRect().center();
    const Ref<RectTransform> container = RectTransform::of(marker->object()->parent());
    const Vec2 pixelsPerUnit = container->screenRect().size() / container->size();
    waitUntil([&] { return !marker->shownPictures().empty(); });
    const Vec2 toGold = onGold - marker->shownPictures().front().center();
    marker->setAnchoredPosition(marker->anchoredPosition() + toGold / pixelsPerUnit);
    Canvas::forceUpdateCanvases();
    ASSERT_TRUE(marker->shownPictures().any([&](const Rect& picture) { return picture.contains(onGold); }))
        << "the marker lies under the counter";
    EXPECT_FALSE(MapMarkers::touchReaches(onGold, *marker)) << "a touch on the gold counter reaches the ship's marker";

    standin().push("check", standin::Json::parse(R"({"pvp_ships": {"sloops": {"completed": {"2011": {}}}}})"));
    waitUntil([&] { return !ship; }, 90);
}

// A scene that leaves out a kind's label template still sails that kind's ships, unlabelled, and says so once.
TEST_F(MapJourney, AShipOfAKindWithoutALabelTemplateSetsOffUnlabelled) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    SceneObjects::RegionPresenter::instance()->fields().slot("_pvpShipLabel").reset();
    const auto ship = objectAt("PvPShips/sloop")->getComponent<ShipAgent>();
    const Vec3 mooring = ship->transform()->position();
    standin().push("check", standin::Json::parse(R"({"pvp_ships": {"sloops": {"ident": "sloops", "completed": {},
        "active": {"2011": {"user_id": 2011, "region_id": "region_1"},
                   "2012": {"user_id": 2012, "region_id": "region_1"}}}}})"));
    waitUntil([&] { return Vec3::distance(ship->transform()->position(), mooring) > 5; });
    expectError("sets no label template");
    EXPECT_EQ(countLogged("sets no label template"), 1);
    const auto labelled = [](const std::string& name) {
        return SceneObject::findAllOfType<Labels::PvPShip>().any(
            [&](const Ref<Labels::PvPShip>& label) { return label->object()->name() == name; });
    };
    EXPECT_FALSE(labelled(ship->object()->name()));
    ship->object()->getComponent<MapSceneObject>()->click();
    runFrames(2);
    EXPECT_TRUE(topWindowName().empty());
}

// A scene made for the tutorial alone, started after the tutorial's end, sends the player to the global map and
// reports it to the event log.
TEST_F(MapJourney, ATutorialSceneStartedAfterTheTutorialSendsThePlayerToTheGlobalMap) {
    startAs("veteran");
    SceneObject::create("TutorialScene")->addComponent<Region0TempFix>();
    waitUntil([&] { return screenName() == "GlobalMapScreen" && !service<IGameEffects>()->inputBlocked(); });
    waitUntil([&] { return countLogged("Quern with event Open Region 0 send") == 1; });
}

TEST_F(MapJourney, AVeteranVisitsEveryRegionAndIsTakenToASideEncounter) {
    startAs("veteran");
    for (const char* region : {"region_1", "region_2", "region_3"}) {
        openGlobalMap();
        saveShot("MapGlobal");
        pan(region == std::string("region_3") ? -400 : 20);
        enterRegion(region);
        EXPECT_EQ(SceneObject::findAllOfType<ShipAgent>().count(), 3);
        runSeconds(4);
        saveShot(std::string("MapVeteran_") + region);
    }
    ASSERT_TRUE(service<IRegionTransporter>()->transportToExtraEncounter());
    waitUntil([] { return service<IRegionObjectsInteractor>()->currentInteraction() != nullptr; });
    EXPECT_EQ(screenName(), "sc_region_1");
    EXPECT_EQ(service<IRegionObjectsInteractor>()->currentInteraction()->id, "pearl_beds@sc_region_1");
}

// The quests' "sink ships" goes first to the lesson's ship while that lesson runs, and otherwise to the first group's
// ship, even when a later group has one in the region that shows.
TEST_F(MapJourney, TheShipsGoToPicksTheLessonsShipThenTheFirstGroupsShip) {
    useProfile("veteran");
    standin().setDataFile("missions/tutorial_ship@sc_region_1.json", R"({"id": "tutorial_ship@sc_region_1",
        "type": "ships", "initial_episodes": ["tutorial_ship_region_1"],
        "episodes": {"tutorial_ship_region_1": {"type": "battle"}}})");
    start();
    const standin::Json groups = standin::Json::parse(R"({"=pvp_ships": {
        "brigs": {"ident": "brigs", "start": 0, "completed": {},
                  "active": {"2003": {"user_id": 2003, "region_id": "region_2"}}},
        "sloops": {"ident": "sloops", "start": 0, "completed": {},
                   "active": {"2006": {"user_id": 2006, "region_id": "region_1"}}}}})");
    const struct {
        const char* lesson;
        const char* screen;
        const char* target;
    } cases[] = {{R"({"tutorial_ship@sc_region_1": {"id": "tutorial_ship@sc_region_1",
                     "active_episodes": ["tutorial_ship_region_1"]}})",
                  "sc_region_1", "tutorial_ship_region_1"},
                 {R"({"-tutorial_ship@sc_region_1": 0})", "sc_region_2", "pvp_ship_region_2_2003"}};
    for (const auto& [lesson, screen, target] : cases) {
        standin::Json change = groups;
        change["missions"]["active"] = standin::Json::parse(lesson);
        standin().push("check", change);
        runSeconds(1);
        ASSERT_TRUE(service<IRegionTransporter>()->transportToPvpShip()) << target;
        if (std::string(target) == "tutorial_ship_region_1") {
            // The sample scene has no ship of that lesson, so the tap finds the object's record but nothing to touch.
            waitUntil([&] { return countLogged("couldn't find object by name 'tutorial_ship_region_1'") == 1; });
            expectError("couldn't find object by name 'tutorial_ship_region_1'");
            EXPECT_EQ(screenName(), screen);
            continue;
        }
        waitUntil([] { return service<IRegionObjectsInteractor>()->currentInteraction() != nullptr; });
        EXPECT_EQ(screenName(), screen);
        EXPECT_EQ(service<IRegionObjectsInteractor>()->currentInteraction()->id, target);
    }
}

// The encounter that the bot is about to fight is the bot's: a tap on it says so and starts nothing.
TEST_F(MapJourney, ATapOnTheBotsNextTargetExplainsItAndStartsNothing) {
    startAs("veteran");
    const std::string target = "rum_runners@sc_region_1";
    standin().push(
        "autobot_update",
        {{"autobot",
          {{"status", "active"}, {"is_on", 1}, {"next_victim", {{"type", "pve"}, {"mission_id", target}}}}}});
    waitUntil([&] { return service<IAutoBotModel>()->isCurrentPveVictim(target); });
    standin().clearTraffic();
    Tooltip::currentTooltip = {};
    press(label(target) + "/_iconBackground");
    waitUntil([] { return Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy(); }, 5);
    EXPECT_TRUE(showsText("Your bot has chosen this as its next target."));
    EXPECT_FALSE(service<IRegionObjectsInteractor>()->currentInteraction());
    runSeconds(1);
    EXPECT_TRUE(topWindowName().empty());
    EXPECT_TRUE(standin().requests("mission_start").empty());
    EXPECT_TRUE(standin().requests("battle_preview").empty());
}

/// One line for each place's marker with another place's picture between its shield and its name, where a player
/// takes the one between for the marker's own, or the name for the other's. A rival's ship sails through and on.
List<std::string> markersBetweenAShieldAndItsName() {
    constexpr float kTouching = 4;
    List<std::pair<std::string, List<Rect>>> markers;
    for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
        if (marker->object()->activeInHierarchy() && !marker->givesWay() && !marker->moves()) {
            markers.push_back({marker->object()->name(), marker->shownPictures()});
        }
    }
    List<std::string> faults;
    for (const auto& [name, pictures] : markers) {
        for (const Rect& lower : pictures) {
            for (const Rect& upper : pictures) {
                const float left = std::max(lower.xMin(), upper.xMin());
                const float right = std::min(lower.xMax(), upper.xMax());
                if (right - left <= kTouching || lower.yMax() >= upper.yMin()) {
                    continue;
                }
                const Rect room = Rect::fromMinMax({left, lower.yMax()}, {right, upper.yMin()});
                for (const auto& [other, theirs] : markers) {
                    for (const Rect& picture : theirs) {
                        if (const Rect both = room.intersection(picture);
                            other != name && both.width > kTouching && both.height > kTouching) {
                            faults.push_back(format("{0} stands between the pictures of {1} at {2},{3}", other, name,
                                                    int(both.x), int(both.y)));
                        }
                    }
                }
            }
        }
    }
    return faults;
}

/// Whether the path is of a part of a marker whose object's point lies past the screen's edge.
bool ofAMarkerPastTheEdge(const std::string& path) {
    return SceneObject::findAllOfType<Labels::Label>().any([&](const Ref<Labels::Label>& marker) {
        const Ref<RectTransform> container = RectTransform::of(marker->object()->parent());
        const Vec2 at = container->screenRect().min() +
                        marker->anchoredPosition() * container->screenRect().size() / container->size();
        return text::contains(path, "SceneObjectLabels/" + marker->object()->name() + "/") &&
               !Rect{Vec2(), Screen::size()}.contains(at);
    });
}

struct MapShape {
    const char* name;
    EngineTestOptions screen;
};

/// The region views at the shapes of a tablet and of a wide phone, where a marker near the sea's edge meets the
/// screen's.
class MapShapeJourney : public Journey, public testing::WithParamInterface<MapShape> {
protected:
    MapShapeJourney() : Journey(GetParam().screen) {}

    void waitForScreen(const std::string& name) {
        waitUntil([&] { return screenName() == name && !service<IGameEffects>()->inputBlocked(); });
        waitForInterface();
    }

    /// From the world map, which must be showing, into a region by its marker, and a moment for the markers to settle.
    void enterFromTheWorldMap(const std::string& region) {
        tap("SceneObjectLabels/" + region + "/_iconBackground");
        waitForInterface();
        tap("RegionInfoWindow/_enterRegionButton");
        waitForScreen("sc_" + region);
        runSeconds(2);
    }

    /// Back to the world map, and into a region from there.
    void enterRegion(const std::string& region) {
        tap("StatsPanel/backButton");
        waitForScreen("GlobalMapScreen");
        enterFromTheWorldMap(region);
    }
};

TEST_P(MapShapeJourney, EveryRegionShowsItsMarkersWhole) {
    startAs("veteran");
    for (const char* region : {"region_1", "region_2", "region_3"}) {
        tap("StatsPanel/backButton");
        waitForScreen("GlobalMapScreen");
        runSeconds(1);
        EXPECT_THAT(InterfaceChecks::controlsOverOthers(), testing::IsEmpty()) << "global";
        EXPECT_THAT(markersBetweenAShieldAndItsName(), testing::IsEmpty()) << "global";
        saveShot(format("MapGlobal_{0}_{1}", region, GetParam().name));
        enterFromTheWorldMap(region);
        // A rival's taunt comes and goes at its own time; the markers' names are what this looks at. A marker whose
        // point lies past the screen's edge is cut by it, as its island is.
        for (const std::string& label : overflowingLabels()) {
            if (!text::contains(label, "TauntBubble/") && !ofAMarkerPastTheEdge(label)) {
                ADD_FAILURE() << region << ": a label leaves its box: " << label;
            }
        }
        EXPECT_THAT(InterfaceChecks::overlappingLabels(), testing::IsEmpty()) << region;
        EXPECT_THAT(InterfaceChecks::labelsTooSmall(), testing::IsEmpty()) << region;
        EXPECT_THAT(InterfaceChecks::controlsOverOthers(), testing::IsEmpty()) << region;
        EXPECT_THAT(markersBetweenAShieldAndItsName(), testing::IsEmpty()) << region;
        saveShot(format("MapRegion_{0}_{1}", region, GetParam().name));
        EXPECT_THAT(InterfaceChecks::amountsUnderTheSmallestText(), testing::IsEmpty()) << "the top bar's counters";
    }
}

/// Every marker stands over its object's point on the screen in every frame as the camera is dragged and glides on:
/// none steps aside for the controls or for another marker.
TEST_P(MapShapeJourney, EveryMarkerStandsOverItsObjectAsTheCameraMoves) {
    startAs("veteran");
    for (const char* region : {"region_1", "region_2", "region_3"}) {
        enterRegion(region);
        const auto measure = [&](int frame) {
            for (const std::string& fault : MapMarkers::markersAwayFromTheirObjects()) {
                ADD_FAILURE() << region << " in frame " << frame << ": " << fault;
            }
        };
        for (const Vec2 way : {Vec2(-500, 0), Vec2(500, 0), Vec2(0, -300), Vec2(300, 200)}) {
            const Vec2 from = Screen::size() / 2 - way / 2;
            Input::pressTouch(0, from);
            runFrames();
            constexpr int kFrames = 60;
            for (int frame = 1; frame <= kFrames; ++frame) {
                Input::moveTouch(0, Vec2::lerp(from, from + way, float(frame) / kFrames));
                runFrames();
                measure(frame);
            }
            Input::releaseTouch(0, from + way);
            for (int frame = 1; frame <= 30; ++frame) {
                runFrames();
                measure(kFrames + frame);
            }
        }
    }
}

/// Each place's marker that shows, by its name: where it stands, and whether its name plate gives way.
std::map<std::string, std::pair<Vec2, bool>> placesAsTheyStand() {
    std::map<std::string, std::pair<Vec2, bool>> places;
    for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
        if (marker->object()->activeInHierarchy() && !marker->moves() && !marker->shownPictures().empty()) {
            places[marker->object()->name()] = {marker->shownPictures().front().min(), marker->plateGivesWay()};
        }
    }
    return places;
}

TEST_P(MapShapeJourney, ThePlacesMarkersStandStillOnceTheCameraStops) {
    startAs("veteran");
    // The second region first: there a name that stops at the screen's edge meets its neighbours.
    for (const char* region : {"region_2", "region_3", "region_1"}) {
        enterRegion(region);
        const auto places = [] {
            std::map<std::string, Vec2> at;
            for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
                if (marker->object()->activeInHierarchy() && !marker->moves() && !marker->shownPictures().empty()) {
                    at[marker->object()->name()] = marker->shownPictures().front().min();
                }
            }
            return at;
        };
        const std::map<std::string, Vec2> before = places();
        for (int frame = 1; frame <= 50; ++frame) {
            runFrames();
            for (const auto& [name, now] : places()) {
                if (const auto was = before.find(name); was != before.end()) {
                    EXPECT_LE((now - was->second).length(), 1) << region << ": " << name << " moves in frame " << frame;
                }
            }
        }
    }
}

// The world map's camera eases to a stop after a pinch, its last frames moving the map by hundredths of a pixel: the
// markers follow the map by as little, and no name hides or shows with nothing seen to move.
TEST_P(MapShapeJourney, TheWorldMapsMarkersStandStillAsItsCameraEasesToAStop) {
    startAs("veteran");
    tap("StatsPanel/backButton");
    waitForScreen("GlobalMapScreen");
    runSeconds(2);
    pinch("GlobalMapScreen", 1.5f);
    runSeconds(2);
    const Vec3 camera = Camera::main()->transform()->position();
    const auto before = placesAsTheyStand();
    runFrames(20);
    ASSERT_NE(Camera::main()->transform()->position(), camera) << "the camera has stopped: nothing is looked at";
    const auto after = placesAsTheyStand();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, place] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        EXPECT_LE((after.at(name).first - place.first).length(), 1) << name << " moves more than the map";
        EXPECT_EQ(after.at(name).second, place.second) << name << "'s name hides or shows";
    }
    saveShot(format("MapGlobal_zoomed_in_{0}", GetParam().name));
}

/// How long the rivals' ships are watched sailing in each region.
constexpr float kSailingSeconds = 8;

/// A rival's ship sails on under the places' markers, and its marker's way clear of them changes as it goes: in no
/// frame does the marker lie on one of them, as a glide from one way to the next, or one that trails behind its way,
/// would lay it across a place's name.
TEST_P(MapShapeJourney, ARivalsMarkerLiesOnNoPlacesMarkerAsItSails) {
    startAs("veteran");
    for (const char* region : {"region_1", "region_2", "region_3"}) {
        enterRegion(region);
        std::set<std::string> seen;
        const int frames = int(kSailingSeconds / EngineTest::kFrameSeconds);
        for (int frame = 1; frame <= frames; ++frame) {
            runFrames();
            const auto markers = MapMarkers::markerPictures();
            for (const auto& [ship, shipPictures] : markers) {
                for (const auto& [place, placePictures] : markers) {
                    if (!ship->moves() || place->moves()) {
                        continue;
                    }
                    for (const MapMarkers::Picture& mine : shipPictures) {
                        for (const MapMarkers::Picture& theirs : placePictures) {
                            if (MapMarkers::meet(mine.box, theirs.box) && seen.insert(mine.what + theirs.what).second) {
                                ADD_FAILURE() << region << ": " << mine.what << " lies on " << theirs.what
                                              << " in frame " << frame;
                            }
                        }
                    }
                }
            }
        }
    }
}

/// Each region brought by the side buttons on the world map: its marker stays over its region, and the buttons and
/// their countdown rings are drawn over it and take the touches there.
TEST_P(MapShapeJourney, AWorldMapMarkerByTheSideButtonsStaysOverItsRegionUnderThem) {
    startAs("veteran");
    tap("StatsPanel/backButton");
    waitForScreen("GlobalMapScreen");
    runSeconds(2);
    // By the side buttons, as a share of the screen from its lower left corner.
    const Vec2 besideTheButtons{0.06f, 0.45f};
    for (const char* region : {"region_1", "region_2", "region_3"}) {
        const Ref<Labels::Label> marker =
            SceneObject::findActive("SceneObjectLabels/" + std::string(region))->getComponent<Labels::Label>();
        const Vec2 middle = Screen::size() / 2;
        dragBetween(middle, middle + besideTheButtons * Screen::size() - MapMarkers::islandOf(*marker), 0.6f);
        runSeconds(2);
        EXPECT_THAT(MapMarkers::markersOverOthers(), testing::IsEmpty()) << region << " by the side buttons";
        saveShot(format("MapGlobal_{0}_left_{1}", region, GetParam().name));
    }
}

INSTANTIATE_TEST_SUITE_P(EachShape, MapShapeJourney,
                         testing::Values(MapShape{"tablet", {.width = 1024, .height = 768}},
                                         MapShape{"phone", {.width = 1560, .height = 720}}),
                         [](const testing::TestParamInfo<MapShape>& shape) { return std::string(shape.param.name); });

} // namespace
} // namespace tw
