#pragma once

#include <string>

namespace tw {

/// How the booster screen presents one booster's chest.
struct BoosterParams {
    /// Picks the chest: the booster's look-alike, else its chest type, else its own id.
    std::string boosterId;
    std::string boosterName;
    bool isAvatarBooster = false;
    /// The reward holds currency, which the chest's animator plays out.
    bool existAvatar = false;
    /// A power-up offer follows, and the chest uses its offer states.
    bool hasOffer = false;
};

} // namespace tw
