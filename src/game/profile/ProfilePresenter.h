#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Weak.h"

#include <map>
#include <string>

namespace tw {

class IClanModel;
class IDisposable;
class IEventDispatcher;
class IGUIManager;
class IGUIView;
class IGameModel;
class IGameSettingsServer;
class IPlayerState;
class IProfileModel;
class ProfileAvatarWindow;
class ProfileWindow;
class SimpleWarningWindow;
struct Chart;
struct Payload;
struct ProfileDetailed;
struct RecompenseHelper;
enum class ProfileTab;

/// Shows one player's profile and carries out what its buttons ask: a new avatar or name, leaving the clan, an
/// invitation, the ship, a private chat. Nobody holds it: its subscriptions keep it until its window closes.
class ProfilePresenter : public virtual Object {
public:
    /// The user id comes last: the container fills the services in front and takes the one extra argument after them.
    ProfilePresenter(Ptr<IProfileModel> profileModel, Ptr<IGUIManager> gui, Ptr<IPlayerState> playerState,
                     Ptr<IClanModel> clanModel, Ptr<IGameSettingsServer> serverSettings, Ptr<IGameModel> gameModel,
                     Ptr<IEventDispatcher> events, const std::string& userId);

    /// The list of a tab, made on its first showing and kept; the pie changes it as it draws.
    List<Ptr<Chart>>& getChart(ProfileTab tab);
    /// Free while the renames so far are under the free limit.
    Ptr<RecompenseHelper> renamePrice() const;

private:
    void fill(const Ptr<ProfileDetailed>& profile);
    void fillStatistics();
    void showTab(ProfileTab tab);
    void updatePrivateMessageButtonState();
    void revisibleClanItems();
    void updatePlayerProfile();
    void clanWarChanged(bool inWar);
    void ownClanChanged(const Ptr<struct GOClan>& clan);

    void openPortraits();
    void changeAvatar();
    void closeEditView();
    void changeName(const std::string& name);
    void showChangeError(const std::string& error);
    void leaveClan();
    void inviteToClan();
    void lookAtShip();
    void openPrivateChat();
    void unblockPrivateChat();
    void unblocked(const Ptr<ProfileDetailed>& profile);
    /// Ends the listening to the clan wars.
    void shutDown();
    /// Ends the presenter with its window.
    void Dispose();

    bool isMe() const;
    bool isCurrent() const;

    Ptr<IProfileModel> _profileModel;
    Ptr<IGUIManager> _gui;
    Ptr<IPlayerState> _playerState;
    Ptr<IClanModel> _clanModel;
    Ptr<IGameSettingsServer> _serverSettings;
    Ptr<IGameModel> _gameModel;
    Ptr<IEventDispatcher> _events;
    std::string _userId;

    // The window itself, not an interface of it: it would have this window as its only implementation.
    Ref<ProfileWindow> _profileView;
    Ref<ProfileAvatarWindow> _editView;
    Ref<SimpleWarningWindow> _deleteWarning;
    Ptr<ProfileDetailed> _showingProfile;
    std::map<ProfileTab, List<Ptr<Chart>>> _charts;
    List<Ptr<IDisposable>> _busListeners;
    bool _closed = false;
};

} // namespace tw
