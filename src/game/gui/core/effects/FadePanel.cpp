/*
 * Prepares the fader layers once, then switches the input block and its activity sign on and off.
 * `GameEffects` counts input as blocked while the object of `faderBlock` is active, whatever its
 * fade value.
 */
#include "game/gui/core/effects/FadePanel.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/core/effects/FadePanelElement.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(FadePanel, faderScreen, faderBlock, faderBackground, badConnectionIndicator, activityIndicator);

void FadePanel::whenCreated() {
    faderScreen->init();
    faderBlock->init();
    // In front of the faders' layers, whatever their order.
    GUIUtils::fixDiagramOverlap(badConnectionIndicator);
    GUIUtils::fixDiagramOverlap(activityIndicator);
    faderBackground->setActive(false);
    faderBackground->getComponent<Button>()->onClick += bind(this, [this] { onBackgroundFaderClick.callIfSet(); });
}

void FadePanel::blockInput(bool silent, std::optional<bool> activityIcon) {
    constexpr float kDimmed = 0.5f;
    // An explicit `activityIcon` wins over `silent`: (true, true) shows the sign and (true, {})
    // does not. While the bad connection sign is up, neither shows it.
    activityIndicator->setActive(activityIcon.value_or(!silent) && !badConnectionIndicator->activeSelf());
    faderBlock->object()->setAsLastSibling();
    // A silent block fades to 0, so `ignoreMinimal` must be true here or `setFade` would switch
    // the object off.
    faderBlock->setFade(silent ? 0 : kDimmed, true, true);
    if (!silent) {
        activityIndicator->setAsLastSibling();
    }
}

void FadePanel::unblockInput() {
    // First, since a listener of the blocker may block again.
    activityIndicator->setActive(false);
    faderBlock->setFade(0, false, true);
}

} // namespace tw
