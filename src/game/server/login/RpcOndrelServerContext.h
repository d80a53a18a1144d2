// Wraps one registration call as a wait object and keeps its outcome.
#pragma once

#include "game/server/login/IRpcOndrelServer.h"

namespace tw {

class RpcOndrelServerContext : public IRpcOndrelServerContext {
public:
    explicit RpcOndrelServerContext(Ptr<IRpcOndrelServer> server) : _server(std::move(server)) {}

    Ptr<ICoroutineInstruction> socialAuthentication(const OndrelRegistrationContext& data) override;
    Ptr<SocialApplication> socialApplicationReply() const override { return _reply; }
    const std::string& error() const override { return _error; }

private:
    Ptr<IRpcOndrelServer> _server;
    Ptr<SocialApplication> _reply;
    std::string _error;
};

} // namespace tw
