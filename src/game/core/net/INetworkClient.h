// One TCP connection that carries frames, each ended by a zero byte. Its events come on the main thread, in order:
// `onConnected` first and `onClosed` last, or else `onConnectionError` alone. Make a new client for every attempt.
#pragma once

#include "base/Event.h"

#include <string>
#include <string_view>

namespace tw {

class INetworkClient : public virtual Object {
public:
    Event<> onConnected;
    Event<const std::string&> onConnectionError;
    /// One frame without its ending zero. One longer than `kMaxFrameSize` is the beginning of an oversized frame.
    Event<const std::string&> onReceived;
    Event<> onSent;
    Event<> onClosed;

    /// In milliseconds; 0 for none.
    virtual int sendTimeout() const = 0;
    virtual void setSendTimeout(int milliseconds) = 0;
    virtual bool isConnected() const = 0;

    /// Starts an attempt; false while an earlier one is still active.
    virtual bool connect(const std::string& host, int port) = 0;
    /// Queues one frame. It waits during a connection attempt, and is lost when there is neither that nor a connection.
    virtual void send(std::string_view bytes) = 0;
    /// Asks the connection to end and returns at once.
    virtual void close() = 0;
    /// Returns once the socket is closed. `onClosed` still comes in a later tick.
    virtual void closeSync() = 0;

    /// Removes an object's handlers from all five events.
    void unsubscribe(const Object* listener) {
        onConnected.removeAll(listener);
        onConnectionError.removeAll(listener);
        onReceived.removeAll(listener);
        onSent.removeAll(listener);
        onClosed.removeAll(listener);
    }
};

} // namespace tw
