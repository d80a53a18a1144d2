/*
 * Forwards each request to the channel of the server named by its message's type, and passes it
 * over when that channel is empty. The richer forms wrap their callbacks into one answer receiver
 * and end in the same second form.
 */
#include "game/server/connection/ServerBase.h"

#include "game/core/scheduling/IScheduler.h"
#include "game/core/threading/WaitObjects.h"
#include "game/server/connection/RequestChannel.h"

namespace tw {

void ServerBase::sendMessage(const SMBase& message) {
    if (const Ptr<RequestChannel> requests = channel(message.serverType()))
        requests->sendMessage(message);
}

void ServerBase::sendMessage(const SMBase& message, AnswerReceiver callback, bool, bool checkSlowConnection,
                             int64_t giveUpAfter) {
    if (const Ptr<RequestChannel> requests = channel(message.serverType()))
        requests->sendMessage(message, std::move(callback), checkSlowConnection, giveUpAfter);
}

void ServerBase::sendMessage(const SMBase& message, UserDiffReceiver target, ErrorReceiver onServerError,
                             bool filterResponse, Action<> onAnswered, int64_t giveUpAfter) {
    // An inactive server is answered here and now, in the order `deliver` keeps: `onAnswered`
    // first, then the error.
    if (!isServerActive(message.serverType())) {
        onAnswered.callIfSet();
        onServerError.callIfSet(ServerErrorDisconnected);
        return;
    }
    // Weak, because the channel stores the receiver in its waiting task: a strong pointer would
    // let it keep itself alive.
    const Weak<RequestChannel> requests = channel(message.serverType());
    const std::string onlyCommand = filterResponse ? message.name : "";
    const auto deliver = [requests, onlyCommand, target, onServerError, onAnswered](const ServerAnswer& answer) {
        onAnswered.callIfSet();
        requests->deliverEvents(answer, onlyCommand, target, onServerError);
    };
    sendMessage(message, deliver, false, true, giveUpAfter);
}

Ptr<ICoroutineInstruction> ServerBase::sendMessageWait(const SMBase& message) {
    const auto answered = make<WaitForSignal>();
    sendMessage(message, bind(answered, &WaitForSignal::signal));
    return answered;
}

void ServerBase::sendImportantMessage(const SMBase& message, Action<> onSlow, Action<> onDone) {
    // An answer after 1500 ms removes this call, so `onSlow` stays silent; one after 3000 ms finds
    // it already made.
    const Ptr<ISchedulerTask> slowCall = onSlow ? _scheduler->schedule(SLOW_RESPONSE_TIMEOUT, onSlow) : nullptr;
    try {
        sendMessage(message, [scheduler = _scheduler, slowCall, onDone] {
            scheduler->remove(slowCall);
            onDone.callIfSet();
        });
    } catch (const Error&) {
        // A request that threw must not be reported as slow 2 s later.
        _scheduler->remove(slowCall);
        throw;
    }
}

} // namespace tw
