#pragma once

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

struct Available;
struct BattlePass;
struct DailyReward;
struct Defenders;
struct DirectMessage;
struct GOAutobot;
struct GOClan;
struct GONewsFeed;
struct GOPlayerMissions;
struct GOPlayerQuests;
struct GOSchedulerEvents;
struct GOSubscriptions;
struct GOTechTree;
struct GOTemporary;
struct GOTournaments;
struct GOTreasureHunt;
struct GOVIPStatus;
struct HeroTasks;
struct Mercenary;
struct MercenaryEvent;
struct MercenaryReward;
struct PlayerHero;
struct PlayerHeroes;
struct PlayerInventory;
struct PlayerOffers;
struct PlayerPvPBuildings;
struct PlayerPvp;
struct PlayerStash;
struct PlayerWealth;
struct ProfileBase;
struct PvPShipsGroup;
struct Rating;
struct RegionStates;
struct ServiceOptions;

/// The root of the player document: the client's mirror of the player's state on the game server.
///
/// Field names are the server's JSON keys and time stamps are server time in Unix seconds, here and in every record
/// below. A part that the server has not sent is an empty pointer. Only the game model's merge writes the document.
///
/// A map or a text that the server has not sent is empty rather than absent, here and in the records below
/// (`game_profile`, `mercs`, `daily_rewards`, `direct_messages`, the stash's `by_name`, the opened regions, a quest's
/// `nodes`, the service options' `stat_data` and `client_extra`, the temporary items' `by_type`): every reader looks
/// an entry up or goes through them, for which a missing map and an empty one are the same, and the merge fills an
/// empty map without first making it. Where absence tells something of its own, the field keeps it, as a pointer or
/// an optional (`subscriptions`, `allowed_packs`).
struct GOPlayer : Record {
    GOPlayer();

    Ptr<GOAutobot> autobot;
    Ptr<GOPlayerMissions> missions;
    Ptr<PlayerHeroes> heroes;
    Ptr<PlayerWealth> wealth;
    Ptr<PlayerInventory> inventory;
    Ptr<PlayerPvp> pvp;
    Ptr<Defenders> defenders;
    Ptr<PlayerPvPBuildings> pvp_buildings;
    StringMap<Ptr<PvPShipsGroup>> pvp_ships;
    Ptr<GOPlayerQuests> quests;
    StringMap<Json> flags; // on only when the value is the integer 1
    StringMap<float> counters;
    StringMap<std::string> storage; // texts that the server keeps for the client
    Ptr<PlayerStash> stash;
    List<std::string> tactics;
    Ptr<GOTournaments> tournaments;
    Ptr<HeroTasks> hero_tasks;
    Ptr<PlayerOffers> offers;
    Ptr<RegionStates> regions;
    Ptr<Available> avatar;
    Ptr<Available> custom_messages; // taunts
    Ptr<GOClan> clan;
    Ptr<Rating> rating;
    StringMap<Ptr<ProfileBase>> game_profile; // by user id
    Ptr<GOTechTree> tech_tree;
    Ptr<GOSubscriptions> subscriptions;
    Ptr<GOTreasureHunt> thunt;
    Ptr<GOVIPStatus> vip_status;
    Ptr<GONewsFeed> news_feed;
    Ptr<GOSchedulerEvents> scheduler_events;
    Ptr<BattlePass> battle_pass;
    Ptr<Mercenary> mercenary;
    Ptr<MercenaryEvent> merc_event;
    Ptr<MercenaryReward> merc_reward;
    StringMap<Ptr<PlayerHero>> mercs; // heroes hired from other players
    StringMap<Ptr<DailyReward>> daily_rewards;
    StringMap<Ptr<DirectMessage>> direct_messages;
    Ptr<ServiceOptions> service_options;
    std::int64_t exp = 0;
    int level = 0;
    std::string nickname;
    std::optional<List<std::string>> allowed_packs;
    Ptr<GOTemporary> temporary;

    TW_RECORD(GOPlayer);
};

} // namespace tw
