#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

class ITechTreeModel;
class ShipSubCategoryInfo;

/// A ship with its cabin buffs, or a pack of tech points.
class ShipShopItem : public ShopIItem {
    TW_CLASS(ShipShopItem, ShopIItem);

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    Ref<ShipSubCategoryInfo> _shipSubCategory;
    Ref<SceneObject> _descriptionGO;
    LazyInjection<ITechTreeModel> _techTree;
};

} // namespace tw
