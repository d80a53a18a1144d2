/*
 * Supplies the enumerators and fields for the types that the header declares with TW_ENUM and
 * TW_RECORD; RecompenseHelper is included in full here because the header only forward-declares
 * it.
 */
#include "game/data/store/BattlePass.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(BattlePassClaimStatus, NotClaimed, BaseClaimed, VipBaseClaimed);
TW_FIELDS(VipBattlePass, on, started_at, expire_at);
TW_FIELDS(Goal, is_claimed, position, counter, value, reroll_price, rewards, vip_rewards);
TW_FIELDS(BattlePass, started_at, expire_at, points, vip, goals, rewards, is_claimed, uid);
TW_FIELDS(GOGoal, id, haveVip, serverData);
TW_FIELDS(GOBattlePass, started_at, currentBattlePoints, maxBattlePoints, reward, vipReward, vipDays, goals,
          claimStatus);

} // namespace tw
