/*
 * Turns one level of a VIP track's table into the bonus rows on screen. elementAt gathers the
 * level's values into one element, and UpdateBonus shows or hides the section titles by what that
 * element holds. Each row then hides itself or writes its value into the pattern that it took from
 * its own label.
 */
#include "game/store/vip/VIPStatusRewardsView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/store/VIPStatusSettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(VIPBonusViewItem, _valueText);
TW_TABLE(VIPStatusRewardsView) {
    TW_MEMBERS(_mainBonusTitle, _cardBonuses, _otherBonusTitle, _staminaRegenBonus, _heroTaskBonus);
    TW_OPTIONAL(_mainBonusSpace, _currencyBonus);
}

namespace {

// An index outside the list reads as zero, so a table's lists may differ in length.
template <class T>
T at(const List<T>& values, int index) {
    return index >= 0 && index < values.count() ? values[index] : T();
}

} // namespace

void VIPBonusViewItem::whenCreated() {
    Component::whenCreated();
    // The pattern must be taken before the first value is written, since that replaces the label's
    // text and the placeholder in it.
    _pattern = _valueText->text();
}

void VIPBonusViewItem::SetPercent(float value) {
    object()->setActive(value > 0);
    // At 0 the row is only hidden and keeps its old text, which the next value overwrites.
    if (value != 0) {
        _valueText->setText(format(_pattern, GUIUtils::formatPercent(Utils::floatToPercent(value))));
    }
}

void VIPBonusViewItem::SetValue(int value) {
    object()->setActive(value > 0);
    if (value != 0) {
        _valueText->setText(format(_pattern, value));
    }
}

void VIPStatusRewardsView::UpdateBonus(const VIPStatusElementInfo& element) {
    _mainBonusTitle->setActive(HasMainBonus(element));
    if (_mainBonusSpace) {
        _mainBonusSpace->setActive(HasMainBonus(element));
    }
    _cardBonuses->SetPercent(element.card_bonus);
    // The currency bonus is a main bonus too: where the template gives it a row, a level whose only main bonus it is
    // shows it under the title rather than the title over nothing.
    if (_currencyBonus) {
        _currencyBonus->SetPercent(element.currency_bonus);
    }
    _otherBonusTitle->setActive(HasOtherBonuses(element));
    _heroTaskBonus->SetValue(element.hero_task_bonus);
    _staminaRegenBonus->SetPercent(element.stamina_regen_bonus);
}

bool VIPStatusRewardsView::HasMainBonus(const VIPStatusElementInfo& element) {
    return element.card_bonus > 0 || element.currency_bonus > 0;
}

// Tests the same fields for the same > 0 as the two rows under this title, so the title shows
// exactly when one of them does.
bool VIPStatusRewardsView::HasOtherBonuses(const VIPStatusElementInfo& element) {
    return element.hero_task_bonus > 0 || element.stamina_regen_bonus > 0;
}

VIPStatusElementInfo VIPStatusInfoHelper::elementAt(const Ptr<VIPStatusDataElement>& table, int level) {
    VIPStatusElementInfo element{.level = level};
    if (!table) {
        return element;
    }
    // Levels count from 1: level 3 reads index 2, and level 0 gives -1, for which the values stay
    // zero.
    const int index = level - 1;
    // Only the first requirement counts. hasRequirement tells a threshold of 0 from a level that
    // has none.
    if (index >= 0 && index < table->level_reqs.count() && !table->level_reqs[index].empty()) {
        element.threshold = table->level_reqs[index].front()->value;
        element.hasRequirement = true;
    }
    element.currency_bonus = at(table->currency_bonus, index);
    element.card_bonus = at(table->card_bonus, index);
    element.stamina_regen_bonus = at(table->stamina_regen_bonus, index);
    element.hero_task_bonus = at(table->hero_task_bonus, index);
    return element;
}

} // namespace tw
