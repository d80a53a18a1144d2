#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class CanvasGroup;
class Image;
class Sprite;
class TimerRound;

/// The button of a clan war beside the map. Before the battle it only tells who the enemy is.
class ClanWarButton : public Component {
    TW_CLASS(ClanWarButton, Component);

    static constexpr float DisableAlpha = 0.5f;

    Event<> onAttack;

    /// The times are seconds.
    void updateState(bool isEnable, int timeLeft, int timeOverall, bool isAttack,
                     Delegate<std::string()> getEnemyClanName);

protected:
    void whenStarted() override;

private:
    void clicked();

    Ref<Button> clanWarButton;
    Ref<Image> iconImage;
    Ref<CanvasGroup> imageCanvasGroup;
    Ref<TimerRound> timer;
    Ptr<Sprite> attackSprite;
    Ptr<Sprite> defenceSprite;
    Delegate<std::string()> _getEnemyClanName;
    bool _isEnabled = false;
};

} // namespace tw
