// The walk over real states: the real client against the stand-in, started in each state that players really reach
// (see RealStates.h). From the map it opens every entry of the navigation bar, every button of the map and of the top
// bar, taps every control of what opened, and backs out. It fails on an exception in the log, an input block that
// outlasts its request, a window that stays empty or spinning, the placeholder message, a raw text key, a label out
// of its box, an image with no picture, a control laid over another, and a tap on a control that changes nothing that a
// player could see or the server could hear; a crash ends the test as a crash. The checks of what shows are the gallery
// walk's.
#include "base/Json.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/CurrencyItem.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "game/gui/core/IGUIView.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/navigation/NavigationEntries.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/map/labels/PlainLabels.h"
#include "game/map/region/RegionPresenter.h"
#include "journeys/MapMarkers.h"
#include "journeys/RealStates.h"
#include "support/engine/TapPoint.h"
#include "support/game/InterfaceChecks.h"

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

namespace tw {
namespace {

using namespace InterfaceChecks;

/// Long enough for a request to be answered and a window to begin showing.
constexpr float kTapSeconds = 0.6f;
/// The stand-in answers at once: a block that lasts longer than the slowest fade or cutscene has lost its request.
constexpr float kLongestBlockSeconds = 15;
/// A window that still shows a spinner so long after it opened waits for something that will not come.
constexpr float kLoadingSeconds = 4;
constexpr int kBackPresses = 5;
/// Longer than a toast takes to slide away.
constexpr float kPassingSeconds = 1;
constexpr char kRegionScreen[] = "sc_region_";
constexpr char kBoosterScreen[] = "BoosterScreen";
/// Of each window, the first so many distinct controls; a list's rows repeat the same few.
constexpr int kMostTapsPerWindow = 24;
constexpr char kWorldMap[] = "GlobalMapScreen";
/// Long enough for the markers of a map just entered, or of a screen that changed its shape, to have faded in or out.
constexpr float kMarkersSettleSeconds = 1;

/// The shapes that a map is looked at in: a tablet's, a desktop window's, and a wide phone's, where the places' markers
/// meet the screen's buttons.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};
constexpr float kPanSeconds = 0.6f;
constexpr ScreenShape kScreenShapes[] = {{"tablet", 1024, 768}, {"desktop", 1280, 720}, {"phone", 1560, 720}};

/// Buttons that the walk leaves alone: the ways out, which it takes itself, and those that leave the game or restart it
/// (the settings' apply button does, for a change of language), which would end the walk.
constexpr const char* kLeftAlone[] = {
    "_closeButton",   "backButton",  "_backButton", "_logoutButton",
    "_signOutButton", "_quitButton", "language_",   "SettingsWindow/Frame/Content/ButtonRow/_applyButton"};

/// A control whose tap is meant to change nothing that shows, and the reason.
struct QuietControl {
    const char* path;
    const char* why;
};
/// Every other control that the walk reaches answers its tap, if only with a shake or a tooltip that says why it will
/// not do more.
constexpr std::array<QuietControl, 2> kQuietControls{{
    {"GearWindow/Frame/Content/_inventory/_grid/GearItem",
     "the first item of the inventory is chosen as the window opens, and choosing it again shows it again"},
    {"BattlePrepareWindow/Frame/Content/Enemies/_enemiesList/HeroPortrait_",
     "a foe's card answers a double tap alone, which opens the foe's hero screen; a single tap is not a choice there"},
}};

/// Long enough for a tap's own shake or pop to have begun.
constexpr float kResponseSeconds = 0.1f;

/// What a player sees and what the server hears, in a form that two moments compare by: every shown picture and text
/// with its colour and place (the digits of a text aside, as countdowns run by themselves), the pictures that move by
/// a tween, the windows, the screen, the field that takes the keyboard, and the count of requests.
struct Look {
    std::vector<std::size_t> graphics;
    std::set<const SceneObject*> moving;
    std::string views;
    std::size_t requests = 0;
};

std::size_t mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t quantised(float value, float step) {
    return static_cast<std::size_t>(static_cast<long long>(std::lround(value / step)));
}

std::string withoutDigits(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }, '#');
    return text;
}

