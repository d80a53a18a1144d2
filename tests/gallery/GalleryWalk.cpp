// The walk: every window of the gallery opens, and each of its buttons is tapped in turn. A tap must lead somewhere: a
// window or screen, a request, or a change of what is shown. It fails for the placeholder message, for a tap that
// changes nothing, for a raw text key and for a label that leaves its box.
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "gallery/Gallery.h"
#include "game/gui/core/IGUIView.h"
#include "support/engine/TapPoint.h"

#include <gtest/gtest-spi.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace tw {
namespace {

/// Taps that lead nowhere the walk can see, and rightly so: what they answer is not there in a gallery, or the gallery
/// has already done what they do. The walk names them in its output instead of failing. An empty entry stands for
/// every entry.
struct KnownGap {
    const char* entry;
    /// A part of the button's path.
    const char* button;
    const char* why;
};

constexpr char kLoneOfferIcon[] = "the gallery shows the icon alone; in the game the offers' watcher opens its offer";

constexpr KnownGap kKnownGaps[] = {
    {"GUIDialogKit", "Template/", "the kit's sheet of sample controls, wired to nothing on purpose"},
    {"StatsPanel", "offerButton", kLoneOfferIcon},
    {"OfferIcon", "offerButton", kLoneOfferIcon},
    {"DeveloperAidsScene", "Portraits/Holder/panel/BattlePortrait-",
     "the developers' demonstration plays the battle portraits for their looks, with no battle to answer a tap"},
    {"StatsPanel", "_experienceButton",
     "the gallery opens the experience tooltip itself, so the walk's tap shows that same tooltip once more"},
    {"ClientTooOldWindow", "_openHelpShiftButton", "the support desk opens nothing that the walk can see"},
    {"BattleEndWindow", "retryButton", "a retry needs the battle that the gallery only pretends to have fought"},
    {"HeroTaskPrepareWindow", "HeroList/",
     "a hero that fits no open place of the task shows darkened, and a tap on it is turned away without a word"},
};

/// Errors that a tap in a window opened on its own rightly logs: the device's store sells nothing outside a shop
/// that fetched its products, the server refuses what the pretended state does not allow, and a change of language
/// restarts the game, which may empty the window stack before the settings window has finished closing.
constexpr const char* kExpectedErrors[] = {
    "PurchasingUnavailable",
    "not_building_owner",
    "quest_not_finished",
    "Restarting by reasone",
    "Connection closed!",
    "cleareRooms",
    "no windows on stack when closing 'SettingsWindow'",
};

/// Labels that pass the screen's edge as a matter of course: rewards on their way to the bar, and the map's names,
/// which follow the islands under the camera.
constexpr const char* kRovingLabels[] = {"RewardBlender/", "SceneObjectLabels/"};

constexpr char kPlaceholder[] = "This is not available yet.";
/// Long enough for a request to be answered and a window to begin showing.
constexpr float kTapSeconds = 0.6f;
/// What moves on its own (countdowns, idle animations) shows within this time and is then left out of the comparison.
constexpr float kRestlessSeconds = 1.2f;
constexpr float kReopenSeconds = 10;
/// Backs out of windows that a tap opened, before opening the entry anew.
constexpr int kBackPresses = 4;

const KnownGap* knownGap(const std::string& entry, const std::string& button) {
    for (const KnownGap& gap : kKnownGaps) {
        if (text::startsWith(entry, gap.entry) && text::contains(button, gap.button)) {
            return &gap;
        }
    }
    return nullptr;
}

/// A text key that nobody translated: two or more parts split by slashes, each a lower-case word that may go on with
/// digits, underscores and dots. "40/20" is a count.
bool looksLikeKey(const std::string& shown) {
    const List<std::string> parts = text::split(shown, "/");
    return parts.count() > 1 && parts.all([](const std::string& part) {
        return !part.empty() && part[0] >= 'a' && part[0] <= 'z' && std::all_of(part.begin(), part.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        });
    });
}

/// The tab that is already chosen, which has nothing left to do.
bool isChosenTab(const std::string& path) {
    return text::endsWith(path, "_Selected");
}

/// What the interface shows, by object: place, text, picture and state. Two of them differ where a tap did something.
using Snapshot = std::map<std::string, std::string>;

std::string describe(const UiComponent& component) {
    const Ref<RectTransform> rect = component.rectTransform();
    const Rect box = rect ? rect->screenRect() : Rect{};
    std::string value = std::to_string(std::lround(box.x)) + "," + std::to_string(std::lround(box.y)) + "," +
                        std::to_string(std::lround(box.width)) + "," + std::to_string(std::lround(box.height));
    if (const auto* label = dynamic_cast<const Text*>(&component)) {
        value += " " + label->shownText();
    }
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        value += " sprite " + std::to_string(image->sprite() ? image->sprite()->id() : 0);
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&component)) {
        value += toggle->isOn() ? " on" : " off";
    }
    if (const auto* field = dynamic_cast<const InputField*>(&component)) {
        value += field->isFocused() ? " focused" : "";
    }
    if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
        value += control->isInteractable() ? " interactable" : " idle";
    }
    return value;
}

