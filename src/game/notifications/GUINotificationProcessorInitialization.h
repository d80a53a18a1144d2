#pragma once

// Starts the processors that turn changes of the player's state into badges and toasts.

namespace tw {

namespace GUINotificationProcessorInitialization {

void Init();

} // namespace GUINotificationProcessorInitialization

} // namespace tw