std::size_t lookOf(const Graphic& graphic) {
    std::size_t seed = std::hash<const void*>()(graphic.object().get());
    const Vec3 place = RectTransform::of(graphic.object())->position();
    for (const float coordinate : {place.x, place.y}) {
        seed = mix(seed, quantised(coordinate, 4));
    }
    const Color colour = graphic.color();
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
        seed = mix(seed, quantised(channel, 1.0f / 32));
    }
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        seed = mix(seed, std::hash<std::string>()(withoutDigits(text->shownText())));
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        seed = mix(seed, std::hash<const void*>()(image->sprite().get()));
    }
    return seed;
}

/// The active button at that path.
Ref<SceneObject> withPath(const std::string& path) {
    const Ref<Button> found = SceneObject::findAllOfType<Button>().find(
        [&](const Ref<Button>& button) { return button->object()->path() == path; });
    return found ? found->object() : nullptr;
}

/// A hero card darkened in a list of heroes to choose from: the hero fits no place that is still open, and the window
/// leaves the choice as it stands. The card said so before the tap; one that is not darkened must still answer.
bool refusedCard(const std::string& path) {
    const Ref<SceneObject> control = withPath(path);
    const Ref<HeroPortrait> card = control ? control->getComponent<HeroPortrait>() : nullptr;
    return card && card->darkened() && text::contains(path, "HeroTaskPrepareWindow/");
}

bool quiet(const std::string& path) {
    return refusedCard(path) ||
           std::any_of(kQuietControls.begin(), kQuietControls.end(),
                       [&](const QuietControl& control) { return text::contains(path, control.path); });
}

/// What the walk opens from the map, and how.
struct Opener {
    std::string name;
    std::function<void()> open;
    /// How many taps from the map it takes: the map's and the navigation bar's own entries are the first.
    int depth = 1;
};

/// Taps that the deeper walk leaves alone, though they are reached only there: those that change the state that every
/// later entry is walked in (leaving the clan from the profile's warning, starting a battle).
struct StateChange {
    const char* opener;
    const char* control;
};
constexpr StateChange kStateChanges[] = {
    {"_leaveButton", "SimpleWarningWindow/Frame/Content/Buttons/okButton"},
    // A battle, fought or left to the auto-battle, has journeys of its own; the walk would have to see it through.
    {"", "_startButtons/"},
};

bool leavesTheState(const std::string& opener, const std::string& path) {
    return std::any_of(std::begin(kStateChanges), std::end(kStateChanges), [&](const StateChange& change) {
        return text::contains(opener, change.opener) && text::contains(path, change.control);
    });
}

/// The way to a deeper window is gone: a tap on the way there changed the state (took the player to another region).
struct NotReached : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool leftAlone(const std::string& path) {
    return std::any_of(std::begin(kLeftAlone), std::end(kLeftAlone),
                       [&](const char* part) { return text::contains(path, part); });
}

bool isSpinner(const SceneObject& object) {
    std::string name = object.name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return text::contains(name, "loading") || text::contains(name, "waiting");
}

class Walk : public Journey, public testing::WithParamInterface<std::string> {
protected:
    bool blocked() const { return service<IGameEffects>()->inputBlocked(); }

    Look look() {
        Look seen;
        for (const Ref<Graphic>& graphic : SceneObject::findAllOfType<Graphic>()) {
            if (graphic->isActiveAndEnabled()) {
                seen.graphics.push_back(lookOf(*graphic));
                if (Tweens::isRunning(graphic->object())) {
                    seen.moving.insert(graphic->object().get());
                }
            }
        }
        std::sort(seen.graphics.begin(), seen.graphics.end());
        for (const Ref<IGUIDialog>& window : gui()->openWindows()) {
            seen.views += window->name() + ";";
        }
        seen.views += screenName();
        if (Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy()) {
            seen.views += ";tooltip";
        }
        // A field that takes the keyboard: a phone shows its keyboard then.
        for (const Ref<InputField>& field : SceneObject::findAllOfType<InputField>()) {
            if (field->isFocused()) {
                seen.views += ";typing into " + field->object()->name();
            }
        }
        seen.requests = standin().requests().size();
        return seen;
    }

    /// Whether anything began to move, or stands otherwise than before.
    static bool changed(const Look& before, const Look& soon, const Look& after) {
        const bool startedMoving = std::any_of(soon.moving.begin(), soon.moving.end(),
                                               [&](const SceneObject* object) { return !before.moving.count(object); });
        return startedMoving || before.graphics != after.graphics || before.views != after.views ||
               before.requests != after.requests;
    }

