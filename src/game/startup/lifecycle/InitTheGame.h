// The start-up hooks that set the game going.
#pragma once

namespace tw {

namespace InitTheGame {
/// Starts the controller and the outside services, and takes the first scene as the bootstrap screen.
void init();
} // namespace InitTheGame

/// The scene that is never unloaded: the drivers of the services, sound, and the canvas of all windows.
namespace PermanentObjects {
void init();
/// Replaces the canvas, and all that the last run left on it, with a fresh copy.
void refreshGlobalGameobjects();
} // namespace PermanentObjects

} // namespace tw
