#pragma once

// The sections of the player document whose entries change on the server at a known moment.

#include "base/List.h"

#include <span>
#include <string>

namespace tw {

class IServerTime;
struct GOPlayer;

struct Moment {
    std::string id;        // of the entry
    std::int64_t time = 0; // on the server, in seconds
};
using Moments = List<Moment>;

struct TimedSection {
    enum class Kind {
        Entries,
        EntriesWithIds, ///< the check names the overdue entries
        SingleMoment,   ///< each change replaces the plan, even with a later one
    };

    const char* path;
    const char* checkType;
    Kind kind;

    /// The entries that are waiting for something, in the document's order.
    Moments (*moments)(const GOPlayer& player, const IServerTime& serverTime);
    /// How many entries the section holds, waiting or not; empty for a section whose changes are never told apart.
    std::size_t (*entryCount)(const GOPlayer& player) = nullptr;
};

std::span<const TimedSection> timedSections();

} // namespace tw
