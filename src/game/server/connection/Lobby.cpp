/*
 * Builds one GET request from the configured lobby address, the player's id and the wanted server
 * types, and hands the answer on unread, so judging the status and parsing the body are left to
 * the asker.
 */
#include "game/server/connection/Lobby.h"

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/settings/ISettings.h"
#include "game/server/http/IAsyncHttpClient.h"

namespace tw {

Lobby::Lobby(Ptr<ISettings> settings, Ptr<IUserIdentification> userIdentification, Ptr<IAsyncHttpClient> httpClient,
             Ptr<ILog> log)
    : _settings(std::move(settings)),
      _userIdentification(std::move(userIdentification)),
      _httpClient(std::move(httpClient)),
      _log(std::move(log)) {}

Ptr<ICoroutineInstruction> Lobby::requestBackends(const List<ServerType>& types, std::string_view logTag,
                                                  Action<int, const std::string&> onAnswer) {
    // For the game and chat servers the query ends in `idents=Game,Chat`. The id is escaped, since
    // a character such as `&` would otherwise split the query.
    const std::string url = format("{0}/get_backends?uid={1}&idents={2}", _settings->serverConfiguration()->lobbyServer,
                                   AsyncHttpRequest::getURIString(_userIdentification->getUserId()),
                                   text::join(types.map(serverTypeName), ","));
    // The query carries the player's id, which the log does not show.
    _log->Log(logTag, " Connecting to lobby: " + std::string(AsyncHttpRequest::withoutQuery(url)));
    const auto request = make<AsyncHttpRequest>(AsyncHttpRequest::Method::GET, url);
    // Holds its own copy of `onAnswer`, as the answer may come after this method has returned.
    request->callback = [onAnswer](const Ptr<AsyncHttpRequest>&, int code, const std::string& body) {
        onAnswer(code, body);
    };
    return _httpClient->sendAsync(request);
}

} // namespace tw