    /// Taps there and waits; a tap that changes nothing fails the walk, unless its control is meant to be quiet.
    void tapAndExpectAChange(Vec2 point, const std::string& path, const std::string& step) {
        const Look before = look();
        tapAt(point);
        runSeconds(kResponseSeconds);
        const Look soon = look();
        runSeconds(kTapSeconds - kResponseSeconds);
        if (!changed(before, soon, look()) && !quiet(path)) {
            ADD_FAILURE() << step << ": the tap changes nothing that shows";
        }
    }

    /// A region's map, which may be another than the one the walk began on: the rivals' sites lie on their own.
    bool atTheMap() {
        return topWindowName().empty() && text::startsWith(screenName(), kRegionScreen) && !blocked() && !selectedTab();
    }

    /// The navigation bar's tab whose rows stand open: a locked row shows why and leaves them so.
    Ref<SceneObject> selectedTab() {
        const Ref<SceneObject> bar = SceneObject::findActive("TransitionPanel");
        const Ref<SceneObject> tabs = bar ? bar->findDescendant("Bar") : nullptr;
        if (!tabs) {
            return nullptr;
        }
        for (const Ref<SceneObject>& tab : tabs->children()) {
            if (tab->activeSelf() && text::endsWith(tab->name(), "_Selected")) {
                return tab;
            }
        }
        return nullptr;
    }

    /// Presses back, or the button of a message box, which the back key leaves open, until the map shows alone.
    bool backToTheMap() {
        for (int press = 0; press < kBackPresses * 4 && !atTheMap(); ++press) {
            if (topWindowName() == "MessageBoxWindow" && canTap("MessageBoxWindow/okButton")) {
                tap("MessageBoxWindow/okButton");
            } else if (const Ref<SceneObject> tab = topWindowName().empty() ? selectedTab() : nullptr) {
                tap(tab);
            } else if (screenName() == kBoosterScreen) {
                // A chest that a purchase brought opens there, and ends at its last card.
                if (canTap("BoosterScreen/_continueButton")) {
                    tap("BoosterScreen/_continueButton");
                }
            } else {
                pressBack();
            }
            runSeconds(kTapSeconds);
            if (!settle("backing out")) {
                return false;
            }
        }
        return atTheMap();
    }

    /// Waits for the interface after a step, and reports what a player would see go wrong. False when the walk cannot
    /// go on: input stays blocked.
    bool settle(const std::string& step) {
        SCOPED_TRACE(step);
        const bool freed = runUntil([this] { return !blocked(); }, kLongestBlockSeconds);
        for (const std::string& error : takeErrors()) {
            ADD_FAILURE() << step << ": " << error;
        }
        if (!freed) {
            ADD_FAILURE() << step << ": the input stays blocked";
            return false;
        }
        waitForInterface();
        if (showsText(kPlaceholder)) {
            ADD_FAILURE() << step << " says \"" << kPlaceholder << "\"";
        }
        for (const std::string& fault : lastingFaults()) {
            if (_faultsSeen.insert(fault).second) {
                ADD_FAILURE() << step << ": " << fault;
            }
        }
        return true;
    }

    /// Besides what the gallery's walk looks for, a white box where a picture belongs and a control over another.
    List<std::string> faultsNow() {
        List<std::string> faults = faultsShown(*this);
        for (const std::string& fault : imagesWithoutAPicture()) {
            faults.push_back("an image has no picture: " + fault);
        }
        for (const std::string& fault : controlsOverOthers()) {
            faults.push_back("a control covers another: " + fault);
        }
        return faults;
    }

    /// Faults that are still there a moment later: a toast that slides off the screen is cut by its edge on the way.
    std::vector<std::string> lastingFaults() {
        const auto seen = faultsNow();
        if (seen.empty()) {
            return {};
        }
        runSeconds(kPassingSeconds);
        const auto still = faultsNow();
        std::vector<std::string> lasting;
        for (const std::string& fault : seen) {
            if (std::find(still.begin(), still.end(), fault) != still.end()) {
                lasting.push_back(fault);
            }
        }
        return lasting;
    }

