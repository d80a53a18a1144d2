// The sending half of `IServer`, in terms of one request channel for each server.
#pragma once

#include "game/server/IServer.h"

namespace tw {

class IScheduler;
class RequestChannel;

class ServerBase : public IServer {
public:
    void sendMessage(const SMBase& message) override;
    void sendMessage(const SMBase& message, AnswerReceiver callback, bool filterResponse = false,
                     bool checkSlowConnection = true, int64_t giveUpAfter = 0) override;
    void sendMessage(const SMBase& message, UserDiffReceiver target, ErrorReceiver onServerError,
                     bool filterResponse = false, Action<> onAnswered = {}, int64_t giveUpAfter = 0) override;
    Ptr<ICoroutineInstruction> sendMessageWait(const SMBase& message) override;
    void sendImportantMessage(const SMBase& message, Action<> onSlow = {}, Action<> onDone = {}) override;

protected:
    explicit ServerBase(Ptr<IScheduler> scheduler) : _scheduler(std::move(scheduler)) {}

    /// Empty after `shutdown`; a request then goes nowhere.
    virtual Ptr<RequestChannel> channel(ServerType type) const = 0;

    const Ptr<IScheduler> _scheduler;
};

} // namespace tw
