/*
 * Holds the player's clan as a tree of records with GOClan at its root. Members, requests, events
 * and wars hang from it in maps keyed by text, while the store, log and stash are nested records.
 * No Ptr member here is given an initial object, so a reader must allow for a part that has not
 * arrived.
 */
#pragma once

// The player's clan in the player document. Times held as text are parsed by their readers.

#include "base/Record.h"
#include "game/data/clan/ClanEnums.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClanInfo.h"

namespace tw {

// Forward declarations are enough for the Ptr members below; code that looks inside these types
// includes their own headers.
struct GOClanWar;
struct RecompenseHelper;

struct ClanEventUserData : Record {
    int diff = 0;
    int count = 0;

    TW_RECORD(ClanEventUserData);
};

struct ClanEventReward : Record {
    Ptr<RecompenseHelper> shared;

    TW_RECORD(ClanEventReward);
};

struct GOClanEvent : Record {
    std::string id;
    std::string ident; // its key in the event catalogue
    int value = 0;     // progress
    Ptr<ClanEventReward> rewards;
    ClanEventStatus status = ClanEventStatus::open;
    std::string started_at;
    std::string ended_at;
    StringMap<Ptr<ClanEventUserData>> data; // contributions by user id

    TW_RECORD(GOClanEvent);
};

struct ClanStoreProduct : Record {
    Ptr<RecompenseHelper> price;
    Ptr<RecompenseHelper> item;

    TW_RECORD(ClanStoreProduct);
};

struct GOClanStore : Record {
    std::string started_at;
    std::string ended_at;
    List<Ptr<ClanStoreProduct>> products;

    TW_RECORD(GOClanStore);
};

// Numbers start at 0 and rank at clan_member, so an unfilled field looks the same as a real zero
// or the lowest rank.
struct ClanLogData : Record {
    int rating_change = 0;
    int rating = 0;
    int range = 0;
    std::string event_ident;
    // A number, while GOClan::members is keyed by text: user 17 must be looked up as "17".
    int user_id = 0;
    ClanMemberRank rank = ClanMemberRank::clan_member;
    int stash_change = 0;
    int stash = 0;
    int rival_clan = 0;
    int victory = 0;
    int place = 0;

    TW_RECORD(ClanLogData);
};

struct ClanLog : Record {
    ClanLogType type = ClanLogType::event;
    Ptr<ClanLogData> data;
    std::string created_at;

    TW_RECORD(ClanLog);
};

struct ClanState : Record {
    List<Ptr<ClanLog>> log;

    TW_RECORD(ClanState);
};

struct StashSettings : Record {
    // Amounts by text key, unlike Stash::salary, which is a recompense.
    StringMap<float> salary;

    TW_RECORD(StashSettings);
};

struct Stash : Record {
    int value = 0;
    Ptr<StashSettings> settings;
    Ptr<RecompenseHelper> salary;

    TW_RECORD(Stash);
};

struct GOClan : Record {
    std::string id;
    Ptr<GOInnerClanInfo> info;
    Ptr<GOClanStore> store;
    StringMap<Ptr<GOClanMemberInfo>> members; // by user id
    StringMap<Ptr<GOClanRequestInfo>> requests;
    StringMap<Ptr<RequestData>> requests_finalize;
    List<std::string> candidates;
    StringMap<Ptr<InviteInfo>> invites;
    // Part of the clan's data, unlike the client-only list inside InviteLogs.
    List<Ptr<InviteLogInfo>> invites_log;
    StringMap<Ptr<RequestLogInfo>> join_request_history;
    StringMap<Ptr<GOClanEvent>> events;
    StringMap<Ptr<GOClanEvent>> events_finished;
    StringMap<Ptr<GOClanWar>> wars;
    // Held as numbers, so these need no parsing, unlike the text times of events and the store.
    StringMap<std::int64_t> cooldowns; // when each ends
    Ptr<RequestStorage> requests_hero_storage;
    Ptr<ClanState> state;
    Ptr<Stash> stash;

    TW_RECORD(GOClan);
};

} // namespace tw
