#pragma once

#include "game/data/settings/IGameSettingsServer.h"

namespace tw {

class ILog;
class ISimpleDiskStorage;

/// Reads the server's game settings on first use and again with every load of the game data; without the file it
/// falls back on the defaults.
class GameSettingsServerGetter : public IGameSettingsServer {
public:
    static constexpr char FilePath[] = "settings.json";
    static constexpr char LogTag[] = "GameSettingsServerGetter";

    GameSettingsServerGetter(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage);

    Ptr<GameSettingsServer> settings() const override;
    void update() override;

private:
    Ptr<GameSettingsServer> read() const;

    Ptr<ILog> _log;
    Ptr<ISimpleDiskStorage> _storage;
    mutable Ptr<GameSettingsServer> _settings;
};

} // namespace tw
