/*
 * Draws a card as either a ship with its buffs or a pack of tech points, chosen by comparing the
 * product's category text with the enum names. Both layouts share one card, so each binding
 * switches the ship panel, description and picture on or off before filling in what its kind
 * needs.
 */
#include "game/store/shop/cards/ShipShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/ships/TechTree.h"
#include "game/gui/controls/offers/ShipSubCategoryInfo.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {

TW_TABLE(ShipShopItem) {
    TW_OPTIONAL(_shipSubCategory, _descriptionGO);
}

void ShipShopItem::generateItem(const Ptr<StoreEntry>& data) {
    const ProductWrapper& item = data->wrapper();
    const std::string category = item.client()->category;
    const bool isShip = category == enumName(ProductCategory::ship);
    if (_shipSubCategory) {
        _shipSubCategory->object()->setActive(isShip);
    }
    if (_descriptionGO) {
        _descriptionGO->setActive(!isShip);
    }
    // A ship's cabins take the place where a pack shows its picture.
    if (_image) {
        _image->object()->setActive(!isShip);
    }
    // Only the two kinds that the shipyard sells have a name of their own.
    std::string titleKey;
    if (isShip) {
        titleKey = format(Shop_Locale_Path, item.id, "name");
        // The product's id doubles as the ship's id in the tech tree, which supplies the buffs.
        if (const Ptr<TechTree> ship = _techTree->getShipById(item.id); ship && _shipSubCategory) {
            _shipSubCategory->init(ship->buffs, item.id);
        }
        // Null content makes setRewards hide the list, which a tech point pack shown earlier on
        // this card may have left visible.
        setRewards(nullptr);
    } else if (category == enumName(ProductCategory::tech_points)) {
        titleKey = format(Shop_Locale_Path, item.id, "name");
        if (_image) {
            const std::string picture = item.client()->img_id;
            // A picture named by img_id wins; when that is empty, the item's id names the sprite.
            _image->setSprite(GUIUtils::getBundledSprite("Shop", picture.empty() ? item.id : picture));
        }
        Ptr<RecompenseHelper> rewards;
        // The subscription option's rewards take precedence over the pack's items; with neither,
        // `rewards` stays null.
        if (item.subscription && item.subscription->option()) {
            rewards = item.subscription->option()->rewards;
        } else if (item.pack) {
            rewards = item.pack->items;
        }
        // What the player's current bonuses add to the pack, in round tens.
        setRewards(BonusesHelper::withBonuses(rewards, true));
    }
    if (_nameText) {
        _nameText->setText(localized(titleKey));
    }
}

} // namespace tw
