#pragma once

#include "base/Record.h"

namespace tw {

class RecompenseHandle;
struct AvatarTemplate;

/// The cards of one hero in an opened booster.
struct BoosterHero {
    std::string id;
    int added = 0;
    int bonusCount = 0; // the two parts of `added`
    int baseCount = 0;
    bool isNew = false;
    int previousCount = 0; // the presenter fills it in
};

/// One booster on its way to the booster screen. All but the id is empty until it is opened.
struct BoosterWrapper : Record {
    std::string boosterId;
    bool isOpened = false;
    std::string imitateBoosterId; // another booster whose chest it shows
    std::string chestId;
    List<int> available_item_tiers;
    Ptr<RecompenseHandle> handle; // whoever shows the reward disposes it
    List<BoosterHero> heroes;     // by rising rarity
    Ptr<AvatarTemplate> avatar_template;

    /// Becomes the other booster, for everybody who holds this wrapper.
    void load(const BoosterWrapper& item) { *this = item; }
};

} // namespace tw
