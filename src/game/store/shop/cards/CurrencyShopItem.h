#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

/// A pack of currency sold for real money or for another currency, with what it gives.
class CurrencyShopItem : public ShopIItem {
    TW_CLASS(CurrencyShopItem, ShopIItem);

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    Ref<Image> _frame;
};

} // namespace tw
