/*
 * Turns the presenter's calls into changes of the dialog's widgets and holds no rules about the
 * week itself. Day tiles are copies of one hidden template, tracked in `_days` so that a refresh
 * can destroy them. The highlight is a material parameter, set on a copy owned by the window. An
 * attack goes out through `onAttack`, and the lock is built when it is first needed.
 */
#include "game/events/weekly/WeeklyWindow.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/weekly/WeeklyDay.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/windows/TroopsView.h"

namespace tw {

TW_FIELDS(WeeklyWindow, missionName, missionLocked, dayName, currentDayBackground, currentDayTitle,
          currentDayDescription, enemiesList, weeklyDay, rewardTitle, rewardPanel, dayImage, fightButton,
          dayDescriptionFullHeight);

void WeeklyWindow::whenCreated() {
    GUIDialog::whenCreated();
    fightButton->onClick += bind(this, [this] {
        // Disabled before the event is raised, so a second tap cannot start the attack again.
        fightButton->setInteractable(false);
        onAttack();
    });
    // The template stays in the scene as the source for createDay, but must not appear as a day of
    // its own.
    weeklyDay->object()->setActive(false);
}

void WeeklyWindow::setTitle(const std::string& title) {
    missionName->setText(title);
}

void WeeklyWindow::setDay(const std::string& name) {
    dayName->setText(name);
}

void WeeklyWindow::setDayColor(Color color) {
    dayName->setColor(color);
}

void WeeklyWindow::setCurrentDayTitle(const std::string& title) {
    currentDayTitle->setText(title);
}

void WeeklyWindow::setCurrentDayDescriptionState(const std::string& state) {
    localization()->translate(state, currentDayDescription);
}

void WeeklyWindow::setCurrentDayColor(Color color) {
    currentDayBackground->setColor(color);
}

void WeeklyWindow::setCurrentDayImage(const Ptr<Sprite>& sprite) {
    dayImage->setSprite(sprite);
}

void WeeklyWindow::setAttackButtonActive(bool active) {
    fightButton->object()->setActive(active);
}

void WeeklyWindow::setEnemies(const List<Ptr<GOHero>>& enemies) {
    enemiesList->setHeroes(enemies);
}

void WeeklyWindow::setCurrentDayIndex(int index, bool completed) {
    // The position is a tile index, so index 3 gives 3 and a locked week gives -1, while a
    // finished day gives 100 whatever its index.
    _maskPosition = completed ? MaskPositionCompleted : float(index);
    if (!_maskMaterial && currentDayBackground->material()) {
        // Cloned once and then reused, so that moving the highlight does not alter a material that
        // other images may share. If the image has no material, only `_maskPosition` is updated.
        _maskMaterial = currentDayBackground->material()->clone();
        currentDayBackground->setMaterial(_maskMaterial);
    }
    if (_maskMaterial) {
        _maskMaterial->setFloat(MaskPosition, _maskPosition);
    }
}

void WeeklyWindow::clearDays() {
    // The list is emptied before the tiles are destroyed, so days() no longer returns them while
    // the loop runs.
    for (const Ref<WeeklyDay>& day : std::exchange(_days, {})) {
        if (day) {
            day->object()->destroy();
        }
    }
}

Ref<WeeklyDay> WeeklyWindow::createDay() {
    const Ref<SceneObject> tile = instantiate(*weeklyDay->object(), weeklyDay->object()->parent());
    // The copy is taken from a template that whenCreated switched off, so it has to be switched on
    // itself.
    tile->setActive(true);
    const Ref<WeeklyDay> day = tile->getComponent<WeeklyDay>();
    _days.push_back(day);
    return day;
}

void WeeklyWindow::toggleReward(bool show) {
    rewardTitle->object()->setActive(show);
    rewardPanel->object()->setActive(show);
}

void WeeklyWindow::setReward(const std::string& title, const Ptr<RecompenseHelper>& reward,
                             const Ptr<RecompenseHelper>& rewardAdditional) {
    localization()->translate(rewardTitle, title);
    const auto colourAdditional = [](const Ref<RewardItem>& item) {
        item->setAdditionalTextColor(GUIConstant::ColorAction());
    };
    rewardPanel->setRewards(BonusesHelper::withBonuses(reward, false),
                            BonusesHelper::withBonuses(rewardAdditional, false), colourAdditional, true);
}

// One-way within this window: setCurrentDayTitle changes the text but does not bring the title
// back, nor does it restore the description's height. The width is kept.
void WeeklyWindow::hideDayTitle() {
    currentDayTitle->object()->setActive(false);
    const Ref<RectTransform> description = currentDayDescription->rectTransform();
    description->setSize({description->size().x, dayDescriptionFullHeight});
}

void WeeklyWindow::lockMe(const std::string& lockedText, LockReason reason) {
    // Built once and reused, so locking again only passes the new text and reason.
    if (!_locker) {
        _locker = make<LockableContainer>()->init(
            {missionLocked}, {currentDayDescription->object(), fightButton->object(), rewardTitle->object()});
    }
    _locker->lockMe(this, fightButton->object()->parent(), lockedText, {dayImage}, reason);
    // The lock shares the row with its mark, under today's picture.
    GUIUtils::setWidth(_locker->lockButton()->object()->getComponent<RectTransform>(), LockButtonWidth);
}

void WeeklyWindow::unlockMe() {
    // Only lockMe creates the locker, so it is still null here if the window was never locked.
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

} // namespace tw
