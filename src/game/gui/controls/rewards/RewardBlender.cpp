/*
 * Runs a short-lived widget that shows what a reward brings and then destroys itself. A show
 * method first fixes the place and then hands a filtered copy of the reward to the panel. From
 * there lateUpdate keeps a scene-bound widget on its point, while the end of the animation, an
 * opening dialog or being disabled each lead to the same disableDestroy.
 */
#include "game/gui/controls/rewards/RewardBlender.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/IGUILoader.h"

namespace tw {

namespace {

constexpr float kRise = 40;

constexpr Recompense kShownKinds[] = {Recompense::exp,        Recompense::gold,        Recompense::premium,
                                      Recompense::vip_points, Recompense::tech_points, Recompense::autobattle_points};

} // namespace

TW_FIELDS(RewardBlender, _container, _rewardPanel, _rewardPanelAnimator);

Ref<RewardBlender> RewardBlender::load() {
    return service<IGUILoader>()->loadWidget<RewardBlender>();
}

void RewardBlender::showWorld(Vec3 worldPosition, const Ptr<RecompenseHelper>& recompense) {
    _worldPosition = worldPosition;
    // Zero anchors make the anchored position count from the corner where viewport coordinates
    // start, which lateUpdate relies on.
    _container->setAnchors({}, {});
    show(recompense, false);
}

void RewardBlender::showUI(Vec3 uiPosition, const Ptr<RecompenseHelper>& recompense) {
    placeAbove(uiPosition);
    show(recompense, false);
}

void RewardBlender::showUIWithInventory(Vec3 uiPosition, const Ptr<RecompenseHelper>& recompense) {
    placeAbove(uiPosition);
    show(recompense, true);
}

void RewardBlender::placeAbove(Vec3 uiPosition) {
    transform()->setPosition(uiPosition + Vec3(0, kRise, 0));
}

void RewardBlender::show(const Ptr<RecompenseHelper>& recompense, bool showInventory) {
    const auto gains = make<RecompenseHelper>();
    if (recompense) {
        for (const Recompense kind : kShownKinds) {
            // Losses are cut to zero, so -50 gold counts as none; a null reward leaves everything
            // empty and ends the widget below.
            gains->byType(kind, std::max(recompense->byType(kind), 0));
        }
        if (showInventory) {
            gains->inventory = recompense->inventory;
        }
    }
    if (RecompenseHelperInfo::getInfo(gains).isEmpty) {
        SceneUtils::disableDestroy(object());
        return;
    }
    _rewardPanel->setRewards(gains);
    show();
    startRoutine(waitAnimationAndDestroy());
}

void RewardBlender::whenStarted() {
    GUIView::whenStarted();
    GUIUtils::sort(_rewardPanel->getComponent<Canvas>(), GUIConstant::Sorting::CurrencyDiff);
    // The fly-out sorts above windows, so one that opens over it (a level-up after a claim) would be crossed by it.
    _bus->addEventListener(GlobalEventsName::DialogShowed, bind(this, &RewardBlender::giveWay));
}

void RewardBlender::whenDisabled() {
    SceneUtils::disableDestroy(object());
}

void RewardBlender::whenDestroyed() {
    // The dispatcher may already be gone here, and then there is nothing to unsubscribe from.
    if (const Ptr<IEventDispatcher>& bus = _bus.safeInstance()) {
        bus->removeEventListener(GlobalEventsName::DialogShowed, bind(this, &RewardBlender::giveWay));
    }
    GUIView::whenDestroyed();
}

void RewardBlender::giveWay() {
    SceneUtils::disableDestroy(object());
}

void RewardBlender::lateUpdate() {
    if (const Ref<Camera> camera = _worldPosition ? Camera::main() : nullptr) {
        const Vec3 point = camera->worldToViewportPoint(*_worldPosition);
        const Vec2 screen = SceneUtils::findRoot<Canvas>(object())->rectTransform()->size();
        // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.25) on a 1000 by 800
        // canvas gives (500, 200). Behind the camera z is negative, and the sign turns this into
        // (-500, -200), off the screen.
        _container->setAnchoredPosition(point.xy() * math::sign(point.z) * screen);
    }
}

Routine RewardBlender::waitAnimationAndDestroy() {
    // Relies on the animator reaching a state of exactly this name; without it only a dialog or a
    // disabling ends the widget.
    while (!_rewardPanelAnimator->currentState().isName("Done")) {
        co_await nextFrame;
    }
    SceneUtils::disableDestroy(object());
}

} // namespace tw
