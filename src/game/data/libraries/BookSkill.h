#pragma once

#include "game/data/heroes/GOHeroAbility.h"

namespace tw {

/// The shape of an ability that a skill book teaches, as the gear data writes it: the battle ability and its kind.
struct BookSkill : GOHeroAbility {
    tw::AbilityType type = tw::AbilityType::Active;

    TW_RECORD(BookSkill, GOHeroAbility);
};

} // namespace tw
