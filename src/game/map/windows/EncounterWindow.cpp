/*
 * Puts the parts of an encounter on screen and reports a press of the fight button through
 * `onAttack`. `whenCreated` prepares the buttons, and the setters then each fill or hide one part.
 * The fight button, its row and the lock depend on each other: `setFightButtonActive` may hide the
 * row, and `lockMe` brings it back to hold the lock. The progress panel and the locker are not in
 * the field list and are made when first needed.
 */
#include "game/map/windows/EncounterWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/progress/ProgressPanelEncounter.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/WindowSpecialized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/missions/Progress.h"
#include "game/map/windows/MapWindowsLook.h"
#include "game/map/windows/TroopsView.h"

namespace tw {

TW_FIELDS(EncounterWindow, _divider, _hardModeDivider, _missionName, _missionLocked, missionDescription, enemiesList,
          _rewardsText, _rewardPanel, fightButton, _encounterProgressText, _cooldownTimer);

void EncounterWindow::whenCreated() {
    GameplayWindow::whenCreated();
    const Ptr<IGameModel> game = service<IGameModel>();
    const bool tutorialFinished = game->getGlobalFlag(GlobalFlags::tutorial_finished);
    // The close button waits for a finished tutorial, while a tap on the background also works
    // once the tutorial is skipped. If it is skipped but not finished, the button stays hidden and
    // the tap still closes the window.
    _closeButton->object()->setActive(tutorialFinished);
    // Modal it is not: the windows of the fight must still hide it.
    _inFirstLesson = !tutorialFinished && !game->getGlobalFlag(GlobalFlags::tutorial_skipped);
    fightButton->onClick += bind(this, [this] {
        // Disabled before the event is raised, so that a second tap cannot start the attack twice.
        fightButton->setInteractable(false);
        onAttack();
    });
    _cooldownTimer->showBack(GUIConstant::ColorCooldown());
}

void EncounterWindow::setTitle(const std::string& title) {
    _missionName->setText(title);
}

void EncounterWindow::setDescription(const std::string& description) {
    missionDescription->setText(description);
}

// The row holds only the button and what stands in for it while locked, so without them it would leave an empty band.
void EncounterWindow::setFightButtonActive(bool active) {
    fightButton->object()->setActive(active);
    fightButton->object()->parent()->setActive(active);
}

void EncounterWindow::setProgress(const Ptr<Progress>& progress) {
    // Needed even when `progress` is null, because the lines below use the panel in order to hide
    // it.
    ProgressPanelEncounter::load(_encounterProgressText, _progressEncounter);
    _encounterProgressText->setActive(bool(progress));
    _progressEncounter->object()->setActive(bool(progress));
    if (progress) {
        _progressEncounter->show(progress->max, progress->current);
    }
}

void EncounterWindow::setRewards(const Ptr<RecompenseHelper>& rewards) {
    // One answer decides for both the caption and the panel, so a caption never stands over an
    // empty panel.
    const bool any = !RecompenseHelperInfo::getInfo(rewards).isEmpty;
    _rewardsText->setActive(any);
    _rewardPanel->setRewards(rewards);
    _rewardPanel->object()->setActive(any);
}

void EncounterWindow::setEnemies(const List<Ptr<GOHero>>& enemies) {
    enemiesList->setHeroes(enemies);
}

void EncounterWindow::setCooldownTimer(std::int64_t cooldownRemainTime, int cooldown) {
    // Only the full duration decides: with 0 the remaining time is ignored. For 90 and 3600 the
    // timer shows 90 seconds left of an hour.
    if (cooldown == 0) {
        _cooldownTimer->hide();
        return;
    }
    _cooldownTimer->object()->setAsLastSibling();
    _cooldownTimer->showRemaining(cooldownRemainTime, cooldown);
}

// Nothing in this class turns the look back, so call it only for an encounter in hard mode.
void EncounterWindow::setHardModeView() {
    setWindowSpecialized(WindowSpecialized::HardMode);
    _divider->setActive(false);
    _hardModeDivider->setActive(true);
}

void EncounterWindow::lockMe(const std::string& lockedText, LockReason reason) {
    // Made at the first lock and reused, so locking again changes the text and the reason but adds
    // no second locker.
    if (!_locker) {
        _locker = make<LockableContainer>()->init({_missionLocked}, {fightButton->object()});
    }
    const Ref<SceneObject> buttonRow = fightButton->object()->parent();
    // The row may have been hidden along with the fight button, and the lock inside it would then
    // stay invisible.
    buttonRow->setActive(true);
    _locker->lockMe(this, buttonRow, lockedText, {}, reason);
    MapWindowsLook::widenLockButton(*_locker);
    _locker->onButtonClicked(bind(this, [this] {
        // Checked at the tap and not when locking, so the timer may be started after `lockMe`, as
        // the presenter does. Under a lock with no countdown a tap does nothing.
        if (_cooldownTimer->object()->activeInHierarchy()) {
            _cooldownTimer->showTooltip();
        }
    }));
}

void EncounterWindow::unlockMe() {
    // `_locker` is still null if the window was never locked.
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

} // namespace tw
