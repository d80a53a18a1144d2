// Requests of the mercenary market.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

struct SMMercenaryPrepare : SMBase {
    // The string is a static member of the type, so other code can name the command without
    // building a request.
    static constexpr char CommandName[] = "mercenary_prepare";
    explicit SMMercenaryPrepare(const std::string& heroId);
};

struct SMMercenaryRent : SMBase {
    static constexpr char CommandName[] = "mercenary_rent";
    SMMercenaryRent(const std::string& heroId, int userPrice);
};

struct SMMercenaryChangePrice : SMBase {
    static constexpr char CommandName[] = "mercenary_change_price";
    SMMercenaryChangePrice(const std::string& heroId, int userPrice);
};

struct SMMercenaryHire : SMBase {
    static constexpr char CommandName[] = "mercenary_hire";
    // Three parameters are strings and two are ints, so swapped arguments of one type still
    // compile; check their order at the call.
    SMMercenaryHire(int count, const std::string& heroId, const std::string& holderId, int price,
                    const std::string& marketId);
};

struct SMMercenaryListToRent : SMBase {
    static constexpr char CommandName[] = "mercenary_list_to_rent";
    explicit SMMercenaryListToRent(const std::string& marketIdent);
};

/// Each pair is the id of a holder and the id of the hero on offer.
struct SMMercenaryGetRentInfo : SMBase {
    // The command string has no "rent" in it, unlike the type's name, so search for this string
    // and not for the name.
    static constexpr char CommandName[] = "mercenary_get_info";
    explicit SMMercenaryGetRentInfo(const std::vector<std::pair<int64_t, std::string>>& mercs);
};

struct SMMercenaryClaimReward : SMBase {
    static constexpr char CommandName[] = "mercenary_claim_reward";
    SMMercenaryClaimReward();
};

} // namespace tw
