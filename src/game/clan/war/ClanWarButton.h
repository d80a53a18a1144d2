#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class CanvasGroup;
class Image;
class Sprite;
class TimerRound;

/// The button of a clan war beside the map. In the battle it attacks; before it, the button and its ring only tell who
/// the enemy is and when the battle begins.
class ClanWarButton : public Component {
    TW_CLASS(ClanWarButton, Component);

    static constexpr float DisableAlpha = 0.5f;

    Event<> onAttack;

    /// The times are seconds.
    void updateState(bool isEnable, int timeLeft, int timeOverall, bool isAttack,
                     Delegate<std::string()> getEnemyClanName);

    /// Puts the foe's name before the time of the ring's tooltip.
    void preTooltipShown();

private:
    void clicked();

    Ref<Button> clanWarButton;
    Ref<Image> iconImage;
    Ref<CanvasGroup> imageCanvasGroup;
    Ref<TimerRound> timer;
    /// The ring's own button, which takes touches only before the battle.
    Ref<Button> iconButton;
    Ptr<Sprite> attackSprite;
    Ptr<Sprite> defenceSprite;
    Delegate<std::string()> _getEnemyClanName;
    bool _isEnabled = false;
};

} // namespace tw
