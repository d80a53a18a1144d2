/*
 * Maps a reward kind to its sprite in GUIConstant through a single switch that keeps no state of
 * its own.
 */
#include "game/gui/controls/prices/CurrencyIcons.h"

#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

Ptr<Sprite> currencyIcon(Recompense kind) {
    switch (kind) {
    case Recompense::gold:
        return GUIConstant::SpriteGold();
    case Recompense::premium:
        return GUIConstant::SpritePremium();
    case Recompense::vip_points:
        return GUIConstant::SpriteVip();
    case Recompense::battle_points:
        return GUIConstant::SpriteBattlePoints();
    case Recompense::autobattle_points:
        return GUIConstant::SpriteAutoBattlePoints();
    case Recompense::clan_points:
        return GUIConstant::SpriteClanPoints();
    case Recompense::clan_rating:
        return GUIConstant::SpriteClanRating();
    case Recompense::tech_points:
        return GUIConstant::SpriteTechPoints();
    case Recompense::exp:
        return GUIConstant::SpritePlayerExp();
    case Recompense::battle_pass_points:
        return GUIConstant::BattlePassPoints();
    // Callers must be ready for null. A kind added to the enum also lands here until it gets a
    // case, and because of this default the compiler will not point out the omission.
    default:
        return nullptr;
    }
}

} // namespace tw
