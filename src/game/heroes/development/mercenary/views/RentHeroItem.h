#pragma once

#include "engine/scene/Component.h"
#include "game/gui/controls/carousel/ICarouselItem.h"

namespace tw {

class HeroPortrait;
class InputField;
class Text;
struct RentHeroGO;

/// One hero of the player's on the market, with its price, which a whole number within the range replaces.
class RentHeroItem : public Component, public ICarouselItem<Ptr<RentHeroGO>> {
    TW_CLASS(RentHeroItem, Component);

public:
    /// (hero id, price)
    void SetEnvironment(Action<const std::string&, int> onPriceChange) { _onPriceChange = std::move(onPriceChange); }
    void Init(const Ptr<RentHeroGO>& data) override;
    const Ptr<RentHeroGO>& data() const { return Data(); }
    /// Sends a changed price that lies within the range; marks one that does not.
    void commitPrice();

protected:
    void whenCreated() override;

private:
    Ref<InputField> _priceInput;
    Ref<Text> _range;
    Ref<Text> _fights;
    Ref<SceneObject> _priceNotValid;
    Ref<HeroPortrait> _card;

    Action<const std::string&, int> _onPriceChange;
};

} // namespace tw
