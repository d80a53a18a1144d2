#pragma once

// The small parts of the player document that belong to no feature.

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

struct PlayerInventory : Record {
    StringMap<StringMap<int>> by_type; // kind -> item id -> count

    TW_RECORD(PlayerInventory);
};

struct PlayerStash : Record {
    StringMap<Ptr<RecompenseHelper>> by_name;

    TW_RECORD(PlayerStash);
};

struct Rating : Record {
    int player = 0;

    TW_RECORD(Rating);
};

/// An entry of the opened regions; it holds only the region's id. No record pairs it with the region's template:
/// every reader of the opened regions asks only whether an id is among them, or counts them.
struct RegionState : Record {
    std::string id;

    TW_RECORD(RegionState);
};

struct RegionStates : Record {
    StringMap<Ptr<RegionState>> opened;

    TW_RECORD(RegionStates);
};

/// The avatars or taunts that the player may use; only the keys matter.
struct Available : Record {
    StringMap<Json> available;

    TW_RECORD(Available);
};

struct DailyReward : Record {
    std::int64_t started_at = 0;
    bool active = false;
    int duration = 0;

    TW_RECORD(DailyReward);
};

/// A message from the game's operators.
struct DirectMessage : Record {
    static constexpr const char* OpenStatus = "open"; // still to be shown

    std::string title;
    std::string message;
    std::string status;
    std::int64_t created_at = 0;
    List<List<Json>> rewards; // a reward list, see RecompenseParser

    TW_RECORD(DirectMessage);
};

struct ServiceOptions : Record {
    /// The keys of `client_extra`.
    enum class ClientExtras { store_sort_descending, store_show_offer };

    std::int64_t reboot_at = 0; // a planned server restart, 0 for none
    StringMap<Json> stat_data;
    StringMap<Json> client_extra;

    TW_RECORD(ServiceOptions);
};
TW_ENUM(ServiceOptions::ClientExtras);

struct GOTemporaryItem : Record {
    StringMap<int> t; // expiry time stamp as decimal text -> units that expire then

    TW_RECORD(GOTemporaryItem);
};

struct GOTemporary : Record {
    StringMap<StringMap<Ptr<GOTemporaryItem>>> by_type; // kind -> item id

    TW_RECORD(GOTemporary);
};

} // namespace tw
