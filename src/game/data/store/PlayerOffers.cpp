/*
 * Lists the colourings and the fields of the offer records, from the player's groups of offers
 * down to the labels drawn over them.
 */
#include "game/data/store/PlayerOffers.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(SplashColorSet, Action, Attention, AttentionExtra, Warning, None, Bonus, BattlePassTitle);
TW_FIELDS(SplashData, image, text, textOffset, size, anchor, color, outline_color, scale);
TW_FIELDS(OptionStateClient, title_loc, description_loc, picture, discount_rate, splashes);
TW_FIELDS(OfferDataClient, icon, picture, discount_rate, title_loc, description_loc, splashes, options);
TW_FIELDS(OptionState, is_buyed, product_id, rewards);
// A missing options map differs from an empty one: is_pack() tests only whether it is present.
TW_FIELDS(OfferData, id, ident, product_id, rewards, duration, no_timer_duration, started_at, is_buyed, type, options,
          is_last_chance, client);
TW_FIELDS(PlayerOffers, current, on_coldown, chest, power_up, action_id, group_id);

} // namespace tw
