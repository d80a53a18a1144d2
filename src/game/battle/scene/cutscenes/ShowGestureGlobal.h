#pragma once

#include "base/Event.h"
#include "engine/timeline/TimelineItem.h"
#include "game/battle/engine/steps/GestureMeta.h"

namespace tw {

/// The names are those of the widgets. `Free` stands for `CircleFree` or `ClickFree`, at random.
enum class GestureType {
    Click,
    MultiClick,
    Free,
    Circle,
    ClickFree,
    CircleFree,
    MultiSelect = 8,
    Tap,
    SwipeLeft,
    SwipeRight,
    SwipeUp,
    SwipeDown,
};
TW_ENUM(GestureType);

/// Asks for a quick-time gesture. Our cutscenes are written as text and previewed in play, so the action has no
/// editing-preview mode, and no events to hand the previewed gesture around.
class ShowGestureGlobal : public TimelineItem {
    TW_CLASS(ShowGestureGlobal, TimelineItem);

    /// The kind of step that the gesture is meant for; `None` is any.
    enum class Filters { None, Selector, Regular, Free, Crit };

    /// (filter, gesture name, settings, whether it is the shot's last gesture)
    static inline Event<Filters, const std::string&, const Ptr<GestureChangedMeta>&, bool> onShowGesture;
    static inline Event<> onHideGesture;

    void Trigger() override;

    Filters filter = Filters::None;
    GestureType gestureType = GestureType::Click;
    Ref<ShowGestureGlobal> nextGesture;
    Ptr<GestureChangedMeta> gestureSettings;
};
TW_ENUM(ShowGestureGlobal::Filters);

} // namespace tw
