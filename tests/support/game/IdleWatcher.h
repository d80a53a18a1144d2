#pragma once

#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {

/// An idle-moment watcher that is idle whenever the test says so, for a waiter made by hand: the waiter asks it, and
/// the test calls the waiter's `runWhenPossible` where the game would.
struct IdleWatcher : IGameModeWatcher {
    void registerWaiter(const Ptr<GameModeWatcherInstance>&) override {}
    void add(const Ptr<GameModeWatcherInstance>&) override {}
    void remove(const Ptr<GameModeWatcherInstance>&) override {}
    void updateWatchers() override {}
    void reset() override {}
    std::optional<std::string> environmentRegion() const override { return std::nullopt; }
    bool idleMoment() const override { return idle; }
    bool noInteraction() const override { return idle; }
    bool cameraAnimated() const override { return false; }
    bool regionScreenReady() const override { return true; }
    bool notBattle() const override { return true; }

    bool idle = false;
};

} // namespace tw
