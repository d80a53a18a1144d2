#pragma once

#include "game/platform/IAuthenticationProvider.h"

namespace tw {

/// The provider for a platform without a games service: it signs in one fixed test user, and has no token.
class GameCenterMock final : public AuthenticationProviderBase {
public:
    GameCenterMock(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread);

    std::string authenticationToken() const override { return {}; }

    /// On the next tick; the outcome stays unset.
    void authenticate(Action<> onDone) override;
    void getVerificationData(Action<>, Action<>) override {}
    void logout(Action<>) override {}
    /// Empty: there is nothing to wait for.
    Ptr<IWaitWithTimeout> waitForAuthentication(int) override { return nullptr; }
};

} // namespace tw
