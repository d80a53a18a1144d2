// The signed call that registers, or signs in, the device and the player with the lobby.
#pragma once

#include "base/Delegate.h"
#include "base/Routine.h"
#include "game/server/login/SocialApplication.h"

namespace tw {

class IRpcOndrelServer : public virtual Object {
public:
    /// The error is the HTTP client's error code in decimal, or "bad_answer".
    virtual void socialAuthentication(const OndrelRegistrationContext& data,
                                      Action<const Ptr<SocialApplication>&> onDone,
                                      Action<const std::string&> onError) = 0;
};

/// The same call for step routines. Take a new one from `ISmartFactory<IRpcOndrelServerContext>` for each call.
/// It has no members for a front server's parameters or a connection's: the registration's answer carries neither,
/// so they would always be empty, and the start-up takes both from the lobby's server list and the meta answer.
class IRpcOndrelServerContext : public virtual Object {
public:
    /// Ready when the call has ended, one way or the other.
    virtual Ptr<ICoroutineInstruction> socialAuthentication(const OndrelRegistrationContext& data) = 0;

    virtual Ptr<SocialApplication> socialApplicationReply() const = 0;
    virtual const std::string& error() const = 0;
    bool isError() const { return !error().empty(); }
};

} // namespace tw
