#pragma once

#include "base/Record.h"
#include "engine/math/Vec.h"
#include "game/gui/controls/lists/DataMarker.h"
#include "game/gui/core/views/GUIView.h"
#include "game/quest/tutorial/ITutorialObject.h"

namespace tw {

class Animator;
class ISpecialGesture;
class RectTransform;

/// The animated pointing hand of the tutorial, a child of what it points at. When that scrolls out of the visible part
/// of a list, the hand waits at the list's edge and swipes the way to scroll; it comes back when the target does.
class TutorialHand : public GUIView, public ITutorialObject, public IListItemPointer {
    TW_CLASS(TutorialHand, GUIView);

public:
    /// Also the names of the animator's parameters.
    enum class HandAnimation {
        Click,
        LongClick,
        SwipeLeft,
        SwipeRight,
        SwipeUp,
        SwipeDown,
        Filling,
        DoubleClick,
        Circle,
        ClickFree,
        CircleFree,
        Tap
    };
    /// The side of the target at which the hand stands.
    enum class AnchorsPosition { Center, Top, Bottom, Left, Right };

    void show(HandAnimation animation, AnchorsPosition position, Vec2 offset);
    /// With the animation named like the gesture's rectangle; without a gesture it only shows.
    void show(const Ref<ISpecialGesture>& gesture, AnchorsPosition position, Vec2 offset);
    using GUIView::show;

    /// Whether a hand has come into a scene since the last was destroyed: where none has, none is in sight, and nothing
    /// needs to search the scenes for one.
    static bool anyInScenes();

    int objectPriority() const override { return priority; }
    Ref<SceneObject> gameObject() const override { return object(); }

    Ref<RectTransform> handFrame;
    Ref<Animator> handAnimator;
    int priority = 0;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenEnabled() override;
    void whenDisabled() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override;
    void followClipping();
    void replaceAnimationOnce(HandAnimation swipe);
    void restoreAnimationAndPosition();
    void setParameter(const std::string& name, bool value);

    std::string _stateName;
    std::string _replaceStateName;
    Ref<RectTransform> _maskRectTransform;
    Vec3 _handDefaultPosition;
};
TW_ENUM(TutorialHand::HandAnimation);
TW_ENUM(TutorialHand::AnchorsPosition);

} // namespace tw
