#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Button;
class HeroPortrait;
class ProfileView;
class RewardPanel;
struct MarketHeroGO;

/// One hero on offer in a market: its card, who rents it out, and the price of one battle.
class MarketHeroCard : public Component {
    TW_CLASS(MarketHeroCard, Component);

public:
    Action<const Ref<MarketHeroCard>&> onPick;

    void init(const Ptr<MarketHeroGO>& data);
    const Ptr<MarketHeroGO>& data() const { return _data; }
    bool hasBattles() const;
    const Ref<HeroPortrait>& portrait() const { return _hero; }

protected:
    void whenCreated() override;

private:
    Ref<ProfileView> _userProfile;
    Ref<HeroPortrait> _hero;
    Ref<Button> _heroBtn;
    Ref<RewardPanel> _reward;

    Ptr<MarketHeroGO> _data;
};

} // namespace tw
