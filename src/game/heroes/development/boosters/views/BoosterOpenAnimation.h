#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Text;
struct GOHero;

/// The texts beside a hero who steps out of a booster: name, rarity and the cards it brought.
class BoosterOpenAnimation : public Component {
    TW_CLASS(BoosterOpenAnimation, Component);

public:
    /// `cardBase` counts the plain cards, `cardVIPBonus` the extra ones; the bonus line shows only for some.
    void Initialize(const Ptr<GOHero>& hero, int cardBase, int cardVIPBonus);

private:
    Ref<Text> _heroName;
    Ref<Text> _heroRarity;
    Ref<Text> _cardBase;
    Ref<Text> _cardVipBonus;
};

} // namespace tw
