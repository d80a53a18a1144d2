#include "game/gui/controls/prices/SalePayIcon.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/prices/PriceElement.h"

namespace tw {

TW_TABLE(SalePayIcon) {
    TW_MEMBERS(_labelSprites, _priceText);
    TW_OPTIONAL(_labelImage);
}

Ref<PriceElement> SalePayIcon::priceElement() const {
    return getComponentInChildren<PriceElement>(true);
}

// A discount in game currency puts its price in the inner price element and leaves this text empty: it is hidden then,
// so that its back does not show an empty box.
void SalePayIcon::setPrice(const std::string& realPrice) {
    _priceText->setText(realPrice);
    _priceText->object()->setActive(!realPrice.empty());
}

void SalePayIcon::showLabel(int index) {
    if (_labelImage && _labelSprites.hasIndex(index)) {
        _labelImage->setSprite(_labelSprites[index]);
    }
}

} // namespace tw
