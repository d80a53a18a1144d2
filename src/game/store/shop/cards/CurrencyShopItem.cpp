#include "game/store/shop/cards/CurrencyShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/catalogue/Pack.h"

namespace tw {

TW_TABLE(CurrencyShopItem) {
    TW_OPTIONAL(_frame);
}

void CurrencyShopItem::generateItem(const Ptr<StoreEntry>& data) {
    const ProductWrapper& item = data->wrapper();
    if (claimButton) {
        claimButton->object()->setActive(false);
    }
    if (buyGroup()) {
        buyGroup()->setActive(true);
    }
    setRewards(item.pack ? item.pack->items : nullptr);
    if (_nameText) {
        _nameText->setText(localized(format(Shop_Locale_Path, item.id, "name")));
    }
    if (_image) {
        const std::string& picture = item.client()->img_id;
        _image->setSprite(GUIUtils::getBundledSprite("Shop", picture.empty() ? item.id : picture));
    }
    if (item.oneTime()) {
        const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
        if (_background) {
            _background->setColor(colors.windowContentOneTimeBackColor);
        }
        if (_backgroundGlow) {
            _backgroundGlow->setColor(colors.windowContentOneTimeGlowColor);
        }
        if (_headerBack) {
            _headerBack->setColor(GUIConstant::HeadersColors[3]);
        }
    }
}

} // namespace tw
