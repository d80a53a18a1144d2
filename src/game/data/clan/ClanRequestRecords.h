#pragma once

// A clan's hero-card requests, join requests and invitations. Times held as text are parsed by their readers.

#include "base/Record.h"
#include "game/data/clan/ClanEnums.h"

namespace tw {

struct RequestData : Record {
    int count = 0; // gathered so far
    std::string hero;
    int goal = 0;
    StringMap<int> info; // contributions by user id
    bool isShow = false;

    TW_RECORD(RequestData);
};

struct GOClanRequestInfo : Record {
    std::string id;
    RequestType type = RequestType::clan_hero_exp;
    Ptr<RequestData> data;
    int user_id = 0;
    std::int64_t created_at = 0;
    std::string completed_at;
    RequestStatus status = RequestStatus::open;

    std::string userId() const { return std::to_string(user_id); }

    TW_RECORD(GOClanRequestInfo);
};

struct AllRequestLimit : Record {
    std::string expired_at; // when the limit resets
    int value = 0;

    TW_RECORD(AllRequestLimit);
};

struct RequestLimit : Record {
    Ptr<AllRequestLimit> all = make<AllRequestLimit>();
    StringMap<int> requests;

    TW_RECORD(RequestLimit);
};

struct RequestStorage : Record {
    Ptr<RequestLimit> limit;

    TW_RECORD(RequestStorage);
};

struct InviteInfo : Record {
    RequestStatus status = RequestStatus::open;

    TW_RECORD(InviteInfo);
};

struct InviteLogInfo : Record {
    std::string user_id;
    RequestStatus status = RequestStatus::open;
    std::string init_at;

    TW_RECORD(InviteLogInfo);
};

/// A clan's log of invitations, kept by the client alone: the list is no field, so no answer or diff fills it.
struct InviteLogs : Record {
    const List<Ptr<InviteLogInfo>>& logs() const { return _logs; }

    TW_RECORD(InviteLogs);

private:
    List<Ptr<InviteLogInfo>> _logs;
};

struct RequestLogInfo : Record {
    std::string init_at;
    RequestStatus status = RequestStatus::open;

    TW_RECORD(RequestLogInfo);
};

} // namespace tw
