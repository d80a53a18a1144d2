#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/OrderedMap.h"

namespace tw {

class ClanWarStatWindow;
class IClanWarModel;
class IGUIManager;
class IPlayerState;
class IUsersLibrary;
struct ClanWarMemberInfo;
struct GOClanInfo;
struct GOClanWarUser;

/// Ranks every player of a clan war by the ships each has sunk, and shows the ranking over the war's two clans.
class ClanWarStatPresenter : public virtual Object {
public:
    ClanWarStatPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanWarModel> clanWarModel, Ptr<IPlayerState> playerState,
                         Ptr<IUsersLibrary> usersLibrary);

    /// A time left of -1 shows no countdown; the counts are those that the panel shows. The players are those of the
    /// war `warId`, or of the model's current war when it is empty.
    void init(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan, int timeLeft,
              int friendCount, int foeCount, const std::string& warId = {});

    /// The rows, best first, of the players that the war model lists.
    List<Ptr<ClanWarMemberInfo>> buildMembers() const;

private:
    StringMap<Ptr<GOClanWarUser>> players() const;

    Ptr<IGUIManager> _guiManager;
    Ptr<IClanWarModel> _clanWarModel;
    Ptr<IPlayerState> _playerState;
    Ptr<IUsersLibrary> _usersLibrary;
    Ref<ClanWarStatWindow> _view;
    std::string _foeClanId;
    std::string _warId;
};

} // namespace tw
