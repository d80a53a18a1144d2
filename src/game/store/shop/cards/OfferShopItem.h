#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

class OfferSubCategoryInfo;

/// A timed offer at the head of the shop, with its rewards and its price in the device's store. It hides itself when
/// the offer ends.
class OfferShopItem : public ShopIItem {
    TW_CLASS(OfferShopItem, ShopIItem);

    void updatePrice() override;
    /// An offer that the player has bought stays on show until it ends, sold out.
    void updateLocked(bool allowed) override;

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    Ref<RewardPanel> _inventory;
};

/// An event avatar chest or avatar pack, drawn with the event's own art. A pack shows its contents on its own panel
/// in place of the chest's picture and drop chances.
class SpecialShopItem : public ShopIItem {
    TW_CLASS(SpecialShopItem, ShopIItem);

    static constexpr char EventPath[] = "Events/";

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    void showAvatarPack(const ProductWrapper& item, const std::string& folder);

    Ref<OfferSubCategoryInfo> _offerSubCategory;
    Ref<SceneObject> _descriptionContainer;
};

} // namespace tw
