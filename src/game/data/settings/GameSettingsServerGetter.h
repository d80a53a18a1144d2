#pragma once

#include "game/data/settings/IGameSettingsServer.h"

namespace tw {

class ILog;
class ISimpleDiskStorage;

/// Reads the server's game settings once; without the file it falls back on the defaults.
class GameSettingsServerGetter : public IGameSettingsServer {
public:
    static constexpr char FilePath[] = "settings.json";
    static constexpr char LogTag[] = "GameSettingsServerGetter";

    GameSettingsServerGetter(const Ptr<ILog>& log, const Ptr<ISimpleDiskStorage>& storage);

    Ptr<GameSettingsServer> settings() const override { return _settings; }

private:
    Ptr<GameSettingsServer> _settings;
};

} // namespace tw
