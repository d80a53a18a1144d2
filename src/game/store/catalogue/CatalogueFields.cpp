// The field tables of the store's catalogues.

#include "base/Fields.h"
#include "game/data/Position.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/PlayerOffers.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/catalogue/Pack.h"

namespace tw {

// `ProductWrapper::client` writes `clan` into a display block as text by way of `toString`, so
// these names also turn up in the `category` field.
TW_ENUM_VALUES(ProductCategory, heroes, premium, prem_subscription, gold, clan, auto_battle, ship, tech_points,
               cash_back, subscription, avatars, offer);
// The display block that a booster and a pack both hold as `client`. `ProductWrapper` reads the
// order, the discount and the places from it, and fills in `category` and `height_multi` itself
// for a clan good.
TW_FIELDS(ClientOnly, order, width_multi, height_multi, category, imitate, chest_type, glow_pos, image_pos, image_size,
          discount_rate, time_limit, full_price, description, available_item_tiers, is_debug, img_id, dev_price,
          dev_currency, event_folder, override_img, splashes, l10n);

TW_ENUM_VALUES(BoosterTypes, none, hero, gear, currency, avatar);
TW_FIELDS(BoosterHeroIDGenerateParameters, column_name);
TW_FIELDS(BoosterHeroGenerateParameters, hero_id, amount);
TW_FIELDS(BoosterGenerateParameters, probability, amount, hero);
TW_FIELDS(Booster, client, type, price, product_id, all_of, one_of, quest_for_free, is_one_of, event_id);

TW_FIELDS(Pack, price, items, client, product_id, quest_for_free, is_one_of, is_subscription, event_id);
TW_FIELDS(Packs, objects);

// `consumble` is spelled as the enumerator in IStoreConfigReader.h is, so the two have to change
// together.
TW_ENUM_VALUES(StoreItemType, consumble, subscription);
TW_FIELDS(StoreItemSettings, type);
TW_FIELDS(StoreConfig, store_rev, items);

} // namespace tw
