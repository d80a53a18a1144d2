#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// The functions that run at the turns of the application's life, each list in its order. They are listed in
/// app/Hooks.cpp rather than marked and found by reflection; every hook has the same priority, so a list's order is
/// the order in which they run.
struct LifecycleHooks : virtual Object {
    using Hooks = List<void (*)()>;

    /// When the first scene is made, and on its first frame.
    Hooks firstStartMethods;
    Hooks firstStartHomeThreadMethods;
    Hooks applicationSuspendMethods;
    Hooks applicationAwakeMethods;
    Hooks applicationQuitMethods;
};

/// The first piece of the game to run: it calls the hooks. The first one lives until the process ends, and those that
/// come with later loads of its scene remove themselves.
class InitializationHelper : public Component {
    TW_CLASS(InitializationHelper, Component);

    /// Run the first-start list, or the list of the first frame, again on demand; nothing changes whether a later
    /// helper runs them. Only the first helper holds the lists.
    void intializeOnFirstRun() const;
    void intializeOnFirstRunHomeThread() const;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    /// A hook that throws is logged, and the others still run.
    static void executeAll(const LifecycleHooks::Hooks& methods);

    /// Empty in all but the first.
    Ptr<LifecycleHooks> _hooks;
};

} // namespace tw
