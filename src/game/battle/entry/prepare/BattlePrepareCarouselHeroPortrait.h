#pragma once

#include "game/heroes/roster/cards/HeroCarouselPortrait.h"

namespace tw {

/// A card of the preparation window's inventory, which can also be held.
class BattlePrepareCarouselHeroPortrait : public HeroCarouselSelectablePortrait {
    TW_CLASS(BattlePrepareCarouselHeroPortrait, HeroCarouselSelectablePortrait);

    /// The card shows another hero, or its own anew.
    Event<> onInited;
    Event<const Ptr<PlayerHero>&> onItemHeld;
    Event<const Ptr<PlayerHero>&> onItemHeldCancel;

    void Init(const Ptr<PlayerHero>& hero) override;

private:
    void HoldItem() { onItemHeld(Data()); }
    void HoldCancel() { onItemHeldCancel(Data()); }
};

} // namespace tw
