#pragma once

#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IEventDispatcher;

/// Turns the back key into the bus event "back_button_pressed".
class InputManager : public Component {
    TW_CLASS(InputManager, Component);

private:
    void frameUpdate() override;

    LazyInjection<IEventDispatcher> _eventDispatcher;
};

/// Sets the event system up for the game: only the first finger clicks, and on a dense screen a finger may slip by
/// more pixels before it drags.
///
/// The game needs no input module or raycasters of its own. The engine's event system already takes touches before the
/// mouse, counts repeated clicks within 0.3 s and lets only the first finger click once switched to; and its raycasters
/// take a touch into each camera's own pixels, so a main camera drawing at a lower resolution is hit where the finger
/// is. That mapping is exact: a whole-number scale would miss by up to a third of the screen at a ratio such as 1.5.
/// The threshold is held here, as the event system itself keeps none but the one in use.
class EventSystemCustomizer : public Component {
    TW_CLASS(EventSystemCustomizer, Component);

protected:
    void whenStarted() override;

private:
    /// In pixels at 160 to the inch.
    int _dragThreshold = 10;
};

} // namespace tw