    /// The window on top, or else the screen, once it differs from the map's.
    Ref<SceneObject> shownView() {
        if (const Ref<IGUIDialog> window = gui()->currentWindow()) {
            return window->viewObject();
        }
        const Ref<IGUIScreen> screen = gui()->currentScreen();
        return screen && !text::startsWith(screen->name(), kRegionScreen) ? screen->viewObject() : nullptr;
    }

    std::string viewName() {
        const Ref<IGUIDialog> window = gui()->currentWindow();
        return window ? window->name() : screenName();
    }

    /// A window that has nothing to show but its title and a way out, or that keeps spinning.
    void checkFilled(const std::string& step, const Ref<SceneObject>& view) {
        runUntil([&] { return !view || !spinning(view); }, kLoadingSeconds);
        if (!view) {
            return;
        }
        if (spinning(view)) {
            ADD_FAILURE() << step << ": " << view->name() << " keeps spinning";
        }
        const int labels = view->getComponentsInChildren<Text>().countIf([](const Ref<Text>& label) {
            return label->object()->activeInHierarchy() && !text::trim(label->shownText()).empty();
        });
        if (labels < 2 && controlsOf(view).empty()) {
            ADD_FAILURE() << step << ": " << view->name() << " opens empty";
        }
    }

    static bool spinning(const Ref<SceneObject>& view) {
        return view->getComponentsInChildren<Image>().any([](const Ref<Image>& image) {
            return image->object()->activeInHierarchy() && isSpinner(*image->object());
        });
    }

