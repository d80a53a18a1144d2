#pragma once

#include "standin/rules/Call.h"

/// Stamina is spent and regained in parts, one part to a battle. A hero without a whole part is in "recovery".
namespace tw::standin {

/// Set in the notes by the quest action that ends the lessons' free battles.
inline constexpr char kTutorialStaminaOverNote[] = "tutorial_stamina_over";
/// The lessons' battles cost no stamina until the tutorial is finished or its free battles are ended.
bool battlesAreFree(const Call& call);

std::int64_t maxStamina(const Call& call, const std::string& heroId);

/// Takes `share` of a battle's cost and starts the recovery; refuses with "not_enough_stamina" below a whole part.
void spendStamina(Call& call, const std::string& heroId, double share = 1);

} // namespace tw::standin
