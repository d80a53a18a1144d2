#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIView.h"

#include <optional>

namespace tw {

class Animator;
class IEventDispatcher;
class RewardPanel;
struct RecompenseHelper;

/// Floats the currencies and experience of a reward up from where it was earned, and removes itself:
/// `RewardBlender::load()->showUI(button->transform()->position(), reward)`. It floats above the windows, and so
/// gives way at once to a window that opens meanwhile.
class RewardBlender : public GUIView {
    TW_CLASS(RewardBlender, GUIView);

    static Ref<RewardBlender> load();

    /// Follows a point of the scene.
    void showWorld(Vec3 worldPosition, const Ptr<RecompenseHelper>& recompense);
    /// At the world position of an interface object.
    void showUI(Vec3 uiPosition, const Ptr<RecompenseHelper>& recompense);
    void showUIWithInventory(Vec3 uiPosition, const Ptr<RecompenseHelper>& recompense);

    using GUIView::show;
    void show(const Ptr<RecompenseHelper>& recompense, bool showInventory);

protected:
    void whenStarted() override;
    void whenDisabled() override;
    void whenDestroyed() override;

private:
    void lateUpdate() override;
    void placeAbove(Vec3 uiPosition);
    Routine waitAnimationAndDestroy();
    void giveWay();

    Ref<RectTransform> _container;
    Ref<RewardPanel> _rewardPanel;
    Ref<Animator> _rewardPanelAnimator;
    std::optional<Vec3> _worldPosition;
    LazyInjection<IEventDispatcher> _bus;
};

} // namespace tw
