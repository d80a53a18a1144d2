// The clan catalogue. Read it through `ClanGOHelper::playerClanData`; a block that the file lacks is blank.
#pragma once

#include "base/Record.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IWritableStorage;
struct RecompenseHelper;

struct ClanSetting : Record {
    int size = 0;
    Ptr<RecompenseHelper> create_price;
    Ptr<RecompenseHelper> name_change_price;
    int officiers_limit = 0;
    int req_level_invite = 0;

    TW_RECORD(ClanSetting);
};

struct CardDonateInfo : Record {
    StringMap<int> limits; // by league: the most cards that one player may give to one request

    TW_RECORD(CardDonateInfo);
};

struct CardRarity : Record {
    Ptr<CardDonateInfo> common;
    Ptr<CardDonateInfo> uncommon;
    Ptr<CardDonateInfo> rare;
    Ptr<CardDonateInfo> legendary;
    Ptr<CardDonateInfo> epic;

    TW_RECORD(CardRarity);
};

namespace CardRarityExtentions {
/// Nothing for a name that is none of the five.
Ptr<CardDonateInfo> getCardRarity(const CardRarity& rarities, std::string_view rarityName);
} // namespace CardRarityExtentions

struct CardRequestsSettings : Record {
    int limit = 0; // the most cards that one player may give in one period
    int limit_duration = 0;
    Ptr<CardRarity> rarity = make<CardRarity>();

    TW_RECORD(CardRequestsSettings);
};

/// The bounds of one rank's share of the stash.
struct StashLimit : Record {
    float min = 0;
    float max = 0;
    float default_ = 0;

    TW_RECORD(StashLimit);
};

/// Times are in seconds.
struct ClanWarData : Record {
    int rating_range = 0;
    int position_range = 0;
    int min_prepared_time = 0;
    int max_prepared_time = 0;
    float clan_attack_coef_1 = 0;
    float clan_attack_coef_2 = 0;
    float clan_attack_coef_3 = 0;
    int clan_attack_cost_min = 0;
    int duration = 0;
    float rating_steal_coef_1 = 0;
    float rating_steal_coef_2 = 0;
    float rating_steal_coef_3 = 0;
    float rating_steal_coef_4 = 0;
    float rating_steal_coef_5 = 0;
    float stash_steal_coef_1 = 0;
    float stash_steal_coef_2 = 0;
    float stash_steal_coef_3 = 0;
    int attack_time = 0;

    TW_RECORD(ClanWarData);
};

/// When the season's warnings are shown.
struct LeagueMessage : Record {
    std::string start;
    std::string stop;
    std::string type;

    TW_RECORD(LeagueMessage);
};

/// One league.
struct DivisionData : Record {
    /// A zone size that leaves the choice to `League`.
    static constexpr int kInherited = -1;

    std::optional<int> promotion = kInherited;
    std::optional<int> demotion = kInherited;
    int store_slots = 0;
    std::string prev;
    std::string next; // empty at the top
    std::string color;
    std::string img;

    TW_RECORD(DivisionData);
};

struct League : Record {
    std::string default_; // the entry league, which is not on the ribbon
    std::string duration; // "7D" or "30m"
    int min_rank = 0;
    int max_rank = 0;
    int demotion = 0;
    int promotion = 0;
    int size = 0; // clans in a division
    int reshuffling_time = 0;
    Ptr<LeagueMessage> message = make<LeagueMessage>();
    StringMap<Ptr<DivisionData>> leagues;

    TW_RECORD(League);
};

struct ClanData : Record {
    struct Cooldowns : Record {
        int clan_hero_exp = 0; // seconds

        TW_RECORD(Cooldowns);
    };

    struct Stash : Record {
        List<std::string> time;            // the payouts, as schedule strings
        StringMap<Ptr<StashLimit>> limits; // by rank name

        TW_RECORD(Stash);
    };

    Ptr<ClanSetting> settings = make<ClanSetting>();
    Ptr<Cooldowns> cooldowns = make<Cooldowns>();
    Ptr<CardRequestsSettings> hero_request = make<CardRequestsSettings>();
    Ptr<Stash> stash = make<Stash>();
    Ptr<ClanWarData> war = make<ClanWarData>();
    Ptr<League> league = make<League>();

    TW_RECORD(ClanData);
};

/// Reads the catalogue when it is built.
class ClanSettings : public virtual Object {
public:
    static constexpr char FilePath[] = "clans.json";

    ClanSettings(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json);

    Ptr<ClanData> clanData;
};

} // namespace tw
