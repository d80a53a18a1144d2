#include "game/clan/PlayersSearchModel.h"

#include "game/core/json/ObjectUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

PlayersSearchModel::PlayersSearchModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IUsersLibrary> userLibrary,
                                       Ptr<IPlayerState> playerState)
    : ServerModel(std::move(log), std::move(server), true),
      _userLibrary(std::move(userLibrary)),
      _playerState(std::move(playerState)) {
    handleMessage<&PlayersSearchModel::searchUpdate>(SMCPlayersSearch::CommandName);
}

// The page comes as the server's message. The answer is heard only to end a search that brings no page (refused, or
// lost with the connection): no page is reported then either, but the list stops waiting for one. So the send stays as
// plain as one without an answer: no slow-connection notice.
void PlayersSearchModel::search(int rating, int power, int page, const std::string& name, int notMember) {
    _server->sendMessage(SMCPlayersSearch(page, rating, power, notMember, name),
                         bind(this,
                              [this](const ServerAnswer& answer) {
                                  if (answer.error) {
                                      onSearchFailed();
                                  }
                              }),
                         false, false, ListGiveUpMilliseconds);
}

// The users cache answers at once for the player and later for the others; the page waits for the others, so that
// it is reported once and whole.
void PlayersSearchModel::searchUpdate(const Json& serverEvent) {
    const Json result = ObjectUtils::firstByPath(serverEvent, "users_info_search.result");
    // No page, but the list must stop its spinner and its paging.
    if (!result.isArray()) {
        onSearchFailed();
        return;
    }
    _searhList.clear();
    List<std::string> others;
    for (const Json& id : result.items()) {
        _searhList.push_back(id.toString());
        if (_searhList.back() != _playerState->id()) {
            others.push_back(_searhList.back());
        }
    }
    const int answer = ++_answers;
    if (others.count() < _searhList.count()) {
        // Fills the player's own entry from the document, at once.
        _userLibrary->getUsers(false, true, {_playerState->id()});
    }
    if (others.empty()) {
        userInfoLoad(answer);
        return;
    }
    _userLibrary->getUsers(Action<>(bind(this, [this, answer] { userInfoLoad(answer); })), false, true, others);
}

void PlayersSearchModel::userInfoLoad(int answer) {
    if (answer != _answers) {
        return;
    }
    List<Ptr<GOUserInfoWrapper>> page;
    for (const std::string& id : _searhList) {
        if (const Ptr<GOUserInfo> info = _userLibrary->users->users_info.get(id)) {
            const auto user = make<GOUserInfoWrapper>();
            user->id = id;
            user->data = info;
            page.push_back(user);
        }
    }
    onSearchComplete(page);
}

} // namespace tw
