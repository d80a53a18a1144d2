#pragma once

#include "engine/scene/Component.h"
#include "game/gui/controls/carousel/ICarouselItem.h"

namespace tw {

class Button;
class HeroPortrait;
class ProfileView;
class RewardPanel;
struct MarketHeroGO;

/// One hero on offer in a market: its card, who rents it out, and the price of one battle.
class MarketHeroCard : public Component, public ICarouselItem<Ptr<MarketHeroGO>> {
    TW_CLASS(MarketHeroCard, Component);

public:
    /// What the window does when the card's hero is tapped, and when its renter's card is.
    void SetCallbacks(Action<const Ref<MarketHeroCard>&> onContextOpen, Action<> onContextClose);
    void Init(const Ptr<MarketHeroGO>& data) override;
    const Ptr<MarketHeroGO>& data() const { return Data(); }
    bool hasBattles() const;
    const Ref<HeroPortrait>& portrait() const { return _hero; }

protected:
    void whenCreated() override;

private:
    Ref<ProfileView> _userProfile;
    Ref<HeroPortrait> _hero;
    Ref<Button> _heroBtn;
    Ref<RewardPanel> _reward;

    Action<const Ref<MarketHeroCard>&> _onContextOpen;
    Action<> _onContextClose;
};

} // namespace tw
