#pragma once

#include "engine/scene/Component.h"

namespace tw {

class CanvasGroup;
class TweenAnimation;

/// The lock with two turning gears on the map label of the bot's target ("GUI/Widgets/AutobotVictimView").
class AutobotVictimView : public Component {
    TW_CLASS(AutobotVictimView, Component);

    bool isLocked() const { return _locked; }
    void setIsLocked(bool locked);
    void Lock() { setIsLocked(true); }
    void Unlock() { setIsLocked(false); }

private:
    Ref<CanvasGroup> _lockCanvasGroup;
    Ref<TweenAnimation> _bigGear;
    Ref<TweenAnimation> _littleGear;
    bool _locked = false;
};

} // namespace tw
