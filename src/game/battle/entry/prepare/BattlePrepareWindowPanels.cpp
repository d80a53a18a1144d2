/*
 * Fills the parts of the battle preparation window around the hero lists: title, difficulty,
 * modifier, buffs, turns count and countdown. The setters write straight to the widgets, and where
 * a tap explains a value they replace the button's listener with one that opens a tooltip.
 * Difficulty keeps state between calls: _pastTeamWeight is where the next count starts, and
 * _isSetBossWeight, once set by setBossDifficulty, makes setDifficulty do nothing.
 */
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/engine/modifications/IModification.h"
#include "game/battle/entry/BattleSection.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/ships/TechTree.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr float kWeightCountSeconds = 0.5f;
constexpr float kPercent = 100;

/// "crit" for "hero_crit"; empty for a buff that does nothing in a battle.
std::string buffStat(const std::string& type) {
    const bool isShown = type == "hero_crit" || type == "hero_hp" || type == "hero_dmg";
    return isShown ? type.substr(type.find('_') + 1) : std::string();
}

// Clears every listener of the button, whoever added it, so use it only on buttons whose click
// belongs wholly to the window.
void setOnlyListener(const Ref<Button>& button, Action<> action) {
    button->onClick.clear();
    button->onClick += action;
}

void showTooltip(const Ref<Component>& target, std::string title, std::string description) {
    Tooltip::Settings settings;
    settings.appendToGO = target->object();
    settings.title = std::move(title);
    settings.description = std::move(description);
    Tooltip::show(std::move(settings), target);
}

} // namespace

// An empty enemyId means there is no player to show: the title becomes the "base" one and the
// profile is hidden without being updated.
void BattlePrepareWindow::setUserTitle(const std::string& enemyId, const std::string& activityId) {
    localization()->translate(enemyId.empty() ? "base" : "pvp", _title);
    _profile->object()->setActive(!enemyId.empty());
    if (!enemyId.empty()) {
        ProfileViewExtension::update(_profile, enemyId, activityId);
    }
}

void BattlePrepareWindow::setSpecWindow(BattleType type) {
    setWindowSpecialized(sectionOf(type));
}

void BattlePrepareWindow::setHardModeView() {
    setWindowSpecialized(WindowSpecialized::HardMode);
    if (_hardMode) {
        _hardMode->setActive(true);
    }
}

// Its presenter asks only while the window stands: a destroyed window's reference tests false there.
void BattlePrepareWindow::setDifficulty(BattleDifficulty difficulty, int teamWeight, bool instant) {
    if (_isSetBossWeight) {
        return;
    }
    // The count passes through fractions, so each step is rounded before it is formatted.
    const auto showWeight = [this](float value) { _teamWeight->setText(GUIUtils::formatNumber(roundToInt(value))); };
    // The new weight is stored in both modes. After an instant 1000, an animated 1200 counts from
    // 1000 to 1200; an animated first call counts up from 0.
    const int pastWeight = std::exchange(_pastTeamWeight, teamWeight);
    if (instant) {
        showWeight(teamWeight);
    } else {
        const auto count = make<NumberAdditionSettings>();
        count->target = _teamWeight->object();
        count->time = kWeightCountSeconds;
        count->from = pastWeight;
        count->to = teamWeight;
        count->onChange = bind(this, showWeight);
        _guiAnimation->changeNumber(count);
    }

    // The lower-case name serves as the end of the localization key and as the tooltip's entry, so
    // renaming a difficulty value means changing those texts too.
    const std::string name = text::toLower(toString(difficulty));
    _teamWeightName->setText(localization()->localized("difficulty/" + name));
    // The color is looked up by the number of the enum value, so DifficultyColors must keep the
    // order of BattleDifficulty.
    const Color color = GUIConstant::DifficultyColors.at(static_cast<int>(difficulty));
    _teamWeightName->setColor(color);
    _teamWeight->setColor(color);
    // setDifficulty can run many times while the team changes, so the listener is replaced to make
    // the tooltip name the latest difficulty.
    setOnlyListener(_weightButton, bind(this, [this, name] {
                        const auto anchor = SceneUtils::findChildRecursive(_weightButton, "TooltipAnchor");
                        Tooltip::show({anchor, "battle_difficulty", name}, anchor);
                    }));
}

void BattlePrepareWindow::setBossDifficulty(const std::string& bossName) {
    _isSetBossWeight = true;
    _weightContainer->setActive(false);
    _bossWeightContainer->setActive(true);
    _bossName->setText(localization()->localized("dialog/boss/title/" + bossName));
}

void BattlePrepareWindow::setModifier(const std::string& modifierName) {
    _modifierObj->object()->setActive(!modifierName.empty());
    if (modifierName.empty()) {
        return;
    }
    // Without a sprite for this modifier the icon keeps the one it had, while the tooltip still
    // works.
    if (const Ptr<Sprite> icon = Assets::find<Sprite>(format("{0}#{1}", ModifierIconsPath, modifierName))) {
        _modifierIcon->setSprite(icon);
    }
    // Replaced rather than added, so that a second modifier does not open two tooltips at one tap.
    setOnlyListener(_modifierObj, bind(this, [this, modifierName] { showModifierTooltip(modifierName); }));
}

