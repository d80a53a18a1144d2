// All traffic with the game, chat and user-info servers. A request goes to the server that its record names.
// For one packet the order is: `onBeforeData` for each event, `onData` for each event, the request's receiver,
// `onDispatched`; all in the tick after it arrived. Error answers come at once, and raise none of the three.
#pragma once

#include "base/Event.h"
#include "game/core/Listener.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/SMBase.h"

namespace tw {

class ICoroutineInstruction;
struct SocialApplication;

/// It may take the answer or nothing.
using AnswerReceiver = Listener<const ServerAnswer&>;
/// Takes an event's name and its diff of the player document.
using UserDiffReceiver = Action<const std::string&, const Json&>;
using ErrorReceiver = Action<const std::string&>;

class IServer : public virtual Object {
public:
    /// A connection became ready, after a login or a resume.
    Event<ServerType> onConnected;
    Event<ServerType> onConnectionClose;
    /// (good, command): false when a request has waited for two seconds, true when such a request is answered.
    Event<bool, const std::string&> connectionStateCallback;
    /// (server, command): a request that was to be given up after a while has had no answer in that time. Its receiver
    /// has had "disconnected", and an answer that still comes is dropped.
    Event<ServerType, const std::string&> onRequestGivenUp;
    /// (name, error): a model or a receiver failed while a reply or a push was applied, so what the document holds is
    /// no longer known to be what the server holds.
    Event<const std::string&, const std::string&> onApplyFailed;
    /// (name, event)
    Event<const std::string&, const Json&> onBeforeData;
    Event<const std::string&, const Json&> onData;
    Event<> onDispatched;

    /// Both are empty until the web login has succeeded.
    virtual const std::string& userId() const = 0;
    virtual const std::string& authToken() const = 0;

    /// The web login, which must precede `connect`.
    virtual void socialAuthentication(bool isMainAuth, Action<const Ptr<SocialApplication>&> onDone,
                                      ErrorReceiver onError) = 0;
    /// Asks the lobby and connects all three servers. The outcome comes on the bus (see ServerEventsName.h).
    virtual void connect() = 0;
    virtual void close() = 0;
    /// Ends the connections for good.
    virtual void shutdown() = 0;

    /// Sends without waiting for an answer; the reply's events still reach the models.
    virtual void sendMessage(const SMBase& message) = 0;
    /// The receiver is called exactly once. Throws while an earlier request that is answered by the same name waits.
    /// The whole answer is delivered, so `filterResponse` makes no difference in this form. With a `giveUpAfter` of
    /// more than 0 milliseconds, a request still unanswered then is given up (see `onRequestGivenUp`).
    virtual void sendMessage(const SMBase& message, AnswerReceiver callback, bool filterResponse = false,
                             bool checkSlowConnection = true, int64_t giveUpAfter = 0) = 0;
    /// Calls `target` for each event of the answer; with `filterResponse`, only for those named like the request.
    /// Fails at once when the connection is not ready. `onAnswered` precedes the others, whatever the outcome.
    virtual void sendMessage(const SMBase& message, UserDiffReceiver target, ErrorReceiver onServerError,
                             bool filterResponse = false, Action<> onAnswered = {}, int64_t giveUpAfter = 0) = 0;
    /// Ready once the answer or an error has arrived.
    virtual Ptr<ICoroutineInstruction> sendMessageWait(const SMBase& message) = 0;
    /// `onSlow` comes after two seconds without an answer, `onDone` with the answer or an error.
    virtual void sendImportantMessage(const SMBase& message, Action<> onSlow = {}, Action<> onDone = {}) = 0;

    virtual bool isMainServerActive() const = 0;
    virtual bool isServerActive(ServerType type) const = 0;
    /// Pings the game server. While that is not ready, nothing is sent and `onDone` is never called.
    virtual void sendPing(Action<> onDone) = 0;
};

} // namespace tw
