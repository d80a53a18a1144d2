/*
 * Lists the fields of the clan catalogue's records and reads the catalogue from its file once, in
 * the constructor of `ClanSettings`. A failed read still leaves a blank catalogue, so `clanData`
 * is not null after construction.
 */
#include "game/clan/catalogue/ClanSettings.h"

#include "base/Fields.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/libraries/DataFileReader.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(ClanSetting, size, create_price, name_change_price, officiers_limit, req_level_invite);
TW_FIELDS(CardDonateInfo, limits);
TW_FIELDS(CardRarity, common, uncommon, rare, legendary, epic);
TW_FIELDS(CardRequestsSettings, limit, limit_duration, rarity);
// `default` is a C++ keyword, so the member carries a trailing underscore, here and in `League`.
TW_FIELDS(StashLimit, min, max, default_);
TW_FIELDS(ClanWarData, rating_range, position_range, min_prepared_time, max_prepared_time, clan_attack_coef_1,
          clan_attack_coef_2, clan_attack_coef_3, clan_attack_cost_min, duration, rating_steal_coef_1,
          rating_steal_coef_2, rating_steal_coef_3, rating_steal_coef_4, rating_steal_coef_5, stash_steal_coef_1,
          stash_steal_coef_2, stash_steal_coef_3, attack_time);
TW_FIELDS(LeagueMessage, start, stop, type);
TW_FIELDS(DivisionData, promotion, demotion, store_slots, prev, next, color, img);
TW_FIELDS(League, default_, duration, min_rank, max_rank, demotion, promotion, size, reshuffling_time, message,
          leagues);
TW_FIELDS(ClanData::Cooldowns, clan_hero_exp);
TW_FIELDS(ClanData::Stash, time, limits);
TW_FIELDS(ClanData, settings, cooldowns, hero_request, stash, war, league);

// Maps a rarity's name to its block of limits. The result is also null for a known name whose
// block was never filled, since `CardRarity` starts with null pointers.
Ptr<CardDonateInfo> CardRarityExtentions::getCardRarity(const CardRarity& rarities, std::string_view rarityName) {
    const StringMap<Ptr<CardDonateInfo>> byName{{"common", rarities.common},
                                                {"uncommon", rarities.uncommon},
                                                {"rare", rarities.rare},
                                                {"legendary", rarities.legendary},
                                                {"epic", rarities.epic}};
    return byName.get(rarityName);
}

ClanSettings::ClanSettings(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json)
    : clanData(DataFileReader(log, storage, json, "ClanSettings").readFile<ClanData>(FilePath)) {
    // The blank record makes its own `settings`, `war`, `league` and other blocks, so readers can
    // follow those pointers. Deeper ones, such as `create_price`, stay null.
    if (!clanData) {
        clanData = make<ClanData>();
    }
}

} // namespace tw