void BattlePrepareWindow::showModifierTooltip(const std::string& name) {
    std::string description = localization()->localized(format("modification/{0}/description", name));
    // A modifier missing from the library still gets its tooltip, with the placeholders left in
    // the text as they are.
    if (const Ptr<ModificationData> data = service<ISimpleLibrary<ModificationData>>()->itemById(name)) {
        // The first two values are shown as plain numbers. The other two are fractions and are
        // scaled first, so a dodge_mod of 0.25 is formatted from 25.
        const StringMap<std::string> values{
            {"{initiative_mod}", std::to_string(data->initiative_mod)},
            {"{poison_dmg}", std::to_string(data->poison_dmg)},
            {"{dodge_mod}", GUIUtils::formatPercent(data->dodge_mod * kPercent, 0, 2)},
            {"{range_attack_mod}", GUIUtils::formatPercent(data->range_attack_mod * kPercent, 0, 2)}};
        // Every value is tried on every description; a placeholder that the text does not contain
        // changes nothing.
        for (const auto& [place, value] : values) {
            description = text::replace(description, place, value);
        }
    }
    showTooltip(_modifierIcon, localization()->localized(format("modification/{0}/name", name)), description);
}

void BattlePrepareWindow::setBuffs(const StringMap<float>& playerBuffs, const StringMap<float>& enemyBuffs,
                                   bool isEnemyHasHeroes) {
    fillBuffs(_playerBuffs, playerBuffs, GUIConstant::ColorBuffPlayer, "dialog/hover/prepare_player_buff/name");
    if (isEnemyHasHeroes) {
        fillBuffs(_enemyBuffs, enemyBuffs, GUIConstant::ColorBuffEnemy, "dialog/hover/prepare_enemy_buff/name");
    } else {
        // Without enemy heroes no enemy badges are made, and the row does not react to taps.
        _enemyBuffs->setInteractable(false);
    }
}

// Adds one badge for each buff that counts in a battle and gathers their lines into a single
// tooltip for the whole row.
void BattlePrepareWindow::fillBuffs(const Ref<Button>& row, const StringMap<float>& buffs, Color color,
                                    const std::string& titleKey) {
    std::string description;
    for (const auto& [type, value] : buffs) {
        const std::string stat = buffStat(type);
        // Unknown types and zero values are dropped before a badge is made, so they add neither an
        // icon nor a line.
        if (stat.empty() || value == 0) {
            continue;
        }
        const Ref<Image> badge = instantiate(_buffImage, row);
        if (const Ptr<Sprite> sprite = BuffIconHelper::getSprite(format("ship_{0}_buff", stat))) {
            SceneUtils::findChildRecursive<Image>(badge, "Icon")->setSprite(sprite);
        }
        badge->setColor(color);
        badge->object()->setActive(true);
        const std::string line = localization()->localized("dialog/hover/prepare_buff/" + stat);
        // Fractions become whole percents with the rest cut off: 0.125 gives 12.5 and is shown as
        // 12.
        description += format(line, truncateToInt(value * kPercent)) + "\n";
    }
    // A side without buffs shows none, and has nothing to explain to a tap.
    row->setInteractable(!description.empty());
    if (!description.empty()) {
        // Everything is captured by value because the tap comes after this call, when the text and
        // the title key passed in may be gone.
        setOnlyListener(row,
                        bind(this, [=, this] { showTooltip(row, localization()->localized(titleKey), description); }));
    }
}

void BattlePrepareWindow::showTurnsCount(int turnsCount) {
    // The turns count takes the place of the currency, and nothing in this class switches back.
    _currency->setActive(false);
    _turnsCount->object()->setActive(true);
    _turnsCountValue->setText(std::to_string(turnsCount));
    setOnlyListener(_turnsCount, bind(this, [this] {
                        Tooltip::show({Tooltip::Type::reward_stat, "turns_count", _turnsCount}, _turnsCount);
                    }));
}

void BattlePrepareWindow::setTimer(int duration) {
    if (!_timerText) {
        return;
    }
    const Ptr<IGUITimer> timer = service<IGUITimer>();
    _timerText->object()->setActive(duration >= 1);
    if (duration < 1) {
        // The text is hidden by now; removing its timer as well keeps an earlier countdown from
        // going on unseen. With no timer running this is simply a try that finds nothing.
        timer->tryRemoveTimer(_timerText);
        return;
    }
    // Localized once and captured, so that the updates only format the time left.
    const std::string pattern = localization()->localized("dialog/pvp_building/progress");
    const auto describe = [pattern](TimeSpan left) { return format(pattern, TimeFormatter::formatTimeLong(left)); };
    // When the time runs out, the call with 0 takes the branch above, which hides the text and
    // removes the timer.
    timer->createUpdateTimer(
        GUITimerSettings::fromDuration(_timerText, duration).apply(describe, bind(this, [this] { setTimer(0); })));
}

} // namespace tw
