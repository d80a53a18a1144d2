#include "game/battle/scene/tactics/GUIInfoTactic.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/scene/tactics/TacticIcon.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cmath>

namespace tw {
namespace {

constexpr float kLineOpacity = 0.6f;

std::string percent(float value) {
    return GUIUtils::formatPercent(std::abs(value));
}

} // namespace

TW_STRUCT_FIELDS(TacticParamMeta, back, text);

TW_TABLE(GUIInfoTactic) {
    TW_MEMBERS(normalAttackInfo, tacticInfo, parameters);
    TW_OPTIONAL(tacticIcon, tacticName, _infoButton);
}

void GUIInfoTactic::whenStarted() {
    parameters[Bonus].back->setColor(GUIConstant::ColorAction().withAlpha(kLineOpacity));
    parameters[Penalty].back->setColor(GUIConstant::ColorWarning().withAlpha(kLineOpacity));
}

void GUIInfoTactic::setTactic(const Ptr<BattleTacticExtension>& tactic) {
    if (tacticName) {
        object()->getOrAddComponent<GUILocalized>()->translateWith({}, tacticName, {tactic->TacticName, tactic->Level});
    }
    // Cleared first: a line left from the tactic shown before would tell of an effect that this one lacks.
    for (const TacticParamMeta& line : parameters) {
        line.text->setText({});
        line.back->object()->setActive(false);
    }
    if (tactic->Tactic) {
        writeEffects(*tactic);
    }
    if (tacticIcon) {
        tacticIcon->setIcon(tactic->TacticName, tactic->Level);
    }
    if (_infoButton) {
        createTooltip(tactic->TacticName);
    }
}

// A later effect replaces an earlier one of the same line.
void GUIInfoTactic::writeEffects(const BattleTacticExtension& tactic) {
    const BattleTactic& table = *tactic.Tactic;
    const auto lineOf = [](float value) { return value > 0 ? Bonus : Penalty; };
    if (!table.DamageCoef.empty()) {
        const float value = tactic.valueOf(table.DamageCoef) * 100;
        setParameter(lineOf(value), "damage", value, percent(value));
    }
    if (!table.AdditionalRageCoef.empty()) {
        // A gain shows as the extra rage of an attack, anything else as all of its rage.
        const float coefficient = tactic.valueOf(table.AdditionalRageCoef);
        const float attackRage = service<IBattleParameters>()->parameters()->attackRage;
        const float value = (coefficient > 0 ? coefficient : coefficient + 1) * attackRage;
        setParameter(lineOf(value), "rage", value, std::to_string(std::abs(truncateToInt(value))));
    }
    if (!table.CritChanceMod.empty()) {
        const float value = tactic.valueOf(table.CritChanceMod) * 100;
        setParameter(lineOf(value), "critchance", value, percent(value));
    }
    if (!table.VampireCoef.empty()) {
        const float value = tactic.valueOf(table.VampireCoef) * 100;
        setParameter(Bonus, "health", value, percent(value));
    }
    if (!table.SelfDamagePercent.empty()) {
        const float value = tactic.valueOf(table.SelfDamagePercent) * -100;
        setParameter(Penalty, "health", value, percent(value));
    }
}

void GUIInfoTactic::setParameter(Line line, const char* paramName, float value, const std::string& amount) {
    const std::string name = service<ILocalization>()->localizedOrKey(format("tactics/params/{0}", paramName));
    parameters[line].text->setText(format("{0} {1} {2}", value >= 0 ? "+" : "–", amount, name));
    parameters[line].back->object()->setActive(true);
}

void GUIInfoTactic::hideAllInfo() {
    normalAttackInfo->setActive(false);
    tacticInfo->setActive(false);
    if (tacticIcon) {
        // The picture stands inside the panel by the same margin on every side.
        const Ref<RectTransform> panel = RectTransform::of(object());
        panel->setSizeOnAxis(0, panel->size().y);
    }
}

void GUIInfoTactic::createTooltip(const std::string& tacticId) {
    // Beside the whole row, not over its name: above or below it would cover the neighbouring tactics.
    const Action<> showTooltip = bind(this, [this, tacticId] {
        Tooltip::Settings settings(object(), "tactic_description", tacticId);
        settings.beside = true;
        Tooltip::show(std::move(settings), object());
    });
    // A panel without the name text has only its info button to offer the description.
    const Ref<Button> nameButton = tacticName ? tacticName->getComponent<Button>() : nullptr;
    for (const Ref<Button>& button : {_infoButton, nameButton}) {
        if (button) {
            button->onClick.removeAll(this);
            button->onClick += showTooltip;
        }
    }
}

} // namespace tw
