/*
 * Draws the window from values that it stores: an update call keeps the buff's id, its level and
 * both bonuses, and showValues redraws from them for the current or the next level without asking
 * the caller again. setUpgStatus decides which buttons and labels are visible, while setLocked
 * switches two whole roots on or off. For an unlocked buff a purchase takes two clicks: preUpgrade
 * opens the preview of the next level, and upgrade then raises onUpgradeClick with the stored id.
 * The clicks change no buff here; new values arrive through the next update call.
 */
#include "game/ships/techtree/windows/ShipUpgradeWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/ships/TechTree.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/ships/techtree/windows/RequementElement.h"

namespace tw {

TW_FIELDS(ShipUpgradeWindow, shipName, level, description, buffIcon, buffNum, upgradeTimer, requirementsObj,
          requementsRect, requement, full, upgradeText, actionsRoot, requirementsRoot, preUpgrade, cancelUpgrade,
          skipUpgrade, upgrade, upgradeProgress, requementFailed, animator, _toolTipButton, _cardBonuses,
          _buffsContent);
TW_ENUM_VALUES(ShipUpgradeWindow::BuffModes, Percent, Cards);
// These names are also text keys: setUpgStatus lower-cases them, so AnotherUpgrade is looked up as
// "anotherupgrade". Renaming a value changes the key.
TW_ENUM_VALUES(UpgradeStatus, AnotherUpgrade, Lock, Upgrade, Progress, RequementsFail, Full);

namespace {

constexpr char kNameKey[] = "player_tech_tree/cabin/{0}/name";
constexpr char kDescriptionKey[] = "player_tech_tree/cabin/{0}/description";
constexpr char kLevelKey[] = "player_tech_tree/cabin/level";
// The placeholder takes the entity's name; the text found under the key is formatted a second
// time, with the required value.
constexpr char kRequirementKey[] = "player_tech_tree/cabin/requirements/{0}";
constexpr char kHighlight[] = "<color=#06B1E0FF>{0}</color>";
constexpr char kBuffKeyFormat[] = "{0}/{1}/{2}";

void setShown(const Ref<SceneObject>& object, bool shown) {
    object->setActive(shown);
}

} // namespace

void ShipUpgradeWindow::whenCreated() {
    GameplayWindow::whenCreated();
    upgrade->onClickedCheckSuccess = bind(this, &ShipUpgradeWindow::clickUpgrade);
    skipUpgrade->onClickedCheckSuccess = bind(this, &ShipUpgradeWindow::clickSkip);
    // Removing this window's handlers first keeps a repeated call from adding a second one.
    preUpgrade->onClick.removeAll(this);
    preUpgrade->onClick += bind(this, [this] { setUpgradeActive(true); });
    cancelUpgrade->onClick.removeAll(this);
    cancelUpgrade->onClick += bind(this, [this] { setUpgradeActive(false); });
    // This element is the pattern that setRequements copies, so it stays hidden itself and each
    // copy is switched on.
    requement->object()->setActive(false);
}

// setUpgStatus does not touch these two roots, so a status set before or after leaves them as they
// are here.
void ShipUpgradeWindow::setLocked(bool isLocked) {
    setShown(actionsRoot, !isLocked);
    setShown(requirementsRoot, !isLocked);
}

// The part common to both public updates. It has to run before showValues, which reads the level,
// and the stored id is what the click events and the tooltip use later.
void ShipUpgradeWindow::update(const std::string& buffId, int lvl) {
    _currentBuffId = buffId;
    _lvl = lvl;
    shipName->setText(localization()->localized(format(kNameKey, buffId)));
    description->setText(localization()->localized(format(kDescriptionKey, buffId)));
}

void ShipUpgradeWindow::update(const std::string& buffId, int lvl, int buffBonus, int nextBuffBonus) {
    update(buffId, lvl);
    // The mode and both bonuses are stored before showValues, which branches on the one and prints
    // the other. Passing false also brings the texts back to the current level if the preview was
    // open.
    setMode(BuffModes::Percent);
    _buffBonus = buffBonus;
    _nextBuffBonus = nextBuffBonus;
    showValues(false);
    buffIcon->setSprite(BuffIconHelper::getSprite(buffId));
    attachTooltip(true);
}

void ShipUpgradeWindow::updateCardBonus(const std::string& buffId, int lvl, float cardBonus, float nextCardBonus) {
    update(buffId, lvl);
    setMode(BuffModes::Cards);
    _cardBonusValue = cardBonus;
    _cardNextBonusValue = nextCardBonus;
    showValues(false);
    // The tooltip is anchored to buffIcon, which the card mode hides, so no handler is attached
    // here.
    attachTooltip(false);
}

void ShipUpgradeWindow::setMode(BuffModes mode) {
    _buffMode = mode;
    buffIcon->object()->setActive(mode == BuffModes::Percent);
    buffNum->object()->setActive(mode == BuffModes::Percent);
    _cardBonuses->object()->setActive(mode == BuffModes::Cards);
}

/// The next level's values are highlighted, so that the two can be told apart at a glance.
void ShipUpgradeWindow::showValues(bool next) {
    const auto marked = [&](const std::string& text) { return next ? format(kHighlight, text) : text; };
    // With a stored level of 3, the plain view puts 3 into the translated text and the preview
    // puts 4; the stored level itself does not change.
    level->setText(marked(format(localization()->localized(kLevelKey), next ? _lvl + 1 : _lvl)));
    if (_buffMode == BuffModes::Cards) {
        _cardBonuses->updateBonuses(next ? _cardNextBonusValue : _cardBonusValue);
        if (next) {
            // The labels are wrapped after updateBonuses has run, since the colour tag goes around
            // the text they hold at that moment.
            for (const Ref<Text>& label : _cardBonuses->getComponentsInChildren<Text>()) {
                label->setText(format(kHighlight, label->text()));
            }
        }
    } else {
        // In the language's own percent form, as the cabins' plates on the ship write it.
        buffNum->setText(marked("+" + GUIUtils::formatPercent(next ? _nextBuffBonus : _buffBonus)));
    }
    GUIUtils::updateLayout(_buffsContent, true);
}

// Opens or leaves the preview: preUpgrade gives way to the pair upgrade and cancelUpgrade, and the
// values follow. No request is sent by this step.
void ShipUpgradeWindow::setUpgradeActive(bool isActive) {
    setShown(upgrade->object(), isActive);
    setShown(cancelUpgrade->object(), isActive);
    setShown(preUpgrade->object(), !isActive);
    showValues(isActive);
    animator->setBool("PreUpdated", isActive);
}

// Sets every listed element for every status, so nothing stays visible from the status before. The
// full label serves both Full and AnotherUpgrade, with a different text for each.
void ShipUpgradeWindow::setUpgStatus(UpgradeStatus status) {
    using enum UpgradeStatus;
    setShown(full->object(), status == Full || status == AnotherUpgrade);
    setShown(skipUpgrade->object(), status == Progress);
    setShown(upgradeProgress, status == Progress);
    setShown(upgradeTimer->object(), status == Progress);
    setShown(requementFailed, status == RequementsFail);
    setShown(preUpgrade->object(), status == Upgrade);
    // An unlock is bought directly with this button, whereas Upgrade shows preUpgrade first and
    // reaches this button through setUpgradeActive.
    setShown(upgrade->object(), status == Lock);
    // The cancel button belongs to the preview, and a new status starts outside it.
    setShown(cancelUpgrade->object(), false);
    setShown(requirementsObj, status == Lock || status == RequementsFail);
    setShown(level->object(), status != Lock && status != RequementsFail);
    setShown(upgradeText->object(), status == Lock || status == Upgrade);
    const std::string state = text::toLower(enumName(status));
    if (status == Lock || status == Upgrade) {
        localization()->translate(state, upgradeText);
    } else if (status == Full || status == AnotherUpgrade) {
        localization()->translate(state, full);
    }
    animator->setBool("UpdatedWindow", status == Progress);
}

void ShipUpgradeWindow::setRequements(const OrderedMap<std::string, bool>* requements, const List<int>* values) {
    // The list is emptied before the old copies are destroyed, so it holds no line from the
    // previous buff even when the method returns early below.
    for (const Ref<RequementElement>& line : std::exchange(_requementLines, {})) {
        if (line) {
            line->object()->destroy();
        }
    }
    if (!requements || !values) {
        // setUpgStatus shows this block for Lock and RequementsFail, so a call without lists has
        // to come after it to keep the block hidden.
        setShown(requirementsObj, false);
        return;
    }
    // Names and values are paired by position: the first map entry takes values[0], the second
    // values[1]. An entry without a value is shown with 0.
    int index = 0;
    for (const auto& [entity, met] : *requements) {
        const Ref<RequementElement> line = instantiate(requement, requementsRect);
        line->object()->setActive(true);
        const int value = values->hasIndex(index) ? (*values)[index] : 0;
        line->show(format(localization()->localized(format(kRequirementKey, entity)), GUIUtils::formatNumber(value)),
                   met);
        _requementLines.push_back(line);
        ++index;
    }
}

void ShipUpgradeWindow::setUpgradePrice(const Ptr<RecompenseHelper>& price) {
    upgrade->setRequired(price);
}

void ShipUpgradeWindow::setSkipPrice(const Ptr<RecompenseHelper>& price) {
    skipUpgrade->setRequired(price);
    // Turns the button on again after clickSkip has turned it off; the presenter gets here from
    // the timer's updates.
    skipUpgrade->button()->setInteractable(true);
}

void ShipUpgradeWindow::setUpgradeTime(std::int64_t remain, std::int64_t duration, Action<TimeSpan> onUpdate) {
    upgradeTimer->showRemaining(remain, duration, std::move(onUpdate));
}

void ShipUpgradeWindow::clickUpgrade() {
    onUpgradeClick(_currentBuffId);
}

void ShipUpgradeWindow::clickSkip() {
    onSkipClick(_currentBuffId);
    // Disabled after the event, so a price set by a handler during the call cannot leave the
    // button enabled.
    skipUpgrade->button()->setInteractable(false);
}

void ShipUpgradeWindow::attachTooltip(bool attached) {
    // The cached texts belong to the previous buff; clearing them makes showTooltip read them
    // again for the new id.
    _tooltipTitle.clear();
    _tooltipDescription.clear();
    _toolTipButton->onClickSingle.removeAll(this);
    if (attached) {
        _toolTipButton->onClickSingle += bind(this, &ShipUpgradeWindow::showTooltip);
    }
}

// The tooltip tells what the buff's kind does, in the words that the heroes' and the store's texts use for it.
void ShipUpgradeWindow::showTooltip() {
    // An empty description means that the texts are not read yet. When the buff is not found, both
    // stay empty, no tooltip appears, and the next click looks it up again.
    if (_tooltipDescription.empty()) {
        const Ptr<Buff> buff = service<ISimpleLibrary<Buff>>()->itemById(_currentBuffId);
        if (!buff) {
            return;
        }
        const std::string folder = BuffExtentions::getBuffLocalizationFolderID(*buff);
        const std::string id = BuffExtentions::getBuffLocalizationID(*buff);
        const Ptr<ILocalization> texts = service<ILocalization>();
        _tooltipTitle = texts->localizedOrKey(format(kBuffKeyFormat, folder, id, "name"));
        _tooltipDescription = texts->localizedOrKey(format(kBuffKeyFormat, folder, id, "description"));
    }
    Tooltip::Settings settings;
    settings.title = _tooltipTitle;
    settings.description = _tooltipDescription;
    Tooltip::show(std::move(settings), buffIcon->object());
}

} // namespace tw
