/*
 * Keeps the gear's turning and a navigation button's lock in step with the bot model. Creation,
 * the model's event and the binding to a button all lead to activateWork, while selection only
 * recolours the two pictures.
 */
#include "game/gui/core/navigation/AutobotLogo.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/navigation/TransitionButton.h"

namespace tw {

namespace {

constexpr Vec2 kRedirectArea{360, 240};

} // namespace

TW_FIELDS(AutobotLogo, _botGear, _gearRotateTime, _botImg, _botGearImg, _selected, _deselected, setSelected);

void AutobotLogo::whenCreated() {
    _autoBotModel->onBotActiveUpdated += bind(this, &AutobotLogo::activateWork);
    // The event reports later changes only, so the present state is applied by hand.
    activateWork(_autoBotModel->isAutoBotActive());
}

void AutobotLogo::whenDestroyed() {
    _autoBotModel->onBotActiveUpdated.removeAll(this);
}

void AutobotLogo::setParentTransition(const Ref<TransitionButton>& button) {
    _parentTransition = button;
    // When the logo was created it had no button to lock, so the state is applied again.
    activateWork(_autoBotModel->isAutoBotActive());
    if (!_autoBotModel->isShopSubscriptionLock()) {
        // The store is another feature's: its named entry opens it on the premium subscription page.
        button->redirectOnTooltipTap = [] { service<IFeatureEntries>()->open("shop", {.tab = "prem_subscription"}); };
        button->redirectArea = kRedirectArea;
    }
}

void AutobotLogo::activateWork(bool isActive) {
    // Made once and kept, so that starting and stopping get the same settings object.
    if (!_animSettings) {
        _animSettings = make<RotateSettings>();
        _animSettings->target = _botGear;
        _animSettings->time = _gearRotateTime;
        _animSettings->loopType = TweenLoopType::loop;
    }
    if (isActive) {
        service<IGUIAnimation>()->rotateObject(_animSettings);
    } else {
        service<IGUIAnimation>()->stopTweenObject(_animSettings);
    }
    // An enabled bot that is idle still leaves the button open; it locks only when both are false.
    if (isActive || _autoBotModel->isAutoBotEnabled()) {
        unLockAutoBotBtn();
    } else {
        lockAutoBotBtn();
    }
}

void AutobotLogo::lockAutoBotBtn() {
    if (_parentTransition) {
        _parentTransition->lockMe({}, LockReason::Requirement);
    }
}

void AutobotLogo::unLockAutoBotBtn() {
    if (_parentTransition) {
        _parentTransition->unlockMe();
    }
}

bool AutobotLogo::isSelected() const {
    return !text::contains(_parentTransition->object()->name(), SelectedMarker);
}

void AutobotLogo::setIsSelected(bool selected) {
    // The panel reports every tab's change here. When another tab opens, this button's name lacks
    // the marker, so isSelected() gives true, equals the argument and nothing is repainted.
    if (selected != isSelected()) {
        _selectedTab = selected;
        setSelectedColors(selected);
    }
}

void AutobotLogo::setSelectedColors(bool selected) {
    // A selected tab takes _deselected, black by default, to stand out on its light ground.
    _botImg->setColor(selected ? _deselected : _selected);
    _botGearImg->setColor(selected ? _deselected : _selected);
}

} // namespace tw
