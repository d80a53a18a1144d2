// The rivals' taunts on the map, as the map gives way to another screen.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Format.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/map/RegionScreen.h"
#include "game/map/labels/Label.h"
#include "journeys/MapMarkers.h"
#include "standin/Options.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Json;

constexpr int kFramesOfAChange = 600;

class TauntJourney : public Journey {
protected:
    TauntJourney() { useProfile("veteran"); }

    /// The game's settings with the rivals' ships taunting only after so many seconds, so that no bubble comes up
    /// before the test asks for one, and each bubble showing so long.
    void delayShipTaunts(int seconds, std::optional<int> showSeconds = std::nullopt) {
        for (const std::filesystem::path& root : standin::defaultContentRoots()) {
            std::ifstream file(root / "data/settings.json");
            if (!file) {
                continue;
            }
            std::stringstream text;
            text << file.rdbuf();
            Json settings = Json::parse(text.str());
            settings["custom_messages"]["delay"]["pvpship"] = {seconds, seconds};
            if (showSeconds) {
                settings["custom_messages"]["show_time"] = *showSeconds;
            }
            standin().setDataFile("settings.json", settings.dump());
            return;
        }
        FAIL() << "no settings.json among the content folders";
    }

    /// The map closed for the next screen, and not yet gone with its labels.
    static bool mapClosing() {
        const Ref<RegionScreen> map = SceneObject::findOfType<RegionScreen>(true);
        return map && !map->object()->activeSelf();
    }

    static List<Ref<TauntBubble>> shownBubbles() {
        return SceneObject::findAllOfType<TauntBubble>().filter(
            [](const Ref<TauntBubble>& bubble) { return bubble->object()->activeInHierarchy(); });
    }
};

// The chest screen takes the map's place: the map closes, and its labels go with it a frame later. A rival's taunt
// asked for in that frame has no canvas to stand on; it waits, unplaced, and goes with its label, and the rivals taunt
// again once the map is back.
TEST_F(TauntJourney, ATauntDueAsTheChestScreenReplacesTheMapWaitsForTheMap) {
    delayShipTaunts(1000);
    start();
    standin().push("flags_update", {{"flags", {{"holidays", 1}}}});
    runSeconds(3);
    ASSERT_FALSE(SceneObject::findAllOfType<TauntMessenger>().empty()) << "the rivals' ships are on the map";
    EXPECT_TRUE(shownBubbles().empty());

    press("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    waitForInterface();
    service<IGameSettingsServer>()->settings()->custom_messages->delay = {{"pvpship", {0}}};
    tap("chest_regatta/buyButton_affordable");
    int frames = 0;
    while (!mapClosing() && frames++ < kFramesOfAChange) {
        runFrames(1);
    }
    ASSERT_TRUE(mapClosing()) << "the chest screen never took the map's place";
    // The model's wait for the ships' taunts ends just then.
    service<ITauntMessageModel>()->onMessagesUpdated(MessageSource::PvPShip);
    waitUntil([&] { return screenName() == "BoosterScreen"; }, 60);

    for (int taps = 0; taps < 20 && screenName() == "BoosterScreen"; ++taps) {
        if (canTap("BoosterScreen/_continueButton")) {
            tap("BoosterScreen/_continueButton");
        } else if (canTap("BoosterScreen/_closeButton")) {
            tap("BoosterScreen/_closeButton");
        }
        runSeconds(1.5f);
    }
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; }, 60);
    pressBack();
    waitUntil([&] { return screenName() == "sc_region_1" && topWindowName().empty(); });
    waitUntil([&] { return !shownBubbles().empty(); });
}

/// How far a bubble's tail stands from its captain's portrait, in the interface's units: the gap the bubble opens at.
constexpr float kTailGapUnits = 30;

/// One line for each bubble over the map that stands further from its captain than its tail's gap: its tail points at
/// whatever stands between.
List<std::string> tailsAwayFromTheirCaptains() {
    List<std::string> faults;
    for (const Ref<TauntBubble>& bubble : SceneObject::findAllOfType<TauntBubble>()) {
        if (!bubble->object()->activeInHierarchy() || !bubble->boxBesideItsCaptain() ||
            CanvasGroup::alphaOf(*bubble->object()) < MapMarkers::kSolid) {
            continue;
        }
        const Ref<RectTransform> rect = bubble->rectTransform();
        const Rect box = rect->screenRect();
        const Rect captain = RectTransform::of(bubble->object()->parent())->screenRect();
        const float pixelsPerUnit = box.height / (rect->rect().height * std::abs(rect->localScale().y));
        const Vec2 away = Vec2::max(Vec2::max(captain.min() - box.max(), box.min() - captain.max()), Vec2());
        if (away.length() > kTailGapUnits * pixelsPerUnit + 2) {
            faults.push_back(format("{0}'s bubble stands {1} pixels from its captain",
                                    bubble->object()->parent()->path(), int(away.length())));
        }
    }
    return faults;
}

