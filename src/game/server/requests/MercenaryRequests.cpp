/*
 * Builds the mercenary market requests, writing the parameters with setArg. Renting out and
 * changing a price send the same two fields, hero_id and user_price, and differ by command alone.
 */
#include "game/server/requests/MercenaryRequests.h"

namespace tw {

SMMercenaryPrepare::SMMercenaryPrepare(const std::string& heroId) : SMBase(CommandName) {
    setArg("hero_id", heroId);
}

SMMercenaryRent::SMMercenaryRent(const std::string& heroId, int userPrice) : SMBase(CommandName) {
    setArg("hero_id", heroId);
    setArg("user_price", userPrice);
}

SMMercenaryChangePrice::SMMercenaryChangePrice(const std::string& heroId, int userPrice) : SMBase(CommandName) {
    setArg("hero_id", heroId);
    setArg("user_price", userPrice);
}

// The hero id comes before the holder id, the reverse of the pairs in SMMercenaryGetRentInfo, and
// the holder is text here but a 64-bit number there.
SMMercenaryHire::SMMercenaryHire(int count, const std::string& heroId, const std::string& holderId, int price,
                                 const std::string& marketId)
    : SMBase(CommandName) {
    setArg("count", count);
    setArg("hero_id", heroId);
    setArg("holder_id", holderId);
    setArg("price", price);
    setArg("market_id", marketId);
}

SMMercenaryListToRent::SMMercenaryListToRent(const std::string& marketIdent) : SMBase(CommandName) {
    setArg("market_ident", marketIdent);
}

SMMercenaryGetRentInfo::SMMercenaryGetRentInfo(const std::vector<std::pair<int64_t, std::string>>& mercs)
    : SMBase(CommandName) {
    // Each pair becomes one object: {7, "knight"} gives holder_id 7 and hero_id "knight". With no
    // pairs the list stays an empty array and is still set.
    Json list = Json::array();
    for (const auto& [holderId, heroId] : mercs)
        list.add(Json::object({{"holder_id", holderId}, {"hero_id", heroId}}));
    setArg("mercs", list);
}

SMMercenaryClaimReward::SMMercenaryClaimReward() : SMBase(CommandName) {}

} // namespace tw
