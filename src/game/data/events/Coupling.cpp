/*
 * Names the fields of the pair event's records and includes the reward and requirement types that
 * the header only forward-declares.
 */
#include "game/data/events/Coupling.h"

#include "base/Fields.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(CouplingPairInfo, pair, reward, coupling_time, skip_cost);
TW_FIELDS(CouplingSendInfo, ending_at, reward, key, pair, duration, skip_cost);
TW_FIELDS(RewardCoupling, reward, pair);
TW_FIELDS(Coupling, pairs, expired_at, status, sended, started_at, reward, reqs, id);

} // namespace tw