Snapshot snapshot(IGUIManager& gui) {
    Snapshot shot;
    std::map<std::string, int> seen;
    for (const Ref<UiComponent>& component : SceneObject::findAllOfType<UiComponent>()) {
        std::string key = component->object()->path() + " " + component->fields().type->name();
        key += "#" + std::to_string(seen[key]++);
        shot[key] = describe(*component);
    }
    shot["@screens"] = text::join(gui.screenNamesStack(), ",");
    List<std::string> windows;
    for (const Ref<IGUIDialog>& window : gui.openWindows()) {
        windows.push_back(window->name());
    }
    shot["@windows"] = text::join(windows, ",");
    shot["@url"] = Device::lastOpenedUrl();
    return shot;
}

/// The keys whose values differ, or that only one of the two has.
std::set<std::string> differences(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> keys;
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        if (found == after.end() || found->second != value) {
            keys.insert(key);
        }
    }
    for (const auto& [key, value] : after) {
        if (!before.contains(key)) {
            keys.insert(key);
        }
    }
    return keys;
}

Ref<SceneObject> showing(const std::string& className) {
    for (const Ref<Component>& component : SceneObject::findAllOfType<Component>()) {
        if (component->fields().type->name() == className) {
            return component->object();
        }
    }
    return nullptr;
}

} // namespace

void Gallery::walk() {
    for (const char* error : kExpectedErrors) {
        tolerateErrors(error);
    }
    startGame();
    const auto reopen = [this] {
        open();
        runUntil([this] { return bool(showing(_className)); });
        waitForInterface();
    };
    reopen();
    const auto reopenAfterTap = [this] {
        // The entry's own steps may no longer fit what the taps have changed; that ends the walk, it fails nothing.
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter quiet(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            try {
                open();
            } catch (const std::exception&) {
                return false;
            }
        }
        if (failures.size() > 0) {
            return false;
        }
        for (float waited = 0; waited < kReopenSeconds && !showing(_className); waited += kFrameSeconds) {
            runFrames();
        }
        waitForInterface();
        return bool(showing(_className));
    };
    const List<std::string> screensAtStart = gui()->screenNamesStack();
    const int windowsAtStart = gui()->currentWindowStackSize();
    const auto atStart = [&] {
        return showing(_className) && gui()->screenNamesStack() == screensAtStart &&
               gui()->currentWindowStackSize() == windowsAtStart;
    };
    std::set<std::string> restless;
    const auto learnRestless = [&] {
        const Snapshot before = snapshot(*gui());
        runSeconds(kRestlessSeconds);
        for (const std::string& key : differences(before, snapshot(*gui()))) {
            restless.insert(key);
        }
    };
    const auto checkShown = [&](const std::string& after) {
        for (const Ref<Text>& label : SceneObject::findAllOfType<Text>()) {
            EXPECT_FALSE(looksLikeKey(label->shownText()))
                << after << ": a raw text key shows at " << label->object()->path() << ": " << label->shownText();
        }
        for (const std::string& label : overflowingLabels()) {
            if (std::none_of(std::begin(kRovingLabels), std::end(kRovingLabels),
                             [&](const char* roving) { return text::contains(label, roving); })) {
                ADD_FAILURE() << after << ": a label leaves its box: " << label;
            }
        }
    };
    learnRestless();
    checkShown("on opening");

    List<std::string> paths;
    for (const Ref<Button>& button : showing(_className)->getComponentsInChildren<Button>()) {
        const std::string path = button->object()->path();
        if (!paths.contains(path) && !isChosenTab(path)) {
            paths.push_back(path);
        }
    }
    for (const std::string& path : paths) {
        if (!atStart()) {
            for (int press = 0; press < kBackPresses && !atStart() && showing(_className); ++press) {
                pressBack();
                waitForInterface();
            }
            if (!showing(_className) && !reopenAfterTap()) {
                // What an earlier tap did (an entry paid, a hero hired) can keep the entry from opening again.
                std::cout << "[ not reached ] " << _shotName << ": the window does not open again for " << path
                          << " and the buttons after it\n";
                break;
            }
            learnRestless();
        }
        const auto button =
            showing(_className)->getComponentsInChildren<Button>().find([&](const Ref<Button>& candidate) {
                return candidate->object()->path() == path;
            });
        const std::optional<Vec2> point = button && button->isActiveAndEnabled() && button->isInteractable()
                                              ? tapPoint(button->object())
                                              : std::nullopt;
        if (!point) {
            continue; // hidden, covered or switched off by an earlier tap
        }
        const Snapshot before = snapshot(*gui());
        const std::size_t requestsBefore = standin().requests().size();
        tapAt(*point);
        runSeconds(kTapSeconds);
        const bool placeholder = showsText(kPlaceholder);
        std::set<std::string> changed = differences(before, snapshot(*gui()));
        std::erase_if(changed, [&](const std::string& key) { return restless.contains(key); });
        const bool silent = changed.empty() && standin().requests().size() == requestsBefore;
        if (placeholder || silent) {
            if (const KnownGap* gap = knownGap(_shotName, path)) {
                std::cout << "[ known gap ] " << _shotName << ": " << path << ": " << gap->why << "\n";
            } else if (placeholder) {
                ADD_FAILURE() << path << " says \"" << kPlaceholder << "\"";
            } else {
                ADD_FAILURE() << path << " changes nothing when tapped";
            }
        }
        waitForInterface();
        checkShown("after tapping " + path);
    }
}

} // namespace tw
