/*
 * Shows a ship's description, pictures and one row per buff, each row copied from a template row;
 * filling the card again first removes the rows of the previous ship.
 */
#include "game/gui/controls/offers/ShipSubCategoryInfo.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/ships/TechTree.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(ShipBuffItem, buffImage, buffName);
TW_FIELDS(ShipSubCategoryInfo, _description, _shipBuffItem, _back, _image, _scheme);

void ShipBuffItem::init(const std::string& buffId, int min_lvl, int max_lvl) {
    // Formatted twice: the id completes the key, then the levels fill the text found under it, so
    // a text "{0}-{1}" with levels 1 and 5 reads "1-5".
    buffName->setText(format(service<ILocalization>()->localizedOrKey(format(BaffsLoc, buffId)), min_lvl, max_lvl));
    buffImage->setSprite(BuffIconHelper::getSprite(buffId));
}

void ShipSubCategoryInfo::init(const StringMap<Ptr<TechTreeBuff>>& buffs, const std::string& ship_id) {
    Clear();
    _description->setText(service<ILocalization>()->localizedOrKey(format(CabinDescLoc, ship_id)));
    for (const auto& [buffId, buff] : buffs) {
        const Ref<ShipBuffItem> row = GUIUtils::dupe(_shipBuffItem);
        row->object()->setActive(true);
        row->init(buffId, buff->min_level, buff->max_level);
        _buffs.push_back(row);
    }
    _back->setSprite(GUIUtils::getBundledSprite("Shop/Ships", "Ship_2"));
    _image->setSprite(GUIUtils::getBundledSprite("Shop", ship_id));
    _scheme->setSprite(GUIUtils::getBundledSprite("Shop", ship_id + "_scheme"));
}

void ShipSubCategoryInfo::Clear() {
    // The list is emptied before the loop, so no row being destroyed stays in it and a second call
    // does nothing.
    for (const Ref<ShipBuffItem>& row : std::exchange(_buffs, {})) {
        SceneUtils::disableDestroy(row);
    }
}

} // namespace tw
