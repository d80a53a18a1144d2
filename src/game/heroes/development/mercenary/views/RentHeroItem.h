#pragma once

#include "engine/scene/Component.h"

namespace tw {

class HeroPortrait;
class InputField;
class Text;
struct RentHeroGO;

/// One hero of the player's on the market, with its price, which a whole number within the range replaces.
class RentHeroItem : public Component {
    TW_CLASS(RentHeroItem, Component);

public:
    Action<const std::string&, int> onPriceChange;

    void init(const Ptr<RentHeroGO>& data);
    const Ptr<RentHeroGO>& data() const { return _data; }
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

    Ptr<RentHeroGO> _data;
};

} // namespace tw
