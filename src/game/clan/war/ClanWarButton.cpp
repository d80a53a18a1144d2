/*
 * Shows one clan war as a button with a timer ring. updateState must run before the first tap, as
 * it attaches the click handler and stores the state that clicked and preTooltipShown read later.
 */
#include "game/clan/war/ClanWarButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/timers/TimerRound.h"

namespace tw {

TW_FIELDS(ClanWarButton, clanWarButton, iconImage, imageCanvasGroup, timer, attackSprite, defenceSprite, iconButton);

void ClanWarButton::updateState(bool isEnable, int timeLeft, int timeOverall, bool isAttack,
                                Delegate<std::string()> getEnemyClanName) {
    _getEnemyClanName = std::move(getEnemyClanName);
    _isEnabled = isEnable;
    imageCanvasGroup->setAlpha(isEnable ? 1 : DisableAlpha);
    iconImage->setSprite(isAttack ? attackSprite : defenceSprite);
    // Cleared first because updateState can run repeatedly; otherwise handlers would pile up and
    // one tap would raise onAttack several times.
    clanWarButton->onClick.clear();
    clanWarButton->onClick += bind(this, &ClanWarButton::clicked);
    // Whole units left, so that the ring reads as its tooltip's clock does: "1h" beside 01:04:59.
    timer->showRemaining(timeLeft, timeOverall, {}, TimerRound::Rounding::Down);
    timer->onPreShowTooltip = bind(this, &ClanWarButton::preTooltipShown);
    iconButton->setInteractable(!isEnable);
    if (const Ref<Image> target = iconButton->getComponent<Image>()) {
        // Once attacking is possible, the ring's image stops catching touches as well.
        target->setRaycastTarget(!isEnable);
    }
}

void ClanWarButton::clicked() {
    if (_isEnabled) {
        onAttack();
    } else if (timer->object()->activeInHierarchy()) {
        timer->showTooltip();
    }
}

void ClanWarButton::preTooltipShown() {
    // The name is fetched at each showing, and is empty when no getter was given.
    timer->preTimerInjection = _getEnemyClanName ? _getEnemyClanName() : std::string();
}

} // namespace tw
