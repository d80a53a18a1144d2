#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/gui/controls/locks/LockableContainer.h"

namespace tw {

/// What the navigation panel's buttons share: while locked, a tap explains the lock instead of acting.
class LockableTransition : public Component, public ILockableView {
    TW_CLASS(LockableTransition, Component);

    /// What a tap on the lock's tooltip does, and the size of the area below it that counts too.
    Action<> redirectOnTooltipTap;
    Vec2 redirectArea;

    Ref<ButtonExtended> button() const;
    Ptr<LockableContainer> locker() const override { return _locker; }
    /// Only the lock shows, never the text.
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void runClickedOrTooltip(const std::string& buttonName, const Action<>& onClick, const Action<>& onClickBlocked);

    Ref<Image> _lock;

private:
    Ptr<LockableContainer> _locker;
};

/// A button of the navigation bar: a plain one, or a tab that opens a list of sub-buttons.
class TransitionButton : public LockableTransition {
    TW_CLASS(TransitionButton, LockableTransition);

    void initAsButton(const std::string& buttonName, Action<> onClick, Action<> onClickBlocked = {});
    void initAsTab(const std::string& buttonName, Action<> onClick, Action<> onClickBlocked = {});
};

/// Fades a tab between its idle and its active look; it is idle whenever it is shown anew.
class TransitionButtonColor : public Component {
    TW_CLASS(TransitionButtonColor, Component);

    Event<bool> onSwapColor;

    void init(Color activeContent, Color activeBackground, Color inactiveContent, Color inactiveBackground);
    void swapColorToActive(bool active, float duration = 0.1f);

protected:
    void whenStarted() override { swapColorToActive(false, 0); }
    void whenEnabled() override { swapColorToActive(false, 0); }

private:
    Color _activeContent;
    Color _activeBackground;
    Color _inactiveContent;
    Color _inactiveBackground;
};

} // namespace tw
