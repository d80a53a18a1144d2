// Sends requests with the player's input blocked. After a second the block becomes visible, with the activity icon or
// the bad-connection indicator. Answers and errors pass unchanged; nothing else is shown.
// Requests that overlap share one block, and the first answer closes it.
#pragma once

#include "game/server/IServer.h"

namespace tw {

class IClientWithUI : public virtual Object {
public:
    virtual Ptr<IServer> connection() const = 0;
    virtual bool pendingOperation() const = 0;
    /// In milliseconds, how long a request that holds the player's input waits for its answer before it is given up.
    /// A request that holds the input in some other way waits no longer.
    virtual int64_t answerBound() const = 0;

    /// Holds the block around several requests, until `endUIBlock`. Does nothing while a block is running.
    virtual void beginUIBlock() = 0;
    virtual void endUIBlock() = 0;

    virtual void sendWithUIBlock(const SMBase& message, UserDiffReceiver onDone, ErrorReceiver onError,
                                 bool filterResponse = false) = 0;
    virtual void sendWithUIBlock(const SMBase& message, AnswerReceiver onDone = {}, bool filterResponse = false) = 0;
};

} // namespace tw
