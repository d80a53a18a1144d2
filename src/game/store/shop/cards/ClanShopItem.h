#pragma once

#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

class GearBooster;
class HeroPortraitExtension;

/// A good of the clan store: cards of one hero, or a bag of gear.
class ClanShopItem : public ShopIItem {
    TW_CLASS(ClanShopItem, ShopIItem);

protected:
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    void showHero(const std::string& heroId, int cards);
    void showBag(const std::string& boosterId);
    void showNothing();

    Ref<Text> _descriptionText;
    Ref<HeroPortraitExtension> _heroPortrait;
    Ref<GearBooster> _gearBooster;
    Ref<SceneObject> _heroExpObj;
    Ref<Text> _heroExpText;
    Ref<Image> _rarityImage;
    Ref<SceneObject> _descriptionContainer;
};

} // namespace tw
