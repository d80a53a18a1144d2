/*
 * Turns lists of places and rewards into records, leaving each reward list to `RecompenseParser`.
 * A running tournament gets a map keyed by single places, a template a list of place ranges in
 * source order. Both parsers skip an entry that is no list or has fewer than two elements, and
 * keep the rest.
 */
#include "game/data/parsers/TournamentRewards.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/rewards/RecompenseParser.h"

namespace tw {
namespace {

bool isPlaceWithReward(const Json& entry) {
    return entry.isArray() && entry.size() >= 2;
}

TournamentRewardsPlaces parsePlaces(const Json& places) {
    // A single place becomes a range of one: 5 gives 5 to 5, while `[4, 10]` gives 4 to 10. A
    // place of 0 is not taken as a single place.
    if (const int place = places.intOr(0)) {
        return {place, place};
    }
    return {places[0].intOr(0), places[1].intOr(0)};
}

} // namespace

TW_TABLE(TournamentDataRewardsHelper) {
    table.parser(&TournamentDataRewardsParser::parse);
}

TW_TABLE(TournamentTemplateRewardsHelper) {
    table.parser(&TournamentTemplateRewardsParser::parse);
}

Ptr<TournamentDataRewardsHelper> TournamentDataRewardsParser::parse(const Json& source) {
    if (!source.isArray()) {
        return nullptr;
    }
    // Marks an entry without a usable place. It is not 0, so an entry whose place is 0 is still
    // kept.
    constexpr int kNoPlace = std::numeric_limits<int>::min();
    const auto rewards = make<TournamentDataRewardsHelper>();
    for (const Json& entry : source.items()) {
        const int place = isPlaceWithReward(entry) ? entry[0].intOr(kNoPlace) : kNoPlace;
        if (place != kNoPlace) {
            rewards->parsed.set(place, RecompenseParser::parse(entry[1]));
        }
    }
    return rewards;
}

Ptr<TournamentTemplateRewardsHelper> TournamentTemplateRewardsParser::parse(const Json& source) {
    if (!source.isArray()) {
        return nullptr;
    }
    const auto rewards = make<TournamentTemplateRewardsHelper>();
    for (const Json& entry : source.items()) {
        if (isPlaceWithReward(entry)) {
            const auto info = make<TournamentRewardInfo>();
            info->place = parsePlaces(entry[0]);
            info->rewards = RecompenseParser::parse(entry[1]);
            rewards->parsed.push_back(info);
        }
    }
    return rewards;
}

} // namespace tw
