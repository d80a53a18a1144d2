/*
 * Loads the catalogue once in the constructor and hands out that one shared object from then on.
 */
#include "game/store/battlepass/BattlePassLibrary.h"

#include "base/Fields.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(BattlePassVip, price, duration_in_days);
TW_FIELDS(BattlePassSettings::RewardTemplate, base, vip);
TW_FIELDS(BattlePassSettings, vip, goals_count, points_goal, rewards);

BattlePassLibrary::BattlePassLibrary(const Ptr<ISimpleDiskStorage>& storage)
    : _settings(storage->readObject<BattlePassSettings>(FilePath)) {
    // An unreadable file gives the defaults: zero points, goals and days.
    if (!_settings) {
        _settings = make<BattlePassSettings>();
    }
}

} // namespace tw
