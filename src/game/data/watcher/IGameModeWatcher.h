#pragma once

#include "base/Ptr.h"

#include <optional>
#include <string>

namespace tw {

class GameModeWatcherInstance;

/// Lets pop-ups wait for a moment when they interrupt nothing. Whenever something happens that can end a busy phase,
/// it asks its waiters in their order and lets the first one whose moment has come act. It has no timer.
class IGameModeWatcher : public virtual Object {
public:
    // These three are called by the waiters themselves. A registered waiter is kept until `reset`. (Registering is
    // `registerWaiter`, the plain word being taken by the language.)
    virtual void registerWaiter(const Ptr<GameModeWatcherInstance>& subscriber) = 0;
    virtual void add(const Ptr<GameModeWatcherInstance>& subscriber) = 0;
    virtual void remove(const Ptr<GameModeWatcherInstance>& subscriber) = 0;

    /// Asks the waiters now.
    virtual void updateWatchers() = 0;

    /// Disposes every waiter, for a new run of the game.
    virtual void reset() = 0;

    /// The current screen's environment scene, in lower case.
    virtual std::optional<std::string> environmentRegion() const = 0;

    /// The player looks at a region or the clan-war sea, and nothing is open, blocked or moving.
    virtual bool idleMoment() const = 0;

    virtual bool noInteraction() const = 0;
    virtual bool cameraAnimated() const = 0;
    virtual bool regionScreenReady() const = 0;
    virtual bool notBattle() const = 0;
};

} // namespace tw