    /// The paths of the view's controls that a player can tap now, one of each name: the rows of a list share theirs.
    static List<std::string> controlsOf(const Ref<SceneObject>& view) {
        List<std::string> paths;
        std::set<std::string> kinds;
        for (const Ref<Button>& button : view->getComponentsInChildren<Button>()) {
            const std::string path = button->object()->path();
            if (paths.count() < kMostTapsPerWindow && button->isActiveAndEnabled() && button->isInteractable() &&
                !isChosenTab(path) && !leftAlone(path) && tapPoint(button->object()) &&
                kinds.insert(button->object()->name()).second) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    /// Goes back until the view shows again, or opens it anew.
    bool backTo(const Opener& opener, const std::string& view) {
        for (int press = 0; press < kBackPresses && viewName() != view; ++press) {
            if (atTheMap()) {
                break;
            }
            pressBack();
            runSeconds(kTapSeconds);
            if (!settle(opener.name + ": backing out")) {
                return false;
            }
        }
        if (viewName() == view) {
            return true;
        }
        if (!backToTheMap()) {
            return false;
        }
        try {
            opener.open();
        } catch (const std::exception&) {
            return false;
        }
        runSeconds(kTapSeconds);
        return settle(opener.name + " again") && viewName() == view;
    }

    /// Opens, taps what opened, and backs out to the map. False when the walk cannot go on.
    bool walk(const Opener& opener) {
        if (!backToTheMap()) {
            ADD_FAILURE() << "before " << opener.name << ": the map does not come back";
            return false;
        }
        try {
            opener.open();
        } catch (const NotReached& gone) {
            std::cout << "[ not reached ] " << GetParam() << ": " << gone.what() << "\n";
            return backToTheMap();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << opener.name << ": " << failure.what();
            return false;
        }
        runSeconds(kTapSeconds);
        if (!settle(opener.name)) {
            return false;
        }
        const Ref<SceneObject> view = shownView();
        if (!view) {
            std::cout << "[ no window ] " << GetParam() << ": " << opener.name << " (" << screenName() << ")\n";
            return true;
        }
        const std::string name = viewName();
        std::cout << "[ opened ] " << GetParam() << ": " << opener.name << " -> " << name << "\n";
        checkFilled(opener.name, view);
        saveShot("Walk_" + GetParam() + "_" + name);
        for (const std::string& path : controlsOf(view)) {
            if (leavesTheState(opener.name, path)) {
                continue;
            }
            if (!backTo(opener, name)) {
                std::cout << "[ not reached ] " << GetParam() << ": " << name << " does not open again for " << path
                          << "\n";
                break;
            }
            const Ref<SceneObject> control = withPath(path);
            const std::optional<Vec2> point = control ? tapPoint(control) : std::nullopt;
            if (!point) {
                continue; // an earlier tap hid it
            }
            ++_taps;
            const std::string step = opener.name + " > " + path;
            tapAndExpectAChange(*point, path, step);
            if (!settle(step)) {
                return false;
            }
            if (viewName() != name && shownView()) {
                checkFilled(step, shownView());
                goDeeperLater(opener, name, path);
            }
        }
        return backToTheMap();
    }

    /// A window that a tap in another opened is walked in its turn, once, when the walk goes that deep.
    void goDeeperLater(const Opener& opener, const std::string& from, const std::string& path) {
        // One window can come from several others, each with its own content (a warning says what it warns of).
        if (opener.depth >= _depth || !_viewsWalked.insert(from + " > " + viewName()).second) {
            return;
        }
        _deeper.push_back({opener.name + " > " + path,
                           [this, opener, path] {
                               opener.open();
                               runSeconds(kTapSeconds);
                               waitForInterface();
                               std::optional<Vec2> point;
                               for (float waited = 0; !point && waited <= kLoadingSeconds; waited += kResponseSeconds) {
                                   const Ref<SceneObject> control = withPath(path);
                                   point = control ? tapPoint(control) : std::nullopt;
                                   if (!point) {
                                       runSeconds(kResponseSeconds);
                                   }
                               }
                               if (!point) {
                                   throw NotReached(path + " is out of reach on the way back");
                               }
                               tapAndExpectAChange(*point, path, path);
                           },
                           opener.depth + 1});
    }

    /// From the real state of the test's parameter, back on the map: the map's own buttons first, as some entries of
    /// the bar lead to another region, then the bar's.
    void walkFromTheMap(const std::string& depth) {
        startIn(*this, realState(GetParam()));
        ASSERT_TRUE(settle("the start"));
        ASSERT_TRUE(backToTheMap()) << "windows that open on their own close";
        saveShot("Walk_" + GetParam() + "_map");
        List<Opener> openers = mapOpeners();
        openers.append(navigationOpeners());
        walkAll(openers);
        std::cout << "[ walked ] " << GetParam() << ": " << openers.count() << " entries, " << depth << ", " << _taps
                  << " taps\n";
    }

    void walkAll(List<Opener> openers) {
        while (!openers.empty()) {
            for (const Opener& opener : openers) {
                if (!walk(opener)) {
                    FAIL() << "The walk stops after " << opener.name << ", on '" << viewName() << "'";
                }
            }
            openers = std::move(_deeper);
            _deeper = {};
        }
    }

    /// Every row of every tab of the navigation bar that the player has now, and the bar's own targets.
    List<Opener> navigationOpeners() {
        List<Opener> openers;
        for (const NavigationEntry& entry : navigationEntries()) {
            const std::string tab = "TransitionPanel/" + entry.name;
            if (entry.rows.empty()) {
                openers.push_back({entry.name, [this, tab] { tap(tab); }});
                continue;
            }
            for (const NavigationEntry& row : entry.rows) {
                if (row.isShown && !row.isShown()) {
                    continue;
                }
                const std::string rowPath = "_subPanel/" + row.name;
                openers.push_back({entry.name + "/" + row.name, [this, tab, rowPath] {
                                       tap(tab);
                                       runSeconds(kTapSeconds);
                                       waitForInterface();
                                       // A locked tab shows why instead of its rows.
                                       if (canTap(rowPath)) {
                                           tapAndExpectAChange(pointOn(rowPath), rowPath, rowPath);
                                       }
                                   }});
            }
        }
        return openers;
    }

    /// The buttons beside the map and in the top bar.
    List<Opener> mapOpeners() {
        List<Opener> openers;
        for (const Ref<Button>& button : SceneObject::findAllOfType<Button>()) {
            const std::string path = button->object()->path();
            if (!button->isActiveAndEnabled() || !button->isInteractable() || !tapPoint(button->object()) ||
                text::contains(path, "TransitionPanel/") || text::contains(path, "SceneObjectLabels/") ||
                text::contains(path, "RewardBlender/") || leftAlone(path)) {
                continue;
            }
            if (openers.any([&](const Opener& opener) { return opener.name == path; })) {
                continue;
            }
            openers.push_back({path, [this, path] {
                                   const Ref<SceneObject> object = withPath(path);
                                   const std::optional<Vec2> point = object ? tapPoint(object) : std::nullopt;
                                   if (point) {
                                       tapAndExpectAChange(*point, path, path);
                                   } else {
                                       std::cout << "[ out of reach ] " << GetParam() << ": " << path << "\n";
                                   }
                               }});
        }
        return openers;
    }

    /// Every map the player can reach from the world map, and the world map, in each shape: a marker that lies on
    /// another's, or under a control, fails the walk while it stays there.
    void lookAtTheMarkersOfEveryMap(const std::string& locale) {
        ASSERT_TRUE(backToTheMap());
        tap("StatsPanel/backButton");
        waitUntil([&] { return screenName() == kWorldMap && !blocked(); });
        waitForInterface();
        List<std::string> regions;
        for (const Ref<Labels::Region>& region : SceneObject::findAllOfType<Labels::Region>()) {
            regions.push_back(region->object()->name());
        }
        ASSERT_FALSE(regions.empty()) << "the world map shows no region";
        lookAtTheMarkers(locale + " world map");
        for (const std::string& region : regions) {
            if (screenName() != kWorldMap) {
                tap("StatsPanel/backButton");
                waitUntil([&] { return screenName() == kWorldMap && !blocked(); });
                waitForInterface();
            }
            // As a tap on its marker does, also where the marker is out of sight at this shape.
            SceneObjects::RegionPresenter::instance()->interact(region);
            waitUntil([&] { return text::startsWith(topWindowName(), "RegionInfoWindow"); });
            waitForInterface();
            tap(topWindowName() + "/_enterRegionButton");
            waitUntil([&] { return screenName() == "sc_" + region && !blocked(); });
            waitForInterface();
            lookAtTheMarkers(locale + " " + region);
        }
    }

    /// In each shape as the map opens, with the real state's own markers, ships and taunts; and in the first shape
    /// with the top bar's tooltip over them, and after the clan's menu has come and gone over them. Every other view of
    /// every map, at every shape and in every language, is a function of the camera alone, which the table of the
    /// markers' placement looks at without a game.
    void lookAtTheMarkers(const std::string& map) {
        for (const ScreenShape& shape : kScreenShapes) {
            if (_onlyAsItOpens && &shape != &kScreenShapes[0]) {
                break;
            }
            resizeScreen(shape.width, shape.height);
            runSeconds(kMarkersSettleSeconds);
            lookAtTheMarkersNow(map + ", " + shape.name + ", as it opens");
            saveShot(shotName("Map_" + GetParam() + "_" + map + "_" + shape.name));
            if (&shape == &kScreenShapes[0] && !_onlyAsItOpens) {
                lookAtTheMarkersUnderATooltip(map + ", " + shape.name);
                openAndCloseTheClanMenu();
                lookAtTheMarkersNow(map + ", " + shape.name + ", after the clan's menu");
            }
        }
        resizeScreen(kScreenShapes[0].width, kScreenShapes[0].height);
    }

    /// What the top bar's tooltip opens from: the free gift's icon, by the screen's right edge, or else the last of
    /// the currencies.
    static Ref<SceneObject> tooltipSource() {
        for (const Ref<FreeBoosterIcon>& gift : SceneObject::findAllOfType<FreeBoosterIcon>()) {
            if (gift->object()->activeInHierarchy()) {
                return gift->object();
            }
        }
        const List<Ref<CurrencyItem>> currencies = SceneObject::findAllOfType<CurrencyItem>().filter(
            [](const Ref<CurrencyItem>& item) { return item->object()->activeInHierarchy(); });
        return currencies.empty() ? nullptr : currencies.back()->object();
    }

    /// The tooltip of the gold, as the top bar opens one beside what was tapped; its box once it shows.
    std::optional<Rect> openATooltip(const Ref<SceneObject>& source) {
        Tooltip::show({Tooltip::Type::reward_stat, "gold", source}, source);
        runFrames(2);
        const Ref<Tooltip> tooltip = Tooltip::currentTooltip;
        if (!tooltip || !tooltip->object()->activeInHierarchy()) {
            return std::nullopt;
        }
        return tooltip->rectTransform()->screenRect();
    }

    void closeTheTooltip() {
        if (const Ref<Tooltip> tooltip = Tooltip::currentTooltip) {
            tooltip->close();
        }
        runFrames(2);
    }

    /// Where each place's marker stands, by what shows of it.
    static std::map<std::string, List<Rect>> placesAsTheyStand() {
        std::map<std::string, List<Rect>> places;
        for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
            if (marker->object()->activeInHierarchy() && !marker->moves() && !marker->givesWay()) {
                places[marker->object()->name()] = marker->shownPictures();
            }
        }
        return places;
    }

    /// The top bar's tooltip opened over the place's marker that stands nearest to where it opens: it covers the
    /// markers under it, and none steps aside for it, to jump back as it closes.
    void lookAtTheMarkersUnderATooltip(const std::string& view) {
        constexpr float kStillPixels = 1.5f;
        const Ref<SceneObject> source = tooltipSource();
        if (!source) {
            return;
        }
        const std::optional<Rect> where = openATooltip(source);
        closeTheTooltip();
        ASSERT_TRUE(where) << view << ": the top bar's tooltip does not open";
        bringTheNearestPlaceTo(where->center());
        runSeconds(kMarkersSettleSeconds);
        const auto before = placesAsTheyStand();
        ASSERT_TRUE(openATooltip(source));
        runSeconds(kMarkersSettleSeconds);
        const auto under = placesAsTheyStand();
        saveShot(shotName("Tooltip_" + GetParam() + "_" + view));
        closeTheTooltip();
        for (const auto& [place, boxes] : before) {
            const auto now = under.find(place);
            if (now == under.end() || now->second.size() != boxes.size()) {
                ADD_FAILURE() << view << ": " << place << "'s marker hides or changes under the top bar's tooltip";
                continue;
            }
            for (std::size_t box = 0; box < boxes.size(); ++box) {
                const float moved = (now->second[box].center() - boxes[box].center()).length();
                EXPECT_LE(moved, kStillPixels)
                    << view << ": " << place << "'s marker moves " << moved << " pixels under the top bar's tooltip";
            }
        }
        runSeconds(kMarkersSettleSeconds);
    }

    /// The map dragged so that the island of the place's marker that stands nearest to `point` comes there.
    void bringTheNearestPlaceTo(Vec2 point) {
        Ref<Labels::Label> nearest;
        float nearestAway = 0;
        for (const auto& [marker, island] : MapMarkers::islandsOnScreen()) {
            if (const float away = (island - point).length(); !nearest || away < nearestAway) {
                nearest = marker;
                nearestAway = away;
            }
        }
        if (!nearest) {
            return;
        }
        const Vec2 middle = Screen::size() / 2;
        dragBetween(middle, middle + point - MapMarkers::islandOf(*nearest), kPanSeconds);
    }

    /// The navigation bar's clan tab opened, the first window of its rows opened and closed, and the tab closed: as a
    /// player looks in on the clan and comes back, and the map's controls come and go over the markers.
    void openAndCloseTheClanMenu() {
        const std::string screen = screenName();
        if (!canTap("TransitionPanel/clan")) {
            return;
        }
        press("TransitionPanel/clan");
        runSeconds(kTapSeconds);
        if (const Ref<SceneObject> rows = SceneObject::findActive("_subPanel")) {
            if (const Ref<Button> row = rows->getComponentsInChildren<Button>().find(
                    [](const Ref<Button>& button) { return button->object()->activeInHierarchy(); })) {
                tap(row->object());
                runSeconds(kTapSeconds);
                waitForInterface();
            }
        }
        for (int press = 0; press < kBackPresses && (!topWindowName().empty() || screenName() != screen); ++press) {
            pressBack();
            runSeconds(kTapSeconds);
            waitForInterface();
        }
        if (const Ref<SceneObject> tab = selectedTab()) {
            tap(tab);
        }
        waitUntil([&] { return screenName() == screen && topWindowName().empty() && !blocked(); });
        runSeconds(kMarkersSettleSeconds);
    }

    static std::string shotName(const std::string& view) {
        return text::replace(text::replace(view, ", ", "_"), " ", "_");
    }

    /// The places' markers that hide, or whose name plates do, each with what of it hides.
    static std::set<std::string> placesGivingWay() {
        std::set<std::string> hidden;
        for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
            if (marker->object()->activeInHierarchy() && !marker->moves() &&
                (marker->givesWay() || marker->plateGivesWay())) {
                hidden.insert(marker->object()->name() + (marker->givesWay() ? "'s marker" : "'s name plate"));
            }
        }
        return hidden;
    }