// The rivals taunt over a map full of markers, in each shape of the screen: a bubble that would lie on a place's marker
// hides until its captain has sailed clear, and each bubble's tail points at its captain.
TEST_F(TauntJourney, ARivalsTauntShowsOnlyClearOfThePlacesMarkersWithItsTailAtItsCaptain) {
    delayShipTaunts(1);
    start();
    for (const Vec2 shape : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1560, 720)}) {
        SCOPED_TRACE(format("{0}x{1}", int(shape.x), int(shape.y)));
        resizeScreen(int(shape.x), int(shape.y));
        // A bubble whose captain sails over a place hides with it: as they sail on, one shows.
        waitUntil(
            [&] {
                return shownBubbles().any(
                    [](const Ref<TauntBubble>& bubble) { return CanvasGroup::alphaOf(*bubble->object()) >= 1; });
            },
            120);
        // Grown from nothing.
        runSeconds(0.5f);
        Canvas::forceUpdateCanvases();
        const auto markers = MapMarkers::markerPictures();
        ASSERT_FALSE(markers.empty());
        EXPECT_THAT(MapMarkers::tauntsOverPlaces(markers), testing::IsEmpty());
        EXPECT_THAT(tailsAwayFromTheirCaptains(), testing::IsEmpty());
        saveShot(format("taunts_{0}x{1}", int(shape.x), int(shape.y)));
    }
}

/// How far inside a bubble's box, in pixels, a point must lie to be on it whichever way it grows.
constexpr float kWellInsidePixels = 10;
constexpr int kMostDrags = 8;

bool wellInside(const Rect& box, Vec2 point) {
    const Vec2 inset(kWellInsidePixels, kWellInsidePixels);
    return Rect(box.min() + inset, box.size() - inset * 2).contains(point);
}

Vec2 middleOf(const Ref<SceneObject>& control) {
    return RectTransform::of(control)->screenRect().center();
}

/// Drags the map, as a player does, until the rival's bubble shows whole over one of the controls, and gives back that
/// control, if it does. A bubble opens on the other side of its captain on the other half of the screen, and hides
/// while it lies on a place's marker, so that it may take a few drags.
Ref<SceneObject> dragItsBubbleOverOneOf(Journey& journey, const Ref<TauntMessenger>& rival,
                                        const List<Ref<SceneObject>>& controls) {
    const Vec2 screen = Screen::size();
    for (int drag = 0; drag < kMostDrags; ++drag) {
        Canvas::forceUpdateCanvases();
        const Ref<TauntBubble> bubble = rival->shownBubble();
        if (!bubble) {
            return nullptr;
        }
        const Rect box = bubble->rectTransform()->screenRect();
        const Ref<SceneObject> under =
            controls.find([&](const Ref<SceneObject>& control) { return wellInside(box, middleOf(control)); });
        if (under && CanvasGroup::alphaOf(*bubble->object()) >= 1) {
            return under;
        }
        List<Ref<SceneObject>> nearestFirst = controls;
        nearestFirst.sortBy(
            [&](const Ref<SceneObject>& control) { return (middleOf(control) - box.center()).length(); });
        const Ref<SceneObject> nearest = nearestFirst.front();
        // From the open sea on the side away from where the map goes, so that the finger stays on the screen.
        const Vec2 by = middleOf(nearest) - box.center();
        const Vec2 from{screen.x * (by.x < 0 ? 0.8f : 0.3f), screen.y * (by.y < 0 ? 0.7f : 0.3f)};
        const Vec2 to = Vec2::max(Vec2(1, 1), Vec2::min(from + by, screen - Vec2(1, 1)));
        journey.dragBetween(from, to, 0.3f, 0.1f);
        // A rival that hid where it came to lie on a place shows again once clear.
        journey.runSeconds(Labels::Label::HideSeconds + Labels::Label::FadeSeconds);
    }
    return nullptr;
}

/// The active objects with a button among the children of the one at the path.
List<Ref<SceneObject>> buttonsIn(Journey& journey, std::string_view path) {
    return journey.objectAt(path)->getComponentsInChildren<Button>().map(
        [](const Ref<Button>& button) { return button->object(); });
}

// A taunt is its captain's speech, and the map's buttons cover it as they cover his marker: drawn over it, they take
// the taps where it lies under them. The top bar and the navigation bar stand on the global canvas, over the map's.
TEST_F(TauntJourney, ASideButtonOverARivalsTauntTakesTheTap) {
    // Long enough to drag the map under a bubble.
    delayShipTaunts(1, 600);
    start();
    Ref<TauntMessenger> rival;
    waitUntil(
        [&] {
            rival = SceneObject::findAllOfType<TauntMessenger>().find([](const Ref<TauntMessenger>& one) {
                return one->shownBubble() && CanvasGroup::alphaOf(*one->shownBubble()->object()) >= 1;
            });
            return bool(rival);
        },
        120);
    const Ref<SceneObject> button = dragItsBubbleOverOneOf(*this, rival, buttonsIn(*this, "SideButtonsGroup"));
    ASSERT_TRUE(button) << "the map would not take a taunt under a side button";
    saveShot("taunt_under_a_side_button");
    tapAt(middleOf(button));
    runSeconds(0.5f);
    EXPECT_NE(topWindowName(), "") << "the taunt over " << button->path() << " took the tap";
    EXPECT_TRUE(rival->shownBubble()) << "the taunt hid instead";
}

} // namespace
} // namespace tw
