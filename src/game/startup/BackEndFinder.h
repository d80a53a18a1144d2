#pragma once

#include "base/Json.h"
#include "base/Routine.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/settings/ISettings.h"
#include "game/server/http/Fields.h"

namespace tw {

class IAuthenticationProvider;
class IJsonHttpClient;
class ILog;
class IUserIdentification;

/// The questions to the start-up routers and to the back end that they name. Each leaves its outcome in `answer`.
class BackEndFinder : public virtual Object {
public:
    BackEndFinder(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IUserIdentification> device,
                  Ptr<IAuthenticationProvider> signIn, const Ptr<ISmartFactory<IJsonHttpClient>>& clients);

    /// The host's name without its last two labels, which tells one set of servers from another.
    static std::string getServerType(std::string_view lobbyUrl);

    Routine askConsent(std::string currency);
    /// The router that answers is remembered in the settings.
    Routine askRoute();
    Routine askMeta(std::string backend);

    /// An answer is an object with at least one key, whatever its status.
    bool isAnswered() const;
    const Json& answer() const;
    bool hasGoodResult() const;
    /// The addresses of a meta answer; empty when one that the game needs is missing.
    Ptr<ISettings::Configuration> configuration() const;

    /// Logs in, on the side, as the user of the games sign-in. Any failure just leaves no account.
    Routine findAccountOfSignIn();
    const std::optional<std::string>& accountOfSignIn() const { return _accountOfSignIn; }

private:
    Routine askRouters(std::string path, Fields fields, std::string selectedLine, std::string skippedLine);
    Fields routingFields() const;
    std::string socialId() const;

    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IUserIdentification> _device;
    Ptr<IAuthenticationProvider> _signIn;
    Ptr<IJsonHttpClient> _client;
    std::string _router;
    std::optional<std::string> _accountOfSignIn;
};

} // namespace tw
