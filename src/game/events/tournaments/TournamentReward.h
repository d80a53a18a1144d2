#pragma once

#include "engine/scene/Component.h"
#include "game/data/heroes/HeroEnums.h"

#include <string>

namespace tw {

class Image;
class Text;

/// A hero that a tournament place brings, with the amount of experience: the hero's portrait on the back of its
/// rarity, and "x" with the amount.
class TournamentReward : public Component {
    TW_CLASS(TournamentReward, Component);

public:
    static constexpr char PortraitsFolder[] = "HeroesPortraits";
    static constexpr char RaritiesFolder[] = "RarityBack";

    void set(GOHeroRarity rarity, const std::string& hero, int quantity);
    const std::string& hero() const { return _hero; }
    int quantity() const { return _quantity; }

private:
    Ref<Text> _countText;
    Ref<Image> _portrait;
    Ref<Image> _rarity;

    std::string _hero;
    int _quantity = 0;
};

/// What the hero reward items are sorted by.
struct HeroExpData {
    GOHeroRarity rarity = GOHeroRarity::common;
    std::string hero;
    int quantity = 0;
};

} // namespace tw
