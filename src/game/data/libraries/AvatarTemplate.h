#pragma once

#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct Requirement;

/// A picture that a player can choose to be shown by.
struct AvatarTemplate : Record {
    std::string image_id;
    std::string dynamic_prefab; ///< the template of an animated avatar
    bool default_ = false;
    std::string open_message;
    std::string group;
    List<Ptr<Requirement>> reqs;
    GOHeroRarity rarity = GOHeroRarity::common;

    TW_RECORD(AvatarTemplate);
};

} // namespace tw
