#include "game/data/settings/GameSettings.h"

#include "base/Fields.h"
#include "game/data/model/IGameModel.h"
#include "game/data/profile/IProfileModel.h"

namespace tw {

TW_FIELDS(GameSettingsLocal, music_enabled, sound_fx_enabled, pushInitialize, pushNotifications, nightPushEnabled,
          graphics_quality, blood_active, googlePlayAskAuth, locale);

GameSettings::GameSettings(Ptr<IGameModel> gameModel) : _gameModel(std::move(gameModel)) {}

bool GameSettings::created() {
    return static_cast<bool>(_gameModel->localLoad<GameSettingsLocal>(SAVE_FILE));
}

Ptr<GameSettingsLocal> GameSettings::settings() {
    if (!_settings) {
        _settings = _gameModel->localLoad<GameSettingsLocal>(SAVE_FILE);
    }
    if (!_settings) {
        _settings = make<GameSettingsLocal>();
    }
    return _settings;
}

// The choices remembered are those last sent, not those of the record being replaced: a caller that hands in a new
// record would otherwise have the same change sent again at its next save.
void GameSettings::setSettings(const Ptr<GameSettingsLocal>& settings) {
    _gameModel->localSave(settings, SAVE_FILE);
    _settings = settings;
    if (_sentPushChoices && *_sentPushChoices != pushChoices()) {
        savePushSettingsOnServer();
    }
}

void GameSettings::savePushSettingsOnServer() {
    if (_settings) {
        _profileModel->setPushSettings(!_settings->nightPushEnabled, !_settings->pushNotifications);
        _sentPushChoices = pushChoices();
    }
}

void GameSettings::setRemote(const GameSettingsRemote& remote) {
    if (_settingsRemoteSaved && *_settingsRemoteSaved != remote) {
        _profileModel->setProfileSettings(remote.profileVisible, remote.profileSearchLock, remote.showClanTag,
                                          remote.showVIP, remote.locale);
    }
    _settingsRemoteSaved = remote;
}

} // namespace tw
