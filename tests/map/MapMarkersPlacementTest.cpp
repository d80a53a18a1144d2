// Where the map's markers stand, over every region and the world map, at the three shapes of the screen, from a spread
// of camera poses, with the longest names of every language: the real scenes and label templates, with no game
// started. Each pose is judged once it has settled, past the hold and the fade of what hid. A marker stands over its
// object's point on the screen, and its name under its own shield where the template puts it; where markers would lie
// on each other the lower one hides instead. The arrows stand in the area that the map's screen keeps for them, a whole
// arrow apart along its edges.
#include "base/Format.h"
#include "engine/assets/Templates.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/Position.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/map/camera/GlobalMapCameraController.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/map/labels/LabelWithPointer.h"
#include "game/map/objects/MapObject.h"
#include "game/map/region/RegionPresenter.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/map/scene/ObjectsPool.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>
#include <set>

namespace tw {
namespace {

struct Shape {
    int width;
    int height;
};
constexpr Shape kShapes[] = {{1024, 768}, {1280, 720}, {1560, 720}};

/// Two boxes that reach further into each other than this, in screen pixels, are seen to lie on each other.
constexpr float kDepthPixels = 1;
/// A marker stands this near its object's point on the screen, in pixels.
constexpr float kAtItsPointPixels = 1;
/// A part this near where the template put it, in the label's units, stands there.
constexpr float kAtHomeUnits = 0.5f;
/// Long enough for a part that hid to be clear for its hold, fade back in, and for the zoom's animation to end.
constexpr float kSettledSeconds = Labels::Label::HideSeconds + Labels::Label::FadeSeconds + 0.3f;
/// The opacity from which a picture shows.
constexpr float kSolid = 0.5f;
/// The pools of a region's chests are named after them.
constexpr std::string_view kChestsPool = "daily_chest@";
/// Where a label waits until it is first placed, as the region's presenter puts it.
constexpr Vec3 kOffScreen{-20000, 0, 0};

/// A label of the map and what it follows.
struct Marker {
    Ref<Labels::Label> label;
    Ref<MapSceneObject> place;
    /// Where the template put its shield, in the label's units.
    std::optional<Vec2> shieldHome;
    /// Where the template put its name plate, in the label's units.
    std::optional<Vec2> plateHome;
};

/// The shield of a label, over its name: the marker of a place that can turn into an arrow, or the background of its
/// icon.
Ref<SceneObject> shieldOf(const Labels::Label& label) {
    const Ref<SceneObject> marker = label.object()->findDescendant("Marker");
    return marker ? marker : label.object()->findDescendant("_iconBackground");
}

bool within(const Rect& box, const Rect& area) {
    return box.x >= area.x - kDepthPixels && box.y >= area.y - kDepthPixels &&
           box.xMax() <= area.xMax() + kDepthPixels && box.yMax() <= area.yMax() + kDepthPixels;
}

std::optional<Rect> unitedBox(const List<Rect>& boxes) {
    std::optional<Rect> all;
    for (const Rect& box : boxes) {
        all = all ? all->united(box) : box;
    }
    return all;
}

bool meet(const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return one.overlaps(other) && both.width > kDepthPixels && both.height > kDepthPixels;
}

/// The boxes of what shows of a part, solid enough to be seen, and of its names; with `decor`, also of the pictures
/// that take no taps, as a glow round a shield.
List<Rect> shownBoxes(const SceneObject& part, const Ref<SceneObject>& leftOut = nullptr, bool decor = false) {
    List<Rect> boxes;
    for (const Ref<Graphic>& picture : part.getComponentsInChildren<Graphic>()) {
        const auto* name = dynamic_cast<const Text*>(picture.get());
        if (!picture->isActiveAndEnabled() || (leftOut && picture->object()->isChildOf(leftOut)) ||
            (name ? name->text().empty() : !picture->raycastTarget() && !decor) ||
            picture->color().a * CanvasGroup::alphaOf(*picture->object()) < kSolid) {
            continue;
        }
        if (const Rect box = picture->rectTransform()->screenRect(); !box.empty()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

class MapMarkersPlacementOfOneMap : public ScriptedScreenTest {
protected:
    MapMarkersPlacementOfOneMap() { openStage(); }

    /// The map's own scene, and its screen with the labels' container, without the presenter that would fill it from
    /// a player's state: the test does that from the scene's places.
    void openMap(const std::string& scene) {
        Scenes::loadNow(scene);
        // The top bar over the map, whose counters cover the markers under them.
        SceneObjects::StatsPanel::instance()->object()->setActive(true);
        const Ref<SceneObject> screen = Templates::instantiate("Map/Screen");
        screen->getComponent<RegionPresenter>()->destroyComponentNow();
        _container = screen->findDescendant("SceneObjectLabels");
        // A chest adrift at each of the points where the region's chests come up.
        for (const Ref<ObjectsPool>& pool : SceneObject::findAllOfType<ObjectsPool>()) {
            if (pool->object()->name().starts_with(kChestsPool)) {
                for (int point = 0; point < pool->points().count(); ++point) {
                    pool->addSceneObject(format("chest_{0}", point), nullptr);
                }
            }
        }
        runFrames(2);
        for (const Ref<MapSceneObject>& place : SceneObject::findAllOfType<MapSceneObject>()) {
            if (std::optional<Marker> marker = markerOf(place)) {
                _markers.push_back(*marker);
            }
        }
        giveEveryMarkerItsLongestName();
        runFrames(2);
    }

    /// The label that the region's presenter makes for the place, in a state that shows its name: a hard twin shares
    /// its island with its encounter and shows in its stead, so it stands for neither.
    std::optional<Marker> markerOf(const Ref<MapSceneObject>& place) {
        const std::string name = place->object()->name();
        const Ptr<ILocalization> texts = service<ILocalization>();
        Ptr<MapObject> state;
        std::string kind;
        if (const Ref<ObjectsPool> pool = place->object()->getComponentInParent<ObjectsPool>();
            pool && pool->object()->name().starts_with(kChestsPool)) {
            auto chest = make<MapObjectChest>();
            chest->state = MapObjectChest::State::Active;
            state = chest;
            kind = "Chest";
        } else if (const std::size_t at = name.find('@'); at != std::string::npos && !name.starts_with("hard_")) {
            auto encounter = make<MapObjectEncounter>();
            encounter->state = MapObjectEncounter::State::Active;
            encounter->episodesCount = 3;
            state = encounter;
            kind = "Encounter";
        } else if (texts->hasText("dialog/pvp_building/name/" + name)) {
            auto site = make<MapObjectPvPBuilding>();
            site->state = MapObjectPvPBuilding::State::Active;
            site->sceneObjectId = name;
            state = site;
            kind = "PvPBuilding";
        } else if (texts->hasText("dialog/boss/title/" + name)) {
            auto boss = make<MapObjectBoss>();
            boss->state = MapObjectBoss::State::Available;
            state = boss;
            kind = "Boss";
        } else if (texts->hasText("dialog/region_info/" + name + "/name")) {
            auto region = make<MapObjectRegion>();
            region->state = MapObjectRegion::State::HasMainQuest;
            region->regionId = name;
            state = region;
            kind = "Region";
        } else if (name == "weekly") {
            auto weekly = make<MapObjectWeekly>();
            weekly->state = MapObjectWeekly::State::Active;
            weekly->currentDay = texts->localizedOrKey("day.3.short");
            state = weekly;
            kind = "Weekly";
        } else {
            return std::nullopt;
        }
        state->id = name;
        const Ref<Labels::Label> label =
            Templates::instantiate("Map/Labels/" + kind, _container)->getComponent<Labels::Label>();
        label->object()->setName(name);
        label->object()->setLayerRecursively(_container->layer());
        label->transform()->setLocalScale(Vec3::one());
        label->transform()->setLocalPosition(kOffScreen);
        label->init(place);
        label->update(state);
        Marker marker{label, place, std::nullopt, std::nullopt};
        if (const Ref<SceneObject> shield = label->object()->findDescendant("Marker")) {
            marker.shieldHome = RectTransform::of(shield)->anchoredPosition();
        }
        if (const Ref<SceneObject> plate = label->object()->findDescendant("Plate")) {
            marker.plateHome = RectTransform::of(plate)->anchoredPosition();
        }
        return marker;
    }

    /// Each name as the widest of its translations into every finished language.
    void giveEveryMarkerItsLongestName() {
        const Ptr<ILocalization> texts = service<ILocalization>();
        const std::string own = texts->currentLocale();
        struct Name {
            Ref<Text> text;
            List<std::string> translations;
        };
        List<Name> names;
        for (const Marker& marker : _markers) {
            const Ref<SceneObject> plate = marker.label->object()->findDescendant("Plate");
            if (!plate) {
                continue;
            }
            for (const Ref<Text>& text : plate->getComponentsInChildren<Text>(true)) {
                if (const std::string key = keyOf(marker, *text); !key.empty()) {
                    names.push_back({text, {}});
                }
            }
        }
        for (const std::string& locale : texts->finishedLocales()) {
            texts->setLocale(locale, false, false);
            for (Name& name : names) {
                const Marker marker = _markers.find(
                    [&](const Marker& one) { return name.text->object()->isChildOf(one.label->object()); });
                name.translations.push_back(texts->localizedOrKey(keyOf(marker, *name.text)));
            }
        }
        texts->setLocale(own, false, false);
        for (Name& name : names) {
            float widest = -1;
            std::string longest;
            for (const std::string& translation : name.translations) {
                name.text->setText(translation);
                if (const float width = name.text->preferredWidth(); width > widest) {
                    widest = width;
                    longest = translation;
                }
            }
            name.text->setText(longest);
        }
    }

    /// The key of the name that the text shows, if it is the label's name.
    static std::string keyOf(const Marker& marker, const Text& text) {
        const std::string name = marker.label->object()->name();
        const std::string shown = text.object()->name();
        if (shown == "_encounterName") {
            return "dialog/encounter/title/" + name.substr(0, name.find('@'));
        }
        if (shown == "_buildingName") {
            return "dialog/pvp_building/name/" + name;
        }
        if (shown == "_bossName") {
            return "dialog/boss/title/" + name;
        }
        if (shown == "_regionName") {
            return "dialog/region_info/" + name + "/name";
        }
        return shown == "_weeklyDay" ? "day.3.short" : "";
    }

    /// The poses of the camera: the map as it opens, and a grid over all that the camera reaches, zoomed out, in
    /// between and in.
    List<std::pair<std::string, std::function<void()>>> poses() {
        List<std::pair<std::string, std::function<void()>>> all;
        constexpr float kSteps[] = {0, 0.25f, 0.5f, 0.75f, 1};
        if (const Ref<PlaneCameraController> camera = PlaneCameraController::instance()) {
            const Ptr<Position4D> opening = camera->getPosition();
            all.push_back({"as it opens", [camera, opening] { camera->setPosition(opening->toVector(), opening->w); }});
            const Bounds reach = camera->CameraBounds;
            const Vec3 fovs = camera->FovMinMaxDefault;
            for (const float fov : {fovs.x, fovs.z, fovs.y}) {
                for (const float across : kSteps) {
                    for (const float along : kSteps) {
                        const Vec3 local = reach.min() + reach.size * Vec3(across, 0.5f, along);
                        all.push_back({format("at {0},{1} with a field of view of {2}", across, along, fov),
                                       [camera, local, fov] {
                                           camera->setPosition(camera->transform()->transformPoint(local), fov);
                                       }});
                    }
                }
            }
        } else if (const Ref<GlobalMapCameraController> world =
                       SceneObject::findAllOfType<GlobalMapCameraController>().front()) {
            const Ptr<Position4D> opening = world->getPosition();
            all.push_back({"as it opens", [world, opening, distance = world->DistanceFromPivot] {
                               world->DistanceFromPivot = distance;
                               world->setPosition(opening);
                           }});
            for (const float distance : {0.0f, 0.5f, 1.0f}) {
                for (const float across : kSteps) {
                    for (const float up : {0.0f, 0.5f, 1.0f}) {
                        all.push_back({format("at {0},{1} from {2} away", across, up, distance), [=] {
                                           world->DistanceFromPivot = distance;
                                           world->setPosition(make<Position4D>(across, up, 0, 0));
                                       }});
                    }
                }
            }
        }
        return all;
    }

    /// One line for each marker that breaks the rule in the view as it stands.
    List<std::string> faults() {
        Canvas::forceUpdateCanvases();
        const Ref<Camera> camera = Camera::main();
        const Ref<RectTransform> container = RectTransform::of(_container);
        const Rect area = container->screenRect();
        const Vec2 pixelsPerUnit = area.size() / container->size();
        const Rect screen{Vec2(), Screen::size()};
        struct Seen {
            const Marker* marker;
            bool arrow;
            List<Rect> marks;
            List<Rect> plate;
        };
        List<Seen> seen;
        List<std::string> found;
        for (const Marker& marker : _markers) {
            const Ref<Labels::Label>& label = marker.label;
            const auto pointer = label.as<Labels::LabelWithPointer>();
            const bool arrow = pointer && pointer->isPointerMode();
            const Ref<SceneObject> plate = label->object()->findDescendant("Plate");
            Seen one{&marker, arrow, shownBoxes(*label->object(), plate), {}};
            if (plate && plate->activeInHierarchy()) {
                one.plate = shownBoxes(*plate);
            }
            if (!label->object()->activeInHierarchy()) {
                continue;
            }
            // What shows of a marker takes room on the map, or the names of the others would lie on it.
            if (one.marks.empty() && one.plate.empty()) {
                if (!shownBoxes(*label->object(), nullptr, true).empty()) {
                    found.push_back(
                        format("{0} shows, but nothing of it keeps the other names off it", label->object()->name()));
                }
                continue;
            }
            seen.push_back(one);
            if (arrow) {
                continue;
            }
            // Over its object's point, wherever that is on the screen.
            const Vec3 point = camera->worldToViewportPoint(marker.place->labelAnchorPosition());
            const Vec2 onScreen = point.xy() * screen.size();
            const Vec2 standsAt = area.min() + label->anchoredPosition() * pixelsPerUnit;
            if (point.z > 0 && screen.contains(onScreen) && (standsAt - onScreen).length() > kAtItsPointPixels) {
                found.push_back(format("{0} stands {1} pixels from its point", label->object()->name(),
                                       int((standsAt - onScreen).length())));
            }
            const Ref<SceneObject> shield = label->object()->findDescendant("Marker");
            if (shield && marker.shieldHome &&
                (RectTransform::of(shield)->anchoredPosition() - *marker.shieldHome).length() > kAtHomeUnits) {
                found.push_back(format("{0}'s shield leaves its place on the marker", label->object()->name()));
            }
            if (!one.plate.empty()) {
                nameFaults(marker, *unitedBox(one.plate), screen, found);
            }
        }
        arrowFaults(pixelsPerUnit, screen, found);
        for (const Seen& one : seen) {
            for (const Seen& other : seen) {
                if (&one == &other) {
                    continue;
                }
                const std::string& name = one.marker->label->object()->name();
                const std::string& theirs = other.marker->label->object()->name();
                List<Rect> all = other.marks;
                all.append(other.plate);
                for (const Rect& box : one.arrow ? one.marks : one.plate) {
                    // A plate lies on no other place; an arrow on no marker but another arrow.
                    if ((!one.arrow || !other.arrow) && all.any([&](const Rect& under) { return meet(box, under); })) {
                        found.push_back(format("{0}'s {1} lies on {2}'s {3}", name, one.arrow ? "arrow" : "name",
                                               theirs, other.arrow ? "arrow" : "marker"));
                    }
                }
                if (one.arrow && other.arrow && meetAny(one.marks, other.marks)) {
                    found.push_back(format("{0}'s arrow lies on {1}'s", name, theirs));
                }
            }
        }
        return found;
    }

    /// A shown name stands where the template put it, whole on the screen, under its own shield, which shows whole on
    /// the screen too: a name away from its shield reads as another island's, or as the name of open sea.
    static void nameFaults(const Marker& marker, const Rect& name, const Rect& screen, List<std::string>& found) {
        const Labels::Label& label = *marker.label;
        const std::string& own = label.object()->name();
        const Ref<SceneObject> plate = label.object()->findDescendant("Plate");
        if (marker.plateHome &&
            (RectTransform::of(plate)->anchoredPosition() - *marker.plateHome).length() > kAtHomeUnits) {
            found.push_back(format("{0}'s name leaves its place under its shield", own));
        }
        if (!within(name, screen)) {
            found.push_back(format("{0}'s name is cut by the screen's edge", own));
        }
        const Ref<SceneObject> shieldPart = shieldOf(label);
        const std::optional<Rect> shield = shieldPart ? unitedBox(shownBoxes(*shieldPart)) : std::nullopt;
        if (!shield) {
            found.push_back(format("{0}'s name shows without its shield", own));
            return;
        }
        if (!within(*shield, screen)) {
            found.push_back(format("{0}'s name shows while its shield is off the screen", own));
        }
        const float middle = name.center().x;
        if (middle < shield->x || middle > shield->xMax() || shield->y < name.yMax() - kDepthPixels) {
            found.push_back(format("{0}'s name is not under its shield", own));
        }
    }

    /// Every arrow stands in the area that the screen's template keeps for them, and those that show stand whole on the
    /// screen and, along an edge of the area, at least a whole arrow from the next: nearer, and a finger on one finds
    /// its neighbour's. An arrow turns in its place, so it is whole where half its length from its point is.
    void arrowFaults(Vec2 pixelsPerUnit, const Rect& screen, List<std::string>& found) const {
        const Rect area = RectTransform::of(_container->findDescendant("Arrows"))->screenRect();
        const Vec2 origin = RectTransform::of(_container)->screenRect().min();
        struct Arrow {
            std::string name;
            Vec2 at;
            float length;
        };
        List<Arrow> shown;
        for (const Marker& marker : _markers) {
            const auto pointer = marker.label.as<Labels::LabelWithPointer>();
            if (!pointer || !pointer->object()->activeInHierarchy() || !pointer->isPointerMode()) {
                continue;
            }
            const std::string& name = pointer->object()->name();
            const Vec2 at = origin + pointer->anchoredPosition() * pixelsPerUnit;
            if (!within(Rect{at, Vec2()}, area)) {
                found.push_back(format("{0}'s arrow leaves the arrows' area", name));
            }
            const Ref<SceneObject> picture = pointer->object()->findDescendant("_pointerBackground");
            const float length = RectTransform::of(picture)->rect().width * pixelsPerUnit.x;
            if (shownBoxes(*picture).empty()) {
                continue;
            }
            if (!within(Rect{at - Vec2::one() * length / 2, Vec2::one() * length}, screen)) {
                found.push_back(format("{0}'s arrow is cut by the screen's edge", name));
            }
            shown.push_back({name, at, length});
        }
        for (int axis = 0; axis < 2; ++axis) {
            for (const float edge : {area.min()[1 - axis], area.max()[1 - axis]}) {
                List<Arrow> row =
                    shown.filter([&](const Arrow& one) { return std::abs(one.at[1 - axis] - edge) < kDepthPixels; });
                row.sortBy([&](const Arrow& one) { return one.at[axis]; });
                for (int i = 0; i + 1 < row.count(); ++i) {
                    if (row[i + 1].at[axis] - row[i].at[axis] < row[i].length - kDepthPixels) {
                        found.push_back(
                            format("{0}'s arrow is less than an arrow from {1}'s", row[i].name, row[i + 1].name));
                    }
                }
            }
        }
    }

    static bool meetAny(const List<Rect>& boxes, const List<Rect>& others) {
        return boxes.any(
            [&](const Rect& box) { return others.any([&](const Rect& other) { return meet(box, other); }); });
    }

    /// Every pose at every shape, each once it has settled: a line for each fault, once for each marker and kind of
    /// fault. The map opens as its scene was made, at every shape.
    List<std::string> walkEveryPose(const std::string& map) {
        List<std::string> all;
        std::set<std::string> told;
        const auto everyPose = poses();
        for (const Shape& shape : kShapes) {
            resizeScreen(shape.width, shape.height);
            for (const auto& [pose, apply] : everyPose) {
                apply();
                runSeconds(kSettledSeconds);
                if (pose == "as it opens") {
                    saveShot(format("MarkersTable_{0}_{1}x{2}", map, shape.width, shape.height));
                }
                for (const std::string& fault : faults()) {
                    if (told.insert(fault.substr(0, fault.find(" stands "))).second) {
                        all.push_back(format("{0} at {1}x{2}, {3}: {4}", map, shape.width, shape.height, pose, fault));
                    }
                }
            }
        }
        return all;
    }

    Ref<SceneObject> _container;
    List<Marker> _markers;
};

/// The parameter names the map's scene.
class MapMarkersPlacement : public MapMarkersPlacementOfOneMap, public testing::WithParamInterface<const char*> {};

TEST_P(MapMarkersPlacement, EveryMarkerStandsOverItsPlaceAndTheLowerOfTwoHides) {
    openMap(GetParam());
    ASSERT_GE(_markers.count(), 4) << "too few places to look at";
    EXPECT_THAT(walkEveryPose(GetParam()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachMap, MapMarkersPlacement,
                         testing::Values("region_1", "region_2", "region_3", "global_map"));

/// A name plate that hid where it came to lie on another marker stays hidden half a second after it is clear again,
/// and then fades in: a camera that swings to and fro does not make it flicker.
TEST_F(MapMarkersPlacementOfOneMap, APlateThatHidStaysHiddenHalfASecondOnceClear) {
    openMap("region_1");
    const auto hiding = [&] {
        std::set<std::string> names;
        for (const Marker& marker : _markers) {
            if (marker.label->plateGivesWay()) {
                names.insert(marker.label->object()->name());
            }
        }
        return names;
    };
    // A pose where a plate hides, and one where it shows, each once the plates have stood long enough to show again.
    const auto all = poses();
    List<std::set<std::string>> hidden;
    constexpr int kEvery = 4;
    for (int pose = 0; pose < all.count(); pose += kEvery) {
        all[pose].second();
        runSeconds(Labels::Label::HideSeconds + 0.1f);
        hidden.push_back(hiding());
    }
    std::optional<std::pair<int, int>> found;
    std::string name;
    for (int hides = 0; hides < hidden.count() && !found; ++hides) {
        for (int shows = 0; shows < hidden.count() && !found; ++shows) {
            for (const std::string& one : hidden[hides]) {
                if (!hidden[shows].contains(one)) {
                    found = {hides * kEvery, shows * kEvery};
                    name = one;
                    break;
                }
            }
        }
    }
    ASSERT_TRUE(found) << "no pose of the region hides a name plate";
    const Marker marker = _markers.find([&](const Marker& one) { return one.label->object()->name() == name; });
    // Once the zoom's animation has grown the plates.
    all[found->first].second();
    runSeconds(0.3f);
    ASSERT_TRUE(marker.label->plateGivesWay());
    all[found->second].second();
    runSeconds(0.4f);
    EXPECT_TRUE(marker.label->plateGivesWay()) << name << "'s plate shows again before half a second";
    runSeconds(0.2f);
    EXPECT_FALSE(marker.label->plateGivesWay()) << name << "'s plate stays hidden once clear";
    const Ref<SceneObject> plate = marker.label->object()->findDescendant("Plate");
    EXPECT_LT(CanvasGroup::alphaOf(*plate), 1) << "it shows again at once rather than fade in";
    runSeconds(Labels::Label::FadeSeconds);
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(*plate), 1);
}

// An arrow at the screen's edge is one of the map's controls: a rival's taunt that comes to lie over it is drawn under
// it, as under the map's buttons, and a tap there reaches the arrow. A long taunt, on a wide phone.
TEST_F(MapMarkersPlacementOfOneMap, AnArrowCoversARivalsTauntAndTakesTheTapThere) {
    openMap("region_1");
    resizeScreen(1560, 720);
    Ref<Labels::LabelWithPointer> arrow;
    for (const auto& [pose, apply] : poses()) {
        apply();
        runSeconds(kSettledSeconds);
        for (const Marker& marker : _markers) {
            const auto pointer = marker.label.as<Labels::LabelWithPointer>();
            if (pointer && pointer->object()->activeInHierarchy() && pointer->isPointerMode() &&
                !shownBoxes(*pointer->object()->findDescendant("_pointerBackground")).empty()) {
                arrow = pointer;
            }
        }
        if (arrow) {
            break;
        }
    }
    ASSERT_TRUE(arrow) << "no pose of the region shows an arrow";
    // Laid over the arrow's middle, as a rival's bubble beside its captain stands over the map: on its canvas, held
    // still rather than placed by a captain.
    const Ref<SceneObject> taunt = Templates::instantiate("GUI/Widgets/TauntBubble", _container);
    taunt->setLayerRecursively(_container->layer());
    taunt->getComponent<TauntBubble>()->setEnabled(false);
    const Ptr<ILocalization> texts = service<ILocalization>();
    const std::string own = texts->currentLocale();
    texts->setLocale("es_ES", false, false);
    taunt->findDescendant("_text")->getComponent<Text>()->setText(texts->localizedOrKey("custom_messages/nap"));
    texts->setLocale(own, false, false);
    // Once it has grown in.
    runSeconds(0.5f);
    Canvas::forceUpdateCanvases();
    const Ref<RectTransform> bubble = RectTransform::of(taunt->findDescendant("Body"));
    const Ref<RectTransform> container = RectTransform::of(_container);
    const Vec2 pixelsPerUnit = container->screenRect().size() / container->size();
    const Vec2 middle = RectTransform::of(arrow->object()->findDescendant("_pointerBackground"))->screenRect().center();
    const Ref<RectTransform> root = RectTransform::of(taunt);
    root->setAnchoredPosition(root->anchoredPosition() + (middle - bubble->screenRect().center()) / pixelsPerUnit);
    runFrames(1);
    Canvas::forceUpdateCanvases();
    ASSERT_TRUE(bubble->screenRect().contains(middle));
    saveShot("MarkersTable_ArrowOverATaunt");
    const Ref<SceneObject> hit = EventSystem::current().raycast(middle).object;
    ASSERT_TRUE(hit) << "nothing takes a tap on the arrow";
    EXPECT_TRUE(hit->isChildOf(arrow->object()) || hit == arrow->object())
        << hit->path() << " takes the tap on " << arrow->object()->name() << "'s arrow";
}

} // namespace
} // namespace tw
