/*
 * Steps one window through a queue of completed regions that the reward accruer owns. The public
 * show() stores that owner and then calls close(), which does the stepping: it takes the first
 * quest out of the queue and fills the window with it, or, on an empty queue, closes for good and
 * leads to the global map. show() has to come first, since close() reads the queue through the
 * stored owner. Claiming swaps the claim button for the close button, and a refusal swaps them
 * back.
 */
#include "game/map/windows/RegionCompleteWindow.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/animation/AnimatorParameter.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGUIView.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/profile/levelup/Unlock.h"

namespace tw {
namespace {

constexpr char kGlobalMap[] = "GlobalMapScreen";

Ptr<Sprite> achievementPicture(const std::string& name) {
    return Assets::find<Sprite>("GUI/Sprites/achievements#" + name);
}

} // namespace

TW_FIELDS(RegionCompleteWindow, _animatorController, _regionImage, _regionName, _unlocks, _unlockTemplate,
          _rewardsPanel, _claimButton);

void RegionCompleteWindow::whenCreated() {
    GUIDialog::whenCreated();
    _regionImage->setColor(GUIConstant::ColorAttention());
    // The template stays hidden among the children of _unlocks; fill() shows copies of it.
    _unlockTemplate->object()->setActive(false);
    _claimButton->onClick += bind(this, &RegionCompleteWindow::claim);
}

void RegionCompleteWindow::show(const Ptr<IRecompenseAccruer>& queueOwner) {
    _queueOwner = queueOwner;
    show(true);
    close();
}

void RegionCompleteWindow::close() {
    // A reference to the live list, so the removal below is seen by its owner. With two regions
    // queued, show() takes the first, the next close() the second, and the one after that finds
    // the queue empty.
    List<Ptr<QuestWrapper>>& queue = _queueOwner->regionCompletionHandlers();
    if (queue.empty()) {
        close(true, true);
        // The map is opened only when it is not the current screen already; having no current
        // screen counts as being elsewhere.
        if (const Ref<IGUIScreen> screen = guiManager->currentScreen(); !screen || screen->name() != kGlobalMap) {
            guiManager->openScreen(kGlobalMap);
        }
        return;
    }
    // Switching the window off and on plays its animations from their start.
    object()->setActive(false);
    // Clearing comes before fill(), which may set the skip parameter for this region; done
    // afterwards, it would wipe that out.
    _animatorController->clearSavedParameters();
    object()->setActive(true);

    // Held in its own pointer, because removing the entry drops the queue's hold on the quest that
    // fill() still reads.
    const Ptr<QuestWrapper> next = queue[0];
    queue.remove(next);
    fill(*next->template_);
}

void RegionCompleteWindow::fill(const QuestTemplate& quest) {
    // Remembered for claim(), and for a late refusal to compare itself with.
    _questId = quest.id;
    // Copies left by the region before are destroyed, while the template is spared for the next
    // duplicate.
    SceneUtils::destroyChildren(_unlocks, true,
                                [this](SceneObject& child) { return &child != _unlockTemplate->object().get(); });
    _rewardsPanel->setRewards(BonusesHelper::withBonuses(quest.rewards, false));
    _regionImage->setSprite(achievementPicture(quest.picture));
    localization()->translate(_regionName, quest.region);

    const List<std::string> regions = service<ISimpleLibrary<RegionTemplate>>()->keys();
    // The last region is the final key of the region library, so the order of that library matters
    // here. For keys a, b, c, a quest of region c shows no unlocks, and one of region b does. An
    // empty library makes no region the last one.
    const bool isLastRegion = !regions.empty() && regions.back() == quest.region;
    _unlocks->setActive(!isLastRegion);
    if (isLastRegion) {
        _animatorController->setParameter(AnimatorParameter::booling(SkipUnlocksTrigger, true), true);
    } else {
        const Ref<Unlock> unlock = GUIUtils::dupe(_unlockTemplate);
        unlock->object()->setActive(true);
        unlock->setUnlockName(quest.region);
    }
    offerClaim(true);
}

// The button has this one listener from the window's start, and claims the region on show. A refused claim offers the
// claim again: the claimed look, with its close button, would tell the player that the reward had come.
void RegionCompleteWindow::claim() {
    // The position is copied now, so the rewards still fly from the button's place if the answer
    // comes after the window has moved on.
    const auto flyOut = [from = _claimButton->transform()->position()](const Ptr<RecompenseHelper>& rewards) {
        RewardBlender::load()->showUI(from, rewards);
    };
    const auto offerAgain = [window = Ref<RegionCompleteWindow>(this), questId = _questId](const std::string& error) {
        service<ILog>()->LogError(LogTag, error);
        // The player may have gone on to another region before the refusal arrives; its buttons
        // must not change for an older quest.
        if (window && window->_questId == questId) {
            window->offerClaim(true);
        }
    };
    // Withdrawn before the request goes out: if the refusal came during the call itself, a later
    // withdrawal would undo the renewed offer.
    offerClaim(false);
    service<IQuestsModel>()->onClaim(_questId, flyOut, offerAgain);
}

// Keeps exactly one of the two buttons visible. The close button is inherited, not declared in
// this class.
void RegionCompleteWindow::offerClaim(bool offered) {
    _claimButton->object()->setActive(offered);
    _closeButton->object()->setActive(!offered);
}

} // namespace tw
