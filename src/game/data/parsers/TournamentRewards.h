#pragma once

// Tournament rewards by place, which the server and the catalogue write as lists of lists.

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

/// The rewards of a running tournament: `[[place, reward list], ...]`.
struct TournamentDataRewardsHelper : Record {
    OrderedMap<int, Ptr<RecompenseHelper>> parsed;

    TW_RECORD(TournamentDataRewardsHelper);
};

struct TournamentRewardsPlaces {
    int from = 0;
    int to = 0;
};

struct TournamentRewardInfo : Record {
    TournamentRewardsPlaces place;
    int rating = 0;
    Ptr<RecompenseHelper> rewards;
    std::string instance_id;
};

/// The rewards of a tournament template: `[[place or [from, to], reward list], ...]`.
struct TournamentTemplateRewardsHelper : Record {
    List<Ptr<TournamentRewardInfo>> parsed;

    TW_RECORD(TournamentTemplateRewardsHelper);
};

// Both give nothing for a source that is no list.
namespace TournamentDataRewardsParser {
Ptr<TournamentDataRewardsHelper> parse(const Json& source);
} // namespace TournamentDataRewardsParser

namespace TournamentTemplateRewardsParser {
Ptr<TournamentTemplateRewardsHelper> parse(const Json& source);
} // namespace TournamentTemplateRewardsParser

} // namespace tw
