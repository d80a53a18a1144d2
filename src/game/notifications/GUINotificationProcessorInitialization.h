#pragma once

// Starts and ends the processors that turn changes of the player's state into badges and toasts.

#include "base/List.h"
#include "base/Ptr.h"

namespace tw {

class GUINotificationProcessor;

/// The processors of the running game, in the order made. It is a service so that none of them outlives its container.
class RunningNotificationProcessors : public IDisposable {
public:
    void add(Ptr<GUINotificationProcessor> processor);
    /// Disposes them in the order made, and forgets them.
    void Dispose() override;

    const List<Ptr<GUINotificationProcessor>>& processors() const { return _processors; }

private:
    List<Ptr<GUINotificationProcessor>> _processors;
};

namespace GUINotificationProcessorInitialization {

/// Once the game has started. A second call replaces the processors, so that no change is counted twice.
void Init();
/// At a reset, before the notification store is removed.
void Dispose();

} // namespace GUINotificationProcessorInitialization

} // namespace tw
