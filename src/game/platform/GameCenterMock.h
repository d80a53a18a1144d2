#pragma once

#include "game/platform/IAuthenticationProvider.h"

namespace tw {

class IHomeThreadHelper;

/// The provider for a platform without a games service: it signs in one fixed test user, and has no token.
class GameCenterMock final : public IAuthenticationProvider {
public:
    explicit GameCenterMock(Ptr<IHomeThreadHelper> homeThread);

    std::optional<bool> authenticated() const override { return std::nullopt; }
    Ptr<SocialUser> user() const override { return _user; }
    std::optional<std::string> serverAuthenticationData() const override;
    std::string authenticationToken() const override { return {}; }

    void authenticate(Action<> onDone) override;
    void getVerificationData(Action<>, Action<>) override {}
    void logout(Action<>) override {}
    /// Empty: there is nothing to wait for.
    Ptr<IWaitWithTimeout> waitForAuthentication(int) override { return nullptr; }

private:
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<SocialUser> _user;
};

} // namespace tw