    /// A marker that lies on another or under a control, and still does a moment later: a rival's ship sails on. A
    /// place's marker or name that hides and shows again while the map stands still flickers.
    void lookAtTheMarkersNow(const std::string& view) {
        constexpr int kStillFrames = 20;
        const std::set<std::string> hidden = placesGivingWay();
        // Frame by frame: one that hides in every other frame is back as it was after any even number of them.
        for (int frame = 1; frame <= kStillFrames; ++frame) {
            runFrames();
            if (const std::set<std::string> now = placesGivingWay(); now != hidden) {
                ADD_FAILURE() << view << ": a place's marker hides or shows as the map stands still, " << frame
                              << " frames on: " << testing::PrintToString(hidden) << " then "
                              << testing::PrintToString(now);
                break;
            }
        }
        const auto faults = [] {
            std::set<std::string> seen;
            for (const std::string& fault : MapMarkers::markersOverOthers()) {
                seen.insert(fault.substr(0, fault.find(" at ")));
            }
            return seen;
        };
        const std::set<std::string> first = faults();
        if (first.empty()) {
            return;
        }
        runSeconds(kPassingSeconds);
        bool saved = false;
        for (const std::string& fault : faults()) {
            if (first.count(fault)) {
                ADD_FAILURE() << view << ": " << fault;
                if (!std::exchange(saved, true)) {
                    saveShot(shotName("Markers_" + GetParam() + "_" + view));
                }
            }
        }
    }

