// Asks the lobby where the back-end servers are.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Routine.h"
#include "game/server/ServerType.h"

namespace tw {

class IAsyncHttpClient;
class ILog;
class ISettings;
class IUserIdentification;

class Lobby : public virtual Object {
public:
    Lobby(Ptr<ISettings> settings, Ptr<IUserIdentification> userIdentification, Ptr<IAsyncHttpClient> httpClient,
          Ptr<ILog> log);

    /// `onAnswer` takes the HTTP status and the body. `logTag` names the asker.
    Ptr<ICoroutineInstruction> requestBackends(const List<ServerType>& types, std::string_view logTag,
                                               Action<int, const std::string&> onAnswer);

private:
    Ptr<ISettings> _settings;
    Ptr<IUserIdentification> _userIdentification;
    Ptr<IAsyncHttpClient> _httpClient;
    Ptr<ILog> _log;
};

} // namespace tw
