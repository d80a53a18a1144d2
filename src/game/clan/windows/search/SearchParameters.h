#pragma once

#include "base/Record.h"

#include <optional>

namespace tw {

/// The filters of one search of clans or of players.
struct SearchParameters {
    std::optional<std::string> name;
    /// "ALL" for every country.
    std::optional<std::string> country;
    std::optional<int> members_from;
    std::optional<int> points_from;
    int available = 0;
    std::optional<int> power_from;
    std::optional<int> raiting_from;
    int without_clan_only = 0;
};

/// The country and the "can join" switch of the last search, kept on the device.
struct LastLadderRegion : Record {
    std::string region;
    std::string lastClanAvailable;

    TW_RECORD(LastLadderRegion);
};

} // namespace tw
