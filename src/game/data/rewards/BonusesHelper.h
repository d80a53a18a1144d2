#pragma once

#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOVIPStatus.h"

namespace tw {

struct VIPStatusData;
struct VIPStatusDataElement;

/// Gathers the bonuses of the player's VIP status and ship, for showing rewards. Data that is missing means no bonus.
namespace BonusesHelper {

Ptr<VIPStatusData> VIPStatusSettingsData();
Ptr<VIPStatusDataElement> getDataForType(const Ptr<VIPStatusData>& data, GOVIPStatusType type);

/// Empty while the player has no VIP bonus data.
Ptr<RecompenseHelper::BonusInfo> GetBonus(bool roundToTen);
/// A copy of the reward that carries the bonus. Without VIP bonus data it is empty, not the plain reward.
Ptr<RecompenseHelper> addBonuses(const Ptr<RecompenseHelper>& reward, bool roundToTen);
/// The reward with the bonus when there is VIP bonus data, else the reward itself.
Ptr<RecompenseHelper> withBonuses(const Ptr<RecompenseHelper>& reward, bool roundToTen);

float GetCardBonusPercent();
float GetCardBonusPercentVIP();
float GetCardBonusPercentShip();

} // namespace BonusesHelper
} // namespace tw