    std::set<std::string> _faultsSeen;
    /// Whether the markers are looked at only as each map opens, in the first shape.
    bool _onlyAsItOpens = false;
    int _taps = 0;
    int _depth = 1;
    std::set<std::string> _viewsWalked;
    List<Opener> _deeper;
};

TEST_P(Walk, OpensEveryEntryAndTapsWhatOpens) {
    walkFromTheMap("one window deep");
}

/// Players go on from what the first tap opens: each window that a tap inside another opens is walked as well.
TEST_P(Walk, GoesOnIntoTheWindowsThatOpenFromOthers) {
    _depth = 2;
    walkFromTheMap("two windows deep");
}

/// Every map of the state, in each shape, in the state's own language.
TEST_P(Walk, ShowsTheMarkersOfEveryMapApart) {
    startIn(*this, realState(GetParam()));
    ASSERT_TRUE(settle("the start"));
    lookAtTheMarkersOfEveryMap(service<ILocalization>()->currentLocale());
}

INSTANTIATE_TEST_SUITE_P(From, Walk, testing::ValuesIn(realStateNames()),
                         [](const auto& state) { return state.param; });

/// A look at every map in each finished language as it opens, with the names that the newcomer's first places and the
/// veteran's show, which carry the hard mode's mark and their counts. The parameter is a state and a locale, apart by a
/// space.
class MarkersInEachLanguage : public Walk {};

