#pragma once

#include "base/Ptr.h"
#include "game/data/pvp/GOAutobot.h"

namespace tw {

class AutoBotPartyPrepareWindow;
class AutoBotSettingsWindow;
class IAutoBotModel;
class IGUIManager;
class IHeroCollectionModel;
class ILog;
class IPlayerState;
struct PlayerHero;

/// Opens the bot's settings while the player has the bot, and keeps a working copy of them: the toggles change only
/// the copy, which goes to the server when the bot is switched, when a party is chosen and when the window closes.
/// Until it has been sent, an edited value outlives any change of the bot that the server reports meanwhile.
class AutoBotSettingsPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "AutoBotPresenter";

    AutoBotSettingsPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager, Ptr<IHeroCollectionModel> collectionModel,
                             Ptr<IAutoBotModel> autoBotModel, Ptr<IPlayerState> playerState);

    void showSettings();

    /// The working copy.
    const Ptr<GOAutoBotSettings>& settings() const { return _autoBotSettings; }
    static List<std::string> agressionNamesLowered();

private:
    /// Which values of the working copy the player has changed since they were last sent.
    struct Edits {
        bool mode = false;
        bool pve = false;
        bool pvpShips = false;
    };

    void init();
    void refreshSettings();
    void toggleAutoBot();
    /// The text key of what keeps the working copy's first mate in port: nobody aboard whom the player has, or no
    /// kind of target allowed. None when it can set out.
    const char* reasonNotToSail() const;
    void tryUpdateSettings();
    void openPartyPrepare();
    void updateParty(const List<std::string>& newParty);
    void botPartyClose();
    void botSettingsClose();
    void onHeroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void openHeroInfo(const std::string& heroId);
    void showToggles(const Ptr<GOAutoBotSettings>& settings);

    Ptr<ILog> _log;
    Ptr<IGUIManager> _guiManager;
    Ptr<IHeroCollectionModel> _collectionModel;
    Ptr<IAutoBotModel> _autoBotModel;
    Ptr<IPlayerState> _playerState;

    Ref<AutoBotSettingsWindow> _settingsWindow;
    Ref<AutoBotPartyPrepareWindow> _partyPrepareWindow;
    Ptr<GOAutoBotSettings> _autoBotSettings;
    List<Ptr<PlayerHero>> _team;
    Edits _edits;
};

} // namespace tw
