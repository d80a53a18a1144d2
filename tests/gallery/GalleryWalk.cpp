// The walk: every window of the gallery opens, and each of its buttons is tapped in turn. A tap must lead somewhere: a
// window or screen, a request, or a change of what is shown. It fails for the placeholder message, for a tap that
// changes nothing, for a raw text key and for a label that leaves its box.
#include "base/Text.h"
#include "engine/ui/controls/Button.h"
#include "gallery/Gallery.h"
#include "support/engine/TapPoint.h"
#include "support/game/InterfaceChecks.h"

#include <gtest/gtest-spi.h>

#include <iostream>

namespace tw {
namespace {

using namespace InterfaceChecks;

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
    {"BattlePrepareWindow", "Enemies/_enemiesList/HeroPortrait_",
     "a foe's card answers a double tap alone, which opens the foe's hero screen; a single tap is not a choice there"},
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
        for (const std::string& fault : faultsShown(*this)) {
            ADD_FAILURE() << after << ": " << fault;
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
