/*
 * Turns the server's two callbacks into one wait object: whichever runs stores the reply or the
 * error first and signals afterwards, so that a resumed routine finds the outcome in place.
 */
#include "game/server/login/RpcOndrelServerContext.h"

#include "game/core/threading/WaitObjects.h"

namespace tw {

Ptr<ICoroutineInstruction> RpcOndrelServerContext::socialAuthentication(const OndrelRegistrationContext& data) {
    _error.clear();
    const auto ended = make<WaitForSignal>();
    const auto onDone = [this, ended](const Ptr<SocialApplication>& reply) {
        _reply = reply;
        ended->signal();
    };
    const auto onError = [this, ended](const std::string& error) {
        _error = error;
        ended->signal();
    };
    _server->socialAuthentication(data, bind(this, onDone), bind(this, onError));
    return ended;
}

} // namespace tw
