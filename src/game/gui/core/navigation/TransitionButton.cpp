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

namespace {

/// The parts that take the content colour, each when the template has it: the label, the icon and the lock.
List<Ref<Graphic>> contentParts(ObjectArg button) {
    List<Ref<Graphic>> parts{SceneUtils::findChildRecursive<Text>(button, "Text"),
                             SceneUtils::findChildRecursive<Image>(button, "Icon"),
                             SceneUtils::findChildRecursive<Image>(button, "Locked")};
    parts.removeIf([](const Ref<Graphic>& part) { return !part; });
    return parts;
}

} // namespace

// The icon and the lock darken with the label while the button is pressed. The pictures of the bar's template
// ("_buttonTemplate" of "GUI/Panels/TransitionPanel") are in colour, so a pressed button or an open tab shows them as
// black shapes; on the light ground, beside the black label, they still read, and the look tells the pressed or open
// button from the others.
void TransitionButton::initAsButton(const std::string& buttonName, Action<> onClick, Action<> onClickBlocked) {
    button()->setTransition(Transition::ColorTint);
    for (const Ref<Graphic>& part : contentParts(object())) {
        button()->addTargetGraphic(part, GUIConstant::colorBlockContent(1, 1));
    }
    button()->setColors(GUIConstant::colorBlockBackground(TransitionPanel::InactiveColor.a, 1));
    getComponent<Image>()->setColor(Color::white());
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
    for (const Ref<Graphic>& part : contentParts(object())) {
        part->crossFadeTint(active ? _activeContent : _inactiveContent, duration);
    }
    if (const Ref<Image> background = getComponent<Image>()) {
        background->crossFadeTint(active ? _activeBackground : _inactiveBackground, duration);
    }
    onSwapColor(active);
}

} // namespace tw
