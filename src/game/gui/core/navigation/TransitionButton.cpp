#include "game/gui/core/navigation/TransitionButton.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tabs/TabButton.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/navigation/TransitionPanel.h"

namespace tw {

TW_TABLE(LockableTransition) {
    TW_OPTIONAL(_lock);
}
TW_TABLE(TransitionButton) {}
TW_TABLE(TransitionButtonColor) {}

Ref<ButtonExtended> LockableTransition::button() const {
    return getComponent<ButtonExtended>();
}

void LockableTransition::lockMe(const std::string&, LockReason reason) {
    if (!_locker) {
        _locker = make<LockableContainer>()->init({_lock->object()});
    }
    _locker->lockMe(nullptr, nullptr, {}, {}, reason);
}

void LockableTransition::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

void LockableTransition::runClickedOrTooltip(const std::string& buttonName, const Action<>& onClick,
                                             const Action<>& onClickBlocked) {
    if (!LazyLockableContainerExtension::lockedNotNull(_locker)) {
        onClick.callIfSet();
        return;
    }
    const std::optional<GlobalFlags> flag = _locker->lockingFlag;
    const int level = flag ? RequirementsHelper::level(service<IQuestLibrary>()->requirements(*flag)) : 0;
    Tooltip::Settings settings(object(), "transition_requirements", buttonName, {level});
    settings.redirectAction = redirectOnTooltipTap;
    settings.redirectAreaSize = redirectArea;
    Tooltip::show(std::move(settings), object());
    GUIUtils::shakeLock(_lock);
    onClickBlocked.callIfSet();
}

// Here and on the tabs only the ground and the label change colour: the icons are painted in their own.
void TransitionButton::initAsButton(const std::string& buttonName, Action<> onClick, Action<> onClickBlocked) {
    button()->setTransition(Transition::ColorTint);
    if (const Ref<Text> label = SceneUtils::findChildRecursive<Text>(object(), "Text")) {
        button()->addTargetGraphic(label, GUIConstant::colorBlockContent(1, 1));
    }
    button()->setColors(GUIConstant::colorBlockBackground(TransitionPanel::InactiveColor.a, 1));
    button()->onClickSingle += bind(this, [=, this] { runClickedOrTooltip(buttonName, onClick, onClickBlocked); });
    getComponent<TabButton>()->setEnabled(false);
    // Setting the colours repaints the button at once, so it needs no switching off and on to show them.
}

void TransitionButton::initAsTab(const std::string& buttonName, Action<> onClick, Action<> onClickBlocked) {
    const Ref<TransitionButtonColor> colors = object()->addComponent<TransitionButtonColor>();
    colors->init(Color::black(), Color::white(), Color::white(), TransitionPanel::InactiveColor);
    button()->setTransition(Transition::None);
    button()->onClick += bind(this, [=, this] { runClickedOrTooltip(buttonName, onClick, onClickBlocked); });
    button()->onDown += bind(colors, [colors] { colors->swapColorToActive(true); });
    button()->onUp += bind(this, [this, colors] {
        if (LazyLockableContainerExtension::lockedNotNull(locker())) {
            colors->swapColorToActive(false);
        }
    });
    button()->onExit += bind(this, [this, colors] {
        if (!getComponent<TabButton>()->isSelected()) {
            colors->swapColorToActive(false);
        }
    });
}

void TransitionButtonColor::init(Color activeContent, Color activeBackground, Color inactiveContent,
                                 Color inactiveBackground) {
    _activeContent = activeContent;
    _activeBackground = activeBackground;
    _inactiveContent = inactiveContent;
    _inactiveBackground = inactiveBackground;
}

void TransitionButtonColor::swapColorToActive(bool active, float duration) {
    if (const Ref<Text> label = SceneUtils::findChildRecursive<Text>(object(), "Text")) {
        label->crossFadeTint(active ? _activeContent : _inactiveContent, duration);
    }
    if (const Ref<Image> background = getComponent<Image>()) {
        background->crossFadeTint(active ? _activeBackground : _inactiveBackground, duration);
    }
    onSwapColor(active);
}

} // namespace tw
