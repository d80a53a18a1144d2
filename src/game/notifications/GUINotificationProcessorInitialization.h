#pragma once

// Starts and ends the processors that turn changes of the player's state into badges and toasts.

#include "game/core/events/Disposables.h"

namespace tw {

/// The processors of the running game. It is a service so that none of them outlives its container.
class RunningNotificationProcessors : public Disposables {};

namespace GUINotificationProcessorInitialization {

/// Once the game has started.
void Init();
/// At a reset, before the notification store is removed.
void Dispose();

} // namespace GUINotificationProcessorInitialization

} // namespace tw
