#pragma once

// The bases of the kinds that wait: for the event bus, for a battle, or for windows.

#include "game/core/Payload.h"
#include "game/quest/actions/BaseAction.h"

namespace tw {

class IEventDispatcher;
class IGUIView;

/// Ends on a bus event.
class BaseTrigger : public BaseAction {
public:
    BaseTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(std::move(log)), _eventDispatcher(std::move(eventDispatcher)) {}

    void Execute(const Ptr<BaseActionData>& actionData) override;

protected:
    /// The events to listen to; a kind overrides either or both.
    virtual std::string triggerName() const { return {}; }
    virtual List<std::string> triggersName() const { return {}; }
    /// Ends the action, unless a kind looks at the parameter first.
    virtual void eventExecuted(const Payload& parameter);
    void shutdownActions(bool isHardShutdown) override;
    /// Subscribes to the events, as `Execute` does, and lets go of them again.
    void listen();
    void stopListening();

    const Ptr<IEventDispatcher> _eventDispatcher;

private:
    List<Ptr<IDisposable>> _subscriptions;
};

/// Acts on the running battle, or on the next one as soon as that is ready. The base is a kind of its own,
/// "battle_action", with no data: no quest file can name it, but the factory makes it.
class BattleAction : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override;

protected:
    /// A kind acts on the battle here and ends; the base itself only waits.
    virtual void battleReady() {}
    void actionEnd(std::optional<bool> result = std::nullopt) override;
    void shutdownActions(bool isHardShutdown) override;

    bool _isExecuted = false; // from `Execute` until the end report
};

/// Ends when all the windows that it waits for are ready.
class BaseActionWaitable : public BaseAction {
public:
    using BaseAction::BaseAction;

protected:
    void addToWait(const Ref<IGUIView>& view);
    void removeWaiting(Ref<IGUIView> view);
    void checkEnd();
    /// Lets go of the windows without an end report: the node that shuts the action down is over already.
    void shutdownActions(bool isHardShutdown) override;

private:
    List<Ref<IGUIView>> _waitForList;
};

} // namespace tw
