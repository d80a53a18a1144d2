/*
 * Lets a tap through to onClick while unlocked, and shows a tooltip with the reason while locked.
 * There are two ways to lock: lockButton swaps the background sprite, lockContextMenu recolours
 * label and icon. Each has its own unlock, which restores only that look, so they must be used in
 * pairs.
 */
#include "game/gui/controls/buttons/LockableButton.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/buttons/ButtonExtended.h"

namespace tw {

TW_TABLE(LockableButton) {
    TW_MEMBERS(label, btn, iconColor, activeSprite, inactiveSprite);
    TW_OPTIONAL(icon, btnBack);
}

void LockableButton::whenStarted() {
    // The single click is used, so a press that was raised as a hold neither acts nor shows the
    // tooltip.
    btn->onClickSingle += bind(this, &LockableButton::clickAction);
}

void LockableButton::clickAction() {
    // Without a listener even a locked button stays silent and shows no tooltip.
    if (!onClick) {
        return;
    }
    if (!_isLocked) {
        onClick();
        return;
    }
    const FormatArgs injections = _toolTipInjection ? FormatArgs{*_toolTipInjection} : FormatArgs();
    // Ready-made settings win over the stored reason, path and injection.
    Tooltip::show(_tooltipSettings.value_or(Tooltip::Settings(label, _lockedReason, _path, injections)), label);
}

void LockableButton::setLocaked(std::string lockReason, Injection toolTipInjection) {
    _lockedReason = std::move(lockReason);
    _toolTipInjection = std::move(toolTipInjection);
    _isLocked = true;
}

void LockableButton::lockButton(std::string lockReason, Injection toolTipInjection, std::string path) {
    // The template's own locked sprite comes first, the shared one is the fallback.
    showLocked(inactiveSprite ? inactiveSprite : GUIConstant::ButtonLocked());
    _path = std::move(path);
    setLocaked(std::move(lockReason), std::move(toolTipInjection));
}

void LockableButton::lockButton(Tooltip::Settings tooltipSettings) {
    showLocked(GUIConstant::ButtonLocked());
    _tooltipSettings = std::move(tooltipSettings);
    _isLocked = true;
}

void LockableButton::showLocked(const Ptr<Sprite>& background) {
    // A template need not name its own background a second time.
    activeSprite = activeSprite ? activeSprite : btnBack->sprite();
    btnBack->setSprite(background);
}

void LockableButton::unlockButton(const Ptr<Sprite>& unlock) {
    // A sprite given here is also the one that later unlocks return to.
    activeSprite = unlock ? unlock : activeSprite;
    if (activeSprite) {
        btnBack->setSprite(activeSprite);
    }
    // Cleared so that a later lock by reason shows its own text instead of these settings.
    _tooltipSettings.reset();
    _isLocked = false;
}

void LockableButton::lockContextMenu(std::string lockReason, Injection toolTipInjection) {
    paint(GUIConstant::ColorPaltry(), GUIConstant::ColorPaltry());
    setLocaked(std::move(lockReason), std::move(toolTipInjection));
}

void LockableButton::unlockContextMenu() {
    paint(Color::white(), iconColor);
    _isLocked = false;
}

void LockableButton::paint(Color labelColor, Color iconTint) const {
    label->setColor(labelColor);
    if (icon) {
        icon->setColor(iconTint);
    }
}

} // namespace tw
