/*
 * Fills ribbons with level numbers, heights and colours. The update method walks the ribbons of
 * the template rather than the levels and hands each to showLevel, which hides it or dresses it.
 * The material an Item holds also tells later calls that the ribbon has been measured.
 */
#include "game/gui/controls/players/ProfileViewVIPStatus.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_STRUCT_FIELDS(ProfileViewVIPStatus::Item, _status, _ribbon, _outlineColor);
TW_FIELDS(ProfileViewVIPStatus, _items);

Ref<ProfileViewVIPStatus> ProfileViewVIPStatus::load(ObjectArg parent) {
    return service<IGUILoader>()->loadWidget<ProfileViewVIPStatus>(parent);
}

void ProfileViewVIPStatus::update(const List<int>& levels) {
    // Levels beyond the last ribbon are dropped, and ribbons beyond the last level get 0, so an
    // empty list hides them all.
    for (int i = 0; i < _items.count(); ++i) {
        showLevel(_items[i], levels.hasIndex(i) ? levels[i] : 0);
    }
}

void ProfileViewVIPStatus::showLevel(Item& item, int level) {
    item._status->object()->parent()->setActive(level >= 1);
    if (level < 1) {
        return;
    }
    // Measured and outlined at the first level shown, which is before anything has changed the ribbon's height.
    if (!item.material) {
        item._ribbonOrgHeight = item._ribbon->rectTransform()->size().y;
        item._status->setOutlineColor(item._outlineColor);
    }
    item._status->setText(toString(level));
    // Each level adds one unit to the stored height, not to the current one, so repeated updates
    // do not add up: a ribbon of 40 at level 7 is always 47.
    GUIUtils::setHeight(item._ribbon->rectTransform(), item._ribbonOrgHeight + level);

    // Two levels to a colour, counted from level 1: levels 1 and 2 share the first.
    const LabelColorSet colors = GUISettingsExtension::GetVipRibbonColors(GUIConstant::settings(), level - 1);
    const Ptr<Material> material = GUIUtils::materialSingleCopy(item._ribbon, item.material);
    material->setColor("_StrokeColor", colors.strokeColor);
    material->setColor("_EncounterColor", colors.encounterColor);
    material->setColor("_ShieldColor", colors.shieldColor);
}

} // namespace tw