TEST_P(MarkersInEachLanguage, ShowsTheMarkersOfEveryMapApart) {
    _onlyAsItOpens = true;
    const List<std::string> stateAndLocale = text::split(GetParam(), ' ');
    startIn(*this, realState(stateAndLocale[0]), stateAndLocale[1]);
    ASSERT_TRUE(settle("the start"));
    ASSERT_EQ(service<ILocalization>()->currentLocale(), stateAndLocale[1]);
    lookAtTheMarkersOfEveryMap(stateAndLocale[1]);
}

List<std::string> statesInEachLanguage() {
    std::stringstream listed;
    listed << std::ifstream(Device::programFolder() + "/../generated/packaged/finished_locales.json").rdbuf();
    List<std::string> locales;
    if (!listed.str().empty()) {
        for (const Json& locale : Json::parse(listed.str()).items()) {
            locales.push_back(locale.asString());
        }
    }
    if (locales.empty()) {
        locales.push_back("en_US"); // not built yet: the build lists the tests again once it is
    }
    List<std::string> states;
    for (const char* state : {"Newcomer", "Veteran"}) {
        for (const std::string& locale : locales) {
            states.push_back(std::string(state) + " " + locale);
        }
    }
    return states;
}

INSTANTIATE_TEST_SUITE_P(In, MarkersInEachLanguage, testing::ValuesIn(statesInEachLanguage()),
                         [](const auto& state) { return text::replace(state.param, " ", "_"); });

} // namespace
} // namespace tw
