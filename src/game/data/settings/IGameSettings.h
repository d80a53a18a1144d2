#pragma once

#include "game/graphics/Quality.h"

namespace tw {

/// The player's choices on this device.
struct GameSettingsLocal : Record {
    bool music_enabled = true;
    bool sound_fx_enabled = true;
    bool pushInitialize = false; ///< the player has been asked about push reminders
    bool pushNotifications = true;
    bool nightPushEnabled = false;
    Quality graphics_quality = Quality::Medium;
    bool blood_active = true;
    bool googlePlayAskAuth = true; ///< offer the games sign-in at start
    std::optional<std::string> locale;

    Ptr<GameSettingsLocal> Clone() const { return make<GameSettingsLocal>(*this); }

    TW_RECORD(GameSettingsLocal);
};

/// The profile settings that the game server keeps. It is a value: whoever has one has a copy.
struct GameSettingsRemote {
    bool profileVisible = true;
    bool profileSearchLock = false;
    bool showClanTag = false;
    bool showVIP = false;
    std::optional<std::string> locale;

    bool operator==(const GameSettingsRemote&) const = default;
};

/// The player's own settings. It tells the server when the push choices or the profile settings change.
class IGameSettings : public virtual Object {
public:
    /// Whether the local settings have been saved before. It reads the file each time.
    virtual bool created() = 0;
    /// The current record: change it in place, then `save`.
    virtual Ptr<GameSettingsLocal> settings() = 0;
    /// Saves the record and makes it the current one.
    virtual void setSettings(const Ptr<GameSettingsLocal>& settings) = 0;
    virtual void save() = 0;
    /// Called at the game's start; only from then on does `save` send changed push choices.
    virtual void savePushSettingsOnServer() = 0;

    /// The last known profile settings, or the defaults.
    virtual GameSettingsRemote remote() const = 0;
    /// Sends them when they differ from known ones.
    virtual void setRemote(const GameSettingsRemote& remote) = 0;
    /// Takes what the server has, and sends nothing.
    virtual void initRemote(const GameSettingsRemote& remote) = 0;
};

} // namespace tw
