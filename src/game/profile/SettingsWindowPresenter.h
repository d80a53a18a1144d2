#pragma once

#include "engine/scene/Component.h"
#include "game/data/settings/IGameSettings.h"

namespace tw {

class IAuthenticationProvider;
class IGUIManager;
class IGameController;
class IGameSettingsServer;
class ILocalization;
class INotificationCenter;
class SettingsWindow;

/// Opens the settings. The player edits copies, and nothing is stored before apply; only music and sounds are heard at
/// once. A new language or quality restarts the game.
class SettingsWindowPresenter : public virtual Object {
public:
    SettingsWindowPresenter(Ptr<IGameController> gameController, Ptr<IGameSettings> gameSettings, Ptr<IGUIManager> gui,
                            Ptr<INotificationCenter> notificationCenter, Ptr<ILocalization> localization,
                            Ptr<IGameSettingsServer> serverSettings, Ptr<IAuthenticationProvider> authentication);

private:
    void addSwitch(const std::string& name, bool isOn, Action<bool> onChosen, List<std::string> values = {"off", "on"});
    void addDeviceRows();
    void addLanguageRow();
    void addAccountRow();
    void addProfileRows();

    bool isSignedIn() const;
    void changePush(bool isOn);
    void switchAccount();
    void apply();
    void restoreVolumes();

    Ptr<IGameController> _gameController;
    Ptr<IGameSettings> _gameSettings;
    Ptr<INotificationCenter> _notificationCenter;
    Ptr<ILocalization> _localization;
    Ptr<IAuthenticationProvider> _authentication;
    // The window itself, not an interface of it: it would have this window as its only implementation.
    Ref<SettingsWindow> _view;
    Ptr<GameSettingsLocal> _changingSettings;
    GameSettingsRemote _changingRemoteSettings;
    std::string _chosenLocale;
};

} // namespace tw
