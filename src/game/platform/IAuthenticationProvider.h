#pragma once

#include "base/Delegate.h"

#include <optional>
#include <string>

namespace tw {

class IHomeThreadHelper;
class ILog;
class IWaitWithTimeout;

struct SocialUser : virtual Object {
    std::string id;
    std::string userName;
    std::string alias;
};

/// The sign-in with the device's games service.
class IAuthenticationProvider : public virtual Object {
public:
    /// Absent while no sign-in has finished.
    virtual std::optional<bool> authenticated() const = 0;
    /// Empty until a sign-in has succeeded.
    virtual Ptr<SocialUser> user() const = 0;
    /// What proves the sign-in to the server; present exactly while the player is signed in.
    virtual std::optional<std::string> serverAuthenticationData() const = 0;
    /// Whether a sign-in gave up waiting; no provider sets it.
    virtual bool authenticationTimeout() const = 0;
    virtual std::string authenticationToken() const = 0;

    /// `onDone` runs only after a success. A failure is remembered, so that start-up does not ask again.
    virtual void authenticate(Action<> onDone = {}) = 0;
    /// Drops the proof of an earlier sign-in; this service has none to fetch.
    virtual void getVerificationData(Action<> onDone, Action<> onError) = 0;
    /// Restarts the game if the player was signed in.
    virtual void logout(Action<> onDone = {}) = 0;
    /// Ready after a successful sign-in, or else after `timeout` seconds.
    virtual Ptr<IWaitWithTimeout> waitForAuthentication(int timeout) = 0;
};

/// What every provider keeps: the outcome, the user and the proof, with the log and the main thread it was made with.
/// Signing in and out, and waiting, are each provider's own.
class AuthenticationProviderBase : public IAuthenticationProvider {
public:
    std::optional<bool> authenticated() const override { return _authenticated; }
    Ptr<SocialUser> user() const override { return _user; }
    std::optional<std::string> serverAuthenticationData() const override { return _serverAuthenticationData; }
    bool authenticationTimeout() const override { return _authenticationTimeout; }

protected:
    AuthenticationProviderBase(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread)
        : _log(std::move(log)), _homeThread(std::move(homeThread)) {}

    std::optional<bool> _authenticated;
    Ptr<SocialUser> _user;
    std::optional<std::string> _serverAuthenticationData;
    bool _authenticationTimeout = false;
    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
};

} // namespace tw
