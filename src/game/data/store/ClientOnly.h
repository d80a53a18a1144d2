#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "game/data/heroes/HeroTasks.h"

namespace tw {

struct Position2D;
struct RecompenseHelper;
struct SplashData;

/// The shop's lists. The names are also the texts of `ClientOnly::category`.
enum class ProductCategory {
    heroes,
    premium,
    prem_subscription,
    gold,
    clan,
    auto_battle,
    ship,
    tech_points,
    cash_back,
    subscription,
    avatars,
    offer
};
TW_ENUM(ProductCategory);

/// How a booster or a pack is shown.
struct ClientOnly : Record {
    int order = 0;
    float width_multi = 1; ///< the card's size, in card units
    int height_multi = 1;
    std::string category;   ///< a ProductCategory name, or one of its own such as "battle_pass"
    std::string imitate;    ///< the id under which the item is named, pictured and sorted
    std::string chest_type; ///< the model that a booster opens with
    Ptr<Position2D> glow_pos;
    Ptr<Position2D> image_pos;
    Ptr<Position2D> image_size;
    int discount_rate = 0; ///< percent
    int time_limit = 0;
    Ptr<RecompenseHelper> full_price;
    StringMap<std::string> description; ///< the drop-chance label of each hero rarity
    List<int> available_item_tiers;
    bool is_debug = false; ///< a subscription that is listed only where subscriptions are allowed
    std::string img_id;
    float dev_price = 0;
    std::string dev_currency;
    std::string event_folder; ///< under "Events/", for a holiday item
    std::string override_img; ///< a booster's id in reward lists, when `imitate` is empty
    List<Ptr<SplashData>> splashes;
    Ptr<HeroTaskData::Localization> l10n; ///< the text keys of a holiday card

    TW_RECORD(ClientOnly);
};

} // namespace tw
