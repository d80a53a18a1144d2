#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Image;
class PriceElement;
class Sprite;
class Text;

/// The badge with the real price beside a price that is crossed out.
class SalePayIcon : public Component {
    TW_CLASS(SalePayIcon, Component);

    /// For a price in game currency; may be absent. Looked up each time: the badge's children never change.
    Ref<PriceElement> priceElement() const;
    void setPrice(const std::string& realPrice);
    void setNormalLabel() { showLabel(0); }
    void setDarkLabel() { showLabel(1); }

private:
    void showLabel(int index);

    List<Ptr<Sprite>> _labelSprites;
    Ref<Image> _labelImage;
    Ref<Text> _priceText;
};

} // namespace tw
