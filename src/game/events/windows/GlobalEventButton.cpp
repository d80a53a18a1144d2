#include "game/events/windows/GlobalEventButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(GlobalEventButton, _button, _mainImage, _lock, _premiumFrame, _timer, _lockTooltipPath);

void GlobalEventButton::whenStarted() {
    GUIView::whenStarted();
    _button->onClick += bind(this, &GlobalEventButton::runClickedOrTooltip);
    _timer->OnPointerClick = bind(this, &GlobalEventButton::runClickedOrTooltip);
}

void GlobalEventButton::initTooltip(List<Requirement::Entity> kinds, Ptr<IRequirementExtractor> source) {
    _tooltipRequirements = std::move(kinds);
    _requirementExtractor = std::move(source);
}

void GlobalEventButton::showRemaining(std::int64_t remaining, std::int64_t duration) {
    _timer->showRemaining(remaining, duration);
}

void GlobalEventButton::setImage(Ptr<Sprite> sprite) {
    _mainImage->setSprite(std::move(sprite));
}

void GlobalEventButton::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        _locker = make<LockableContainer>()->init({_lock});
    }
    _locker->lockMe(object(), nullptr, lockedText, {_mainImage}, reason);
}

void GlobalEventButton::runClickedOrTooltip() {
    if (!LazyLockableContainerExtension::lockedNotNull(_locker)) {
        onSuccessClick();
        return;
    }
    Tooltip::show({_button, "global_event_lock", _lockTooltipPath, getTooltipInjections()}, _button);
    GUIUtils::shakeLock(_lock);
}

FormatArgs GlobalEventButton::getTooltipInjections() const {
    FormatArgs values;
    for (const Requirement::Entity kind : _tooltipRequirements) {
        const Ptr<Requirement> found = _requirementExtractor->getRequirements().find(
            [kind](const Ptr<Requirement>& it) { return it && it->entity == kind; });
        if (found) {
            values.emplace_back(found->value);
        }
    }
    return values;
}

} // namespace tw
