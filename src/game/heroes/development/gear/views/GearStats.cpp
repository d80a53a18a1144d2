#include "game/heroes/development/gear/views/GearStats.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/info/HeroStat.h"

namespace tw {
namespace {

constexpr float kHorizontalSpacing = 20;
// By `ItemAttribute::Param`.
constexpr const char* kStatNames[] = {HeroStat::DamageName, HeroStat::HealthName, HeroStat::CritName};

} // namespace

TW_FIELDS(GearStats, _attributeRow, _skillRow, _skillName, _statSprites);

Ref<GearStats> GearStats::create(ObjectArg parent) {
    return service<IGUILoader>()->load("GearItemStats", UIType::Widget, parent)->getComponent<GearStats>();
}

void GearStats::update(const GearWrapper& gear) {
    const Ptr<TierData> tier = gear.templateTier();
    if (tier && !tier->skill.empty()) {
        showSkill(tier->skill.entryAt(0).first);
    } else {
        update(tier ? tier->attributes : List<Ptr<ItemAttribute>>());
    }
}

void GearStats::update(const List<Ptr<ItemAttribute>>& attributes) {
    using enum ItemAttribute::Param;
    while (!_rows.empty()) {
        SceneUtils::disableDestroy(_rows.takeLast());
    }
    for (const ItemAttribute::Param param : {d, hp, crit}) {
        if (const auto found =
                attributes.find([param](const Ptr<ItemAttribute>& one) { return one->param == param; })) {
            addRow(*found);
        }
    }
    _skillRow->setActive(false);
}

void GearStats::addRow(const ItemAttribute& attribute) {
    // Our stat sprites are named for their pictures (sword, health, crit), not for the parameters, so the template
    // lists them in the parameters' order (d, hp, crit) and a row takes its icon by that order.
    const int index = static_cast<int>(attribute.param);
    const bool isPercent =
        attribute.param == ItemAttribute::Param::crit || attribute.type == ItemAttribute::AttributeType::percent;
    const Color color = _horizontal ? Color::white() : GUIConstant::ColorInfo();

    const Ref<HeroStat> row = GUIUtils::dupe(_attributeRow);
    row->init(color, GUIConstant::ColorAction(), color, Color::white(), _statSprites[index], isPercent);
    row->hideCompare();
    row->showStat(static_cast<float>(attribute.value));
    if (_horizontal) {
        row->value()->setText(format("+{0}", row->value()->text()));
    }
    row->attachPopup(kStatNames[index]);
    row->object()->setActive(true);
    _rows.push_back(row);
}

void GearStats::showSkill(const std::string& abilityName) {
    update(List<Ptr<ItemAttribute>>());
    _skillName->setText(service<ILocalization>()->localizedOrKey("hero/ability", abilityName, "name"));
    _skillRow->setActive(true);
}

// The panel's template already lays its rows out in a line, so turning it horizontal narrows the spacing and
// switches the rows to the look of gains.
void GearStats::asHorizontal() {
    _horizontal = true;
    getComponent<HorizontalLayoutGroup>()->setSpacing(kHorizontalSpacing);
}

} // namespace tw
