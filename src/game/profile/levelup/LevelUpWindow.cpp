/*
 * Plays a queue of level-ups through a single window. Showing it stores the queue and then calls
 * `close()`, which takes the first handle off and fills in its level, unlocks and reward; every
 * later `close()` does the same until the queue is empty and the window really closes. `_shown` is
 * the handle on screen, and it is disposed on claiming, or at once when its reward is empty. Only
 * then does the close button take the place of the claim button.
 */
#include "game/profile/levelup/LevelUpWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/animation/AnimatorParameter.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/profile/levelup/ILevelUpModel.h"
#include "game/profile/levelup/Unlock.h"

#include <algorithm>

namespace tw {

TW_FIELDS(LevelUpWindow, _levelText, _rewards, _rewardsPanel, _unlocks, _unlockContainerTemplate,
          _heroRecoveredTemplate, _animatorController, _claimButton);

void LevelUpWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The templates serve only to be copied, so they stay hidden themselves.
    _unlockContainerTemplate->object()->setActive(false);
    _heroRecoveredTemplate->object()->setActive(false);
    _claimButton->onClick += bind(this, &LevelUpWindow::claim);
}

// The model must exist before `close()` runs, since that fills in the first level-up. An empty
// list closes the window straight away.
void LevelUpWindow::show(List<Ptr<LevelUpHandle>> handles) {
    _handlesList = std::move(handles);
    _levelModel = service<ISmartFactory<ILevelUpModel>>()->create();
    show(true);
    close();
}

// With handles for levels 5 and 6, showing the window displays 5, the first close moves on to 6
// and the second closes for good.
void LevelUpWindow::close() {
    if (_handlesList.empty()) {
        close(true, true);
        return;
    }
    // Switching the window off and on plays its animations from their start.
    object()->setActive(false);
    // Cleared before the steps below set the parameters for the new level-up.
    _animatorController->clearSavedParameters();
    object()->setActive(true);

    // Held in `_shown` because the handle leaves the queue here, while showing and claiming the
    // reward still need it.
    _shown = _handlesList[0];
    _handlesList.remove(_shown);
    _levelText->setText(std::to_string(_shown->playerLevelReceived));
    // Kept on the device, so that a reconnect that learns the level again does not bring this level-up back.
    service<IRecompenseAccruer>()->levelShown(_shown->playerLevelReceived);
    showUnlocks(_shown->playerLevelReceived);
    showReward();
}

void LevelUpWindow::showUnlocks(int level) {
    // Removes the lines of the previous level-up but spares the two templates, which are needed
    // for the next copies.
    SceneUtils::destroyChildren(_unlocks, true, [this](SceneObject& child) {
        return &child != _unlockContainerTemplate->object().get() && &child != _heroRecoveredTemplate->object().get();
    });
    const List<UnlockItemInfo> unlocks = _levelModel->unlockNames(level);
    _unlocks->setActive(!unlocks.empty());
    List<Ref<Text>> names;
    for (const UnlockItemInfo& info : unlocks) {
        const bool isPlain = info.type == UnlockItemInfo::ListItemTypes::Unlock;
        const Ref<Unlock> item = GUIUtils::dupe(isPlain ? _unlockContainerTemplate : _heroRecoveredTemplate);
        // The template is inactive, so its copy has to be switched on.
        item->object()->setActive(true);
        item->setUnlockName(info.name);
        item->setIcon(info);
        names.push_back(item->nameLabel());
    }
    // Done after all names are set, because the fitted size depends on the text.
    sizeAlike(names);
    // The two parameters say that a part has nothing more to show.
    _animatorController->setParameter(AnimatorParameter::booling(UnlocksAppeared, unlocks.empty()), true);
}

// A long name shrinks to fit its line: the others take its size, so that no line of the list reads smaller than the
// ones beside it.
void LevelUpWindow::sizeAlike(const List<Ref<Text>>& names) {
    float least = 0;
    for (const Ref<Text>& name : names) {
        const float fitted = name->fittedFontSize();
        // Zero stands for "none yet". Fitted sizes of 30, 24 and 28 give 30, 24 and 24, so every
        // name is capped at 24.
        least = least == 0 ? fitted : std::min(least, fitted);
    }
    for (const Ref<Text>& name : names) {
        name->setMaxFontSize(least);
    }
}

void LevelUpWindow::showReward() {
    const bool isEmpty = RecompenseHelperInfo::getInfo(_shown->recompense).isEmpty;
    _rewards->setActive(!isEmpty);
    if (isEmpty) {
        // With nothing to claim, `claim()` will not come to dispose the handle, so it is done
        // here.
        _shown->Dispose();
    } else {
        _rewardsPanel->setRewards(_shown->recompense);
    }
    offerClaim(!isEmpty);
    _animatorController->setParameter(AnimatorParameter::booling(AnimatorController::RewardsAppeared, isEmpty), true);
}

// The reward is handed over before its handle is disposed, and the button's position is read while
// it is still on screen. Hiding the button afterwards keeps the same handle from being claimed
// again.
void LevelUpWindow::claim() {
    RewardBlender::load()->showUI(_claimButton->transform()->position(), _shown->recompense);
    _shown->Dispose();
    offerClaim(false);
}

// Exactly one of the two buttons is active, so the close button is not offered while a reward
// waits.
void LevelUpWindow::offerClaim(bool offered) {
    _claimButton->object()->setActive(offered);
    _closeButton->object()->setActive(!offered);
}

} // namespace tw
