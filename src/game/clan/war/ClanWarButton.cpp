#include "game/clan/war/ClanWarButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/timers/TimerRound.h"

namespace tw {

TW_FIELDS(ClanWarButton, clanWarButton, iconImage, imageCanvasGroup, timer, attackSprite, defenceSprite);

void ClanWarButton::whenStarted() {
    clanWarButton->onClick += bind(this, &ClanWarButton::clicked);
    // The ring opens its own tooltip; in the battle phase a tap on it attacks, as one on the button does.
    timer->OnPointerClick = bind(this, [this] {
        if (_isEnabled) {
            onAttack();
        }
    });
    timer->onPreShowTooltip = bind(this, [this] { timer->preTimerInjection = _getEnemyClanName(); });
}

void ClanWarButton::updateState(bool isEnable, int timeLeft, int timeOverall, bool isAttack,
                                Delegate<std::string()> getEnemyClanName) {
    _isEnabled = isEnable;
    _getEnemyClanName = std::move(getEnemyClanName);
    imageCanvasGroup->setAlpha(isEnable ? 1 : DisableAlpha);
    iconImage->setSprite(isAttack ? attackSprite : defenceSprite);
    // In the battle the ring attacks too; its tooltip names a foe, whom the battle's state no longer carries.
    timer->setTooltipShown(!isEnable);
    // Whole units left, so that the ring reads as its tooltip's clock does: "1h" beside 01:04:59.
    timer->showRemaining(timeLeft, timeOverall, {}, TimerRound::Rounding::Down);
}

void ClanWarButton::clicked() {
    if (_isEnabled) {
        onAttack();
    } else if (timer->object()->activeInHierarchy()) {
        timer->showTooltip();
    }
}

} // namespace tw
