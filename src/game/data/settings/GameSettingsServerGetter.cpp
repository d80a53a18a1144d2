#include "game/data/settings/GameSettingsServerGetter.h"

#include "base/Fields.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(PlayerExperienceSettings, base, step, override);
TW_FIELDS(CostCoefs, def_cost_c1, def_cost_c2, def_cost_c3, def_cost_c4);
TW_FIELDS(DefendersSettings, cost_coefs);
TW_FIELDS(CustomMessageSettings, replay, betwixt, delay, show_time);
TW_FIELDS(GameSettingsServer, user_nickname_change_price, user_nickname_change_free_limit, user_exp, defenders,
          custom_messages, dont_check_ios_user_id, dont_check_android_user_id, users_with_subscription_restore,
          show_user_agr_in_settings);

GameSettingsServerGetter::GameSettingsServerGetter(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage)
    : _log(std::move(log)), _storage(std::move(storage)) {}

// Not read once for the whole process: the game data may be downloaded again while it runs (a rewrite asked by the
// web login, a restart after new content), and the level curve, the prices and the taunts' timing must then follow
// the new file as the game model does. Nor when the service is built: a look-up that came before the first download
// would hold the defaults for good.
Ptr<GameSettingsServer> GameSettingsServerGetter::settings() const {
    if (!_settings) {
        _settings = read();
    }
    return _settings;
}

void GameSettingsServerGetter::update() {
    _settings = read();
}

// A missing file is told twice, once by the storage that cannot read it and once here: the storage names the file it
// looked for, as for every file, and this line says what the game does about it, so neither can go without the other.
Ptr<GameSettingsServer> GameSettingsServerGetter::read() const {
    Ptr<GameSettingsServer> settings;
    try {
        settings = _storage->readObject<GameSettingsServer>(FilePath);
    } catch (const Error& error) {
        _log->LogErrorFormat(LogTag, "Can't parse file {0}: {1}", FilePath, error.what());
    }
    if (!settings) {
        _log->LogError(LogTag, "couldn't read configuration, setting defaults");
        settings = make<GameSettingsServer>();
    }
    return settings;
}

} // namespace tw
