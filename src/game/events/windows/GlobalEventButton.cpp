/*
 * Sends a tap on the button or on its timer down one path that tests the lock at the moment of the
 * tap. An open button raises `onSuccessClick`; a locked one shows a tooltip and shakes the lock.
 * The tooltip's values are read from the source given to `initTooltip` at each such tap, so
 * nothing is stored from an earlier one.
 */
#include "game/events/windows/GlobalEventButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(GlobalEventButton) {
    TW_MEMBERS(_button, _mainImage, _lock, _lockTooltipPath);
    TW_OPTIONAL(_premiumFrame, _timer, _lockTarget, CustomImagePath);
}

void GlobalEventButton::whenStarted() {
    GUIView::whenStarted();
    // Handlers are cleared before ours is added, so one tap runs `runClickedOrTooltip` once and
    // nothing set earlier runs beside it.
    _button->onClick.clear();
    _button->onClick += bind(this, &GlobalEventButton::runClickedOrTooltip);
    if (_timer) {
        _timer->OnPointerClick = bind(this, &GlobalEventButton::runClickedOrTooltip);
    }
    // This runs at the start, so with a path set it replaces a picture given through `setImage`
    // before then.
    if (!CustomImagePath.empty()) {
        setImage(service<IResourceManager>()->getResource<Sprite>(CustomImagePath));
    }
}

void GlobalEventButton::setPremiumState(bool premium) {
    if (_premiumFrame) {
        _premiumFrame->setActive(premium);
    }
}

void GlobalEventButton::initTooltip(List<Requirement::Entity> kinds, Ptr<IRequirementExtractor> source) {
    _tooltipRequirements = std::move(kinds);
    _requirementExtractor = std::move(source);
}

void GlobalEventButton::setData(std::int64_t remaining, std::int64_t duration) {
    if (_timer) {
        _timer->showRemaining(remaining, duration);
    }
}

void GlobalEventButton::setImage(Ptr<Sprite> sprite) {
    _mainImage->setSprite(std::move(sprite));
}

void GlobalEventButton::lockMe(const std::string&, LockReason reason) {
    // The container is made at the first lock, so `_locker` stays null on a button that was never
    // locked.
    if (!_locker) {
        _locker = make<LockableContainer>()->init({_lock});
    }
    // The lock mark alone tells that the event is closed: no caption, no name mark.
    _locker->lockMe(nullptr, nullptr, {}, _button->getComponentsInChildren<Image>(true), reason);
}

void GlobalEventButton::runClickedOrTooltip() {
    if (!LazyLockableContainerExtension::lockedNotNull(_locker)) {
        onSuccessClick();
        return;
    }
    const Ref<SceneObject> target = _lockTarget ? _lockTarget : _button->object();
    Tooltip::show({target, "global_event_lock", _lockTooltipPath, getTooltipInjections()}, target);
    GUIUtils::shakeLock(_lock);
}

FormatArgs GlobalEventButton::getTooltipInjections() const {
    FormatArgs values;
    if (!_requirementExtractor) {
        return values;
    }
    const List<Ptr<Requirement>> requirements = _requirementExtractor->getRequirements();
    // Values are packed without gaps: for three kinds of which the second has no requirement, the
    // list holds two values, and the third kind's value comes second. Of several requirements of
    // one kind, the first found counts.
    for (const Requirement::Entity kind : _tooltipRequirements) {
        const Ptr<Requirement> found =
            requirements.find([kind](const Ptr<Requirement>& it) { return it && it->entity == kind; });
        if (found) {
            values.emplace_back(found->value);
        }
    }
    return values;
}

} // namespace tw
