#pragma once

#include "game/clan/IPlayersSearchModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;
class IUsersLibrary;

class PlayersSearchModel : public ServerModel, public IPlayersSearchModel {
public:
    PlayersSearchModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IUsersLibrary> userLibrary,
                       Ptr<IPlayerState> playerState);

    void search(int rating, int power, int page, const std::string& name, int notMember) override;

private:
    void searchUpdate(const Json& serverEvent);
    void userInfoLoad(int answer);

    Ptr<IUsersLibrary> _userLibrary;
    Ptr<IPlayerState> _playerState;
    List<std::string> _searhList;
    /// Counts the answers, so that a late load of an earlier one reports nothing.
    int _answers = 0;
};

} // namespace tw
