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
class EventSystemCustomizer : public Component {
    TW_CLASS(EventSystemCustomizer, Component);

protected:
    void whenStarted() override;

private:
    /// In pixels at 160 to the inch.
    int _dragThreshold = 10;
};

} // namespace tw
