#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

/// A timed offer at the head of the shop, with its rewards and its price in the device's store. It hides itself when
/// the offer ends.
class OfferShopItem : public ShopIItem {
    TW_CLASS(OfferShopItem, ShopIItem);

    void updatePrice() override;

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    Ref<RewardPanel> _inventory;
};

/// An event avatar chest or avatar pack, drawn with the event's own art.
class SpecialShopItem : public ShopIItem {
    TW_CLASS(SpecialShopItem, ShopIItem);

    static constexpr char EventPath[] = "Events/";

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    Ref<SceneObject> _descriptionContainer;
};

} // namespace tw
