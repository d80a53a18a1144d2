#pragma once

#include "base/List.h"

namespace tw {

/// What each run of the game starts, and what a restart clears, of the features that the game model must not know.
/// The lists are in app/Hooks.cpp.
struct SessionHooks : virtual Object {
    using Hooks = List<void (*)()>;

    /// As the downloaded game data is read, after the heroes.
    Hooks gameDataMethods;
    /// Once "game_start" has been taken in and the player's state is ready.
    Hooks gameStartMethods;
    /// Before the document of the next run arrives.
    Hooks restartMethods;
};

} // namespace tw
