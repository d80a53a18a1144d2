/*
 * Draws the buttons that start a battle from three remembered flags and a lock. The setters store
 * what was asked for, and showButtons then works out what is visible from all of it together.
 * Presses on the manual, auto and debug buttons leave as one onAttack event that carries the kind
 * of start, while the locked auto button only shows a tooltip with the unlock level. Prices are
 * not stored here: they live in the pay buttons and are read back from them.
 */
#include "game/battle/entry/prepare/BattleStartButtons.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/LocPath.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {
namespace {

// The preparation and the tactics windows both carry these buttons, and log the unlock level under this one tag.
constexpr char LogTag[] = "BattleStartButtons";
constexpr char kAutoBattleQuest[] = "quest_autobattle_pve_enabled";

// A quest matches when its id merely contains the marker, so an id with a prefix or suffix counts
// too. Without such a quest the level is 0, and the log line and the tooltip then carry that 0.
int autoBattleLevel() {
    const Ptr<QuestTemplate> quest = service<IQuestLibrary>()->getAllQuests().find(
        [](const Ptr<QuestTemplate>& candidate) { return text::contains(candidate->id, kAutoBattleQuest); });
    return quest ? RequirementsHelper::level(quest->reqs) : 0;
}

/// A free battle leaves the whole button to its caption.
void setPrice(const Ref<PayElement>& button, const Ptr<RecompenseHelper>& price) {
    button->setRequired(price);
    // The lookup goes by object name, so each pay button's template needs a descendant called
    // "Price".
    SceneUtils::findChildRecursive(button, "Price")->setActive(!RecompenseHelperInfo::getInfo(price).isEmpty);
}

} // namespace

TW_FIELDS(BattleStartButtons, _startBattleButton, _startAutoBattleButton, _startAutoBattleButtonLocked,
          _startAutoBattleButtonDebug);

void BattleStartButtons::whenCreated() {
    GUIView::whenCreated();
    // Assigned, not added with += as the plain clicks below are, so a second assignment would
    // replace this handler.
    _startBattleButton->onClickedCheckSuccess = bind(this, [this] { onAttack(BattleStart::Manual); });
    _startAutoBattleButton->onClickedCheckSuccess = bind(this, [this] { onAttack(BattleStart::Auto); });
    _startAutoBattleButtonDebug->onClick += bind(this, [this] { onAttack(BattleStart::AutoDebug); });
    _startAutoBattleButtonLocked->onClick += bind(this, &BattleStartButtons::showUnlockLevel);
}

const Ptr<RecompenseHelper>& BattleStartButtons::battlePrice() const {
    return _startBattleButton->required();
}

void BattleStartButtons::setBattlePrice(const Ptr<RecompenseHelper>& price) {
    setPrice(_startBattleButton, price);
}

const Ptr<RecompenseHelper>& BattleStartButtons::autobattlePrice() const {
    return _startAutoBattleButton->required();
}

void BattleStartButtons::setBattleButtonVisibility(bool visible) {
    _isBattleShow = visible;
    showButtons();
}

void BattleStartButtons::setBattleButtonText(BattleTypeCapture type) {
    localization()->translate(type == BattleTypeCapture::battle ? "battle" : "capture", _startBattleButton->buyText());
}

// With isShow false neither auto button appears; with isShow true, isActive picks between the real
// one and the locked one. The price is set in each case, so autobattlePrice follows the latest
// call even while the button is hidden.
void BattleStartButtons::setAutoBattleButton(const Ptr<RecompenseHelper>& price, bool isActive, bool isShow) {
    _isAutoBattleActive = isActive;
    _isAutoBattleShow = isShow;
    setPrice(_startAutoBattleButton, price);
    showButtons();
}

void BattleStartButtons::hideAutoButton() {
    _isAutoBattleShow = false;
    showButtons();
}

// A lock closes every way into the battle, the auto-battle and its locked button included, not only the battle button
// that the lock stands in for: the preparation and the tactics window both carry these buttons, and neither may start
// a battle that the preparation has locked.
void BattleStartButtons::showButtons() {
    // _locker is null until the first lockMe, so this check has to accept a null one.
    const bool isOpen = !LazyLockableContainerExtension::lockedNotNull(_locker);
    _startBattleButton->object()->setActive(isOpen && _isBattleShow);
    _startAutoBattleButton->object()->setActive(isOpen && _isAutoBattleShow && _isAutoBattleActive);
    _startAutoBattleButtonLocked->object()->setActive(isOpen && _isAutoBattleShow && !_isAutoBattleActive);
}

void BattleStartButtons::showUnlockLevel() {
    const int level = autoBattleLevel();
    service<ILog>()->LogFormat(LogTag, "Auto attack unlocked at {0}", level);
    Tooltip::show({_startAutoBattleButtonLocked, "auto_attack_lock", {}, {level}}, _startAutoBattleButtonLocked);
}

void BattleStartButtons::lockMe(ObjectArg window, const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        _locker = make<LockableContainer>();
    }
    _locker->lockMe(window, object(), lockedText, {}, reason);
    // Set anew on each lock, because the handler carries that lock's text. The text is captured by
    // copy, since the caller's string may be gone by the time of the tap.
    _locker->onButtonClicked(bind(
        this, [this, lockedText] { Tooltip::show(LocPath::Locked::ToTooltip(lockedText), _locker->lockButton()); }));
    // Comes after the locker was told, because showButtons reads the lock state back from it.
    showButtons();
}

void BattleStartButtons::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
    // The buttons return as the flags stand now: one hidden by a setter during the lock stays
    // hidden.
    showButtons();
}

} // namespace tw
