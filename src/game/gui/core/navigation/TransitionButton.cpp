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

/// The parts that take the content colour, when the template has it: the label. The icon and the lock are pictures in
/// colour, which a dark tint would flatten into black shapes; they read as they are on either ground.
List<Ref<Graphic>> contentParts(ObjectArg button) {
    List<Ref<Graphic>> parts{SceneUtils::findChildRecursive<Text>(button, "Text")};
    parts.removeIf([](const Ref<Graphic>& part) { return !part; });
    return parts;
}

} // namespace

// The label darkens on the light ground while the button is pressed, or while its tab stands open: the ground and the
// label tell that button from the others, and its icon stays the picture that names it.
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
