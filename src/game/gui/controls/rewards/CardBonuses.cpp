/*
 * Shows a bonus as a percentage on a badge and, on a tap, a tooltip that names its sources. Each
 * update decides anew whether the badge is visible and renews the tap handler, while the tooltip
 * reads the sources when it opens, not the number last shown.
 */
#include "game/gui/controls/rewards/CardBonuses.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(CardBonuses, _cardBonus, _showEmpty);

void CardBonuses::updateCardBonus(const Ref<SceneObject>& badge, float bonus, bool force) {
    const bool shown = bonus > 0 || force;
    badge->setActive(shown);
    if (_button) {
        // Dropped on every update: a hidden badge must not open a tooltip, and a repeated update
        // would otherwise add a second showTooltip to the same tap.
        _button->onClick.clear();
    }
    if (!shown) {
        return;
    }
    badge->getComponentInChildren<Text>()->setText("+" + GUIUtils::formatPercent(Utils::floatToPercent(bonus)));
    if (!_button) {
        _button = object()->getOrAddComponent<ButtonExtended>();
        _button->setTargetGraphic(_cardBonus->getComponentInChildren<Image>());
    }
    _button->onClick += bind(this, &CardBonuses::showTooltip);
}

void CardBonuses::showTooltip() {
    const Ptr<ILocalization> texts = service<ILocalization>();
    const auto line = [&](std::string_view source, float bonus) -> std::string {
        // A source that gives nothing adds no line: 0.1 from VIP and 0 from the ship leave one
        // line.
        if (bonus <= 0) {
            return {};
        }
        return "\n" + format(texts->localizedOrKey("dialog/hover/bonus", source),
                             GUIUtils::formatPercent(Utils::floatToPercent(bonus)));
    };
    Tooltip::Settings settings(_cardBonus, "cards_bonus");
    settings.additionalDescription = line("power", BonusesHelper::GetCardBonusPercentVIP()) +
                                     line("tech_tree", BonusesHelper::GetCardBonusPercentShip());
    Tooltip::show(std::move(settings), object());
}

} // namespace tw
