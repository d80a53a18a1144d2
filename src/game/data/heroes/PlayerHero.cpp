/*
 * Names the fields of the hero records, gathers a hero's equipment and writes an enhancement level
 * as text.
 */
#include "game/data/heroes/PlayerHero.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/data/heroes/GOHero.h"

namespace tw {

TW_FIELDS(GOMissionHero, id, l, enhancement, gear_level, gear, gems, skillbooks, paint, expired_at, merc_id);
TW_FIELDS(PlayerHero, exp, stamina, stamina_timestamp, stamina_left, status, expired_at);

// The items stay shared with the hero, because the lists hold pointers.
Ptr<GearInfo> GOMissionHero::gearInfo() const {
    const auto info = make<GearInfo>();
    info->gearData = gear;
    info->gemsData = gems;
    info->skillBooksData = skillbooks;
    info->paintData = paint;
    return info;
}

// 3 gives "III"; 0 and below give an empty text.
std::string PlayerHero::getEnhanceLevelString(int enhance) {
    return text::repeat("I", std::max(enhance, 0));
}

} // namespace tw
