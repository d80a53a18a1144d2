/*
 * Keeps the list of chosen tactic names together with the one slot that is selected, and keeps the
 * icons in step with both. A press on an icon arrives as a slot number, marks that slot and
 * empties the candidate list for its next filling. A chosen candidate is written into the marked
 * slot and reported to listeners, and hiding drops the mark again. Names must be set before a slot
 * can be given another tactic.
 */
#include "game/battle/scene/tactics/GUITacticsSelector.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/battle/scene/tactics/TacticIcon.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {
namespace {

constexpr char kSelectFlag[] = "Select";
constexpr float kListHideSeconds = 0.25f;

} // namespace

TW_FIELDS(GUITacticsSelector, tacticsList, currentTacticsObjects, infoTactic, hideButton, tacticChosen, hideAll,
          showInfoTactic, hideInfoTactic);

// Our templates bind no taps, so the selector gives its hide button its one job itself.
void GUITacticsSelector::whenStarted() {
    if (const Ref<Button> button = hideButton->getComponent<Button>()) {
        button->onClick += bind(this, &GUITacticsSelector::hideAll);
    }
}

void GUITacticsSelector::setCurrentTactics(List<std::string> names) {
    _currentTactics = std::move(names);
    // One subscription however often the names are written, or one press would select its slot over and over.
    for (const Ref<TacticIcon>& icon : currentTacticsObjects) {
        icon->onUseTactic.removeAll(this);
        icon->onUseTactic += bind(this, &GUITacticsSelector::tacticSelected);
    }
    updateCurrentTactics();
    hideAll();
}

void GUITacticsSelector::updateCurrentTactics() {
    for (int slot = 0; slot < _currentTactics.count(); ++slot) {
        // Slot 0 shows the level 1 picture, slot 1 that of level 2.
        currentTacticsObjects[slot]->setIcon(_currentTactics[slot], slot + 1);
    }
}

void GUITacticsSelector::tacticSelected(int slot) {
    // The exchange stores the new slot and hands back the old one, whose mark is cleared before
    // the new one is set; selecting the same slot twice therefore leaves it marked.
    hideButtonSelect(std::exchange(_selectedSlot, slot));
    currentTacticsObjects[slot]->getComponent<Animator>()->setBool(kSelectFlag, true);
    SceneUtils::destroyChildren(tacticsList);
    hideButton->setActive(true);
}

void GUITacticsSelector::tacticChosen(const std::string& tacticName) {
    if (_selectedSlot != kNoSlot) {
        _currentTactics[_selectedSlot] = tacticName;
        updateCurrentTactics();
        // Selecting the same slot again clears the used candidates and enables its icon, which had
        // disabled itself when pressed.
        tacticSelected(_selectedSlot);
        onTacticsChanged(_currentTactics);
    }
}

void GUITacticsSelector::hideButtonSelect(int slot) {
    if (slot != kNoSlot) {
        currentTacticsObjects[slot]->getComponent<Animator>()->setBool(kSelectFlag, false);
        // A pressed TacticIcon disables itself, so it has to be enabled here to take another
        // press.
        currentTacticsObjects[slot]->setEnabled(true);
    }
}

void GUITacticsSelector::hideAll() {
    hideButtonSelect(std::exchange(_selectedSlot, kNoSlot));
    Tweens::scaleTo(tacticsList, {}, {.time = kListHideSeconds, .ignoreTimeScale = true});
    hideInfoTactic();
    hideButton->setActive(false);
}

void GUITacticsSelector::showInfoTactic() {
    infoTactic->object()->setActive(true);
}

void GUITacticsSelector::hideInfoTactic() {
    infoTactic->object()->setActive(false);
}

} // namespace tw
