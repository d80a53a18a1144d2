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

GameSettingsServerGetter::GameSettingsServerGetter(const Ptr<ILog>& log, const Ptr<ISimpleDiskStorage>& storage) {
    try {
        _settings = storage->readObject<GameSettingsServer>(FilePath);
    } catch (const Error& error) {
        log->LogErrorFormat(LogTag, "Can't parse file {0}: {1}", FilePath, error.what());
    }
    if (!_settings) {
        log->LogError(LogTag, "couldn't read configuration, setting defaults");
        _settings = make<GameSettingsServer>();
    }
}

} // namespace tw
