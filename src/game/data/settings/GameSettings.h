/*
 * Declares the settings service, which holds one current local record and remembers what was last
 * sent or received. Local changes go through `setSettings`, and `save` is the same path with the
 * current record. Push choices and profile settings are each compared with a remembered copy.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/settings/IGameSettings.h"

namespace tw {

class IGameModel;
class IProfileModel;

/// Keeps the local settings in a local save, and sends changes through the profile model.
class GameSettings : public IGameSettings {
public:
    static constexpr char SAVE_FILE[] = "game_settings.json";

    explicit GameSettings(Ptr<IGameModel> gameModel);

    bool created() override;
    Ptr<GameSettingsLocal> settings() override;
    void setSettings(const Ptr<GameSettingsLocal>& settings) override;
    void save() override { setSettings(settings()); }
    void savePushSettingsOnServer() override;

    GameSettingsRemote remote() const override { return _settingsRemoteSaved.value_or(GameSettingsRemote()); }
    void setRemote(const GameSettingsRemote& remote) override;
    void initRemote(const GameSettingsRemote& remote) override { _settingsRemoteSaved = remote; }

private:
    struct PushChoices {
        bool enabled = false;
        bool atNight = false;

        bool operator==(const PushChoices&) const = default;
    };

    // Dereferences `_settings`, so a record must be set before the call.
    PushChoices pushChoices() const { return {_settings->pushNotifications, _settings->nightPushEnabled}; }

    Ptr<IGameModel> _gameModel;
    LazyInjection<IProfileModel> _profileModel;
    Ptr<GameSettingsLocal> _settings;
    // While this is empty, `setRemote` only stores its argument and sends nothing.
    std::optional<GameSettingsRemote> _settingsRemoteSaved;
    // Empty until `savePushSettingsOnServer` has run with a record loaded.
    std::optional<PushChoices> _sentPushChoices;
};

} // namespace tw
