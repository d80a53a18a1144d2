#pragma once

#include "base/Format.h"
#include "game/data/requirements/Requirement.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class IRequirementExtractor;
class Image;
class Sprite;
class TimerRound;

/// The button of a timed event beside the map. While locked, it answers a tap by naming what the event requires.
class GlobalEventButton : public GUIView, public ILockableView {
    TW_CLASS(GlobalEventButton, GUIView);

    Event<> onSuccessClick;
    /// The event's picture; empty keeps the template's.
    std::string CustomImagePath;

    /// The values of these kinds of requirement go into the tooltip, in this order.
    void initTooltip(List<Requirement::Entity> kinds, Ptr<IRequirementExtractor> source);
    void setData(std::int64_t remaining, std::int64_t duration);
    /// A button without a premium frame ignores it.
    void setPremiumState(bool premium);
    void setImage(Ptr<Sprite> sprite);

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText = {}, LockReason reason = LockReason::Requirement) override;
    void unlockMe() override { LazyLockableContainerExtension::unlockNotNull(_locker); }
    // Templates name no handlers for a tap, so there is no entry that raises `onSuccessClick` past the lock: every tap
    // goes through `runClickedOrTooltip`.

protected:
    void whenStarted() override;

private:
    void runClickedOrTooltip();
    FormatArgs getTooltipInjections() const;

    Ref<Button> _button;
    Ref<Image> _mainImage;
    Ref<SceneObject> _lock;
    Ref<SceneObject> _premiumFrame;
    Ref<TimerRound> _timer;
    Ref<SceneObject> _lockTarget;
    std::string _lockTooltipPath;
    Ptr<LockableContainer> _locker;
    Ptr<IRequirementExtractor> _requirementExtractor;
    List<Requirement::Entity> _tooltipRequirements;
};

} // namespace tw
