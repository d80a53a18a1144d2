/*
 * Runs the hero window's buttons in two steps: a preview button shows what a change would bring,
 * then a pay button in its place carries it out. updateButtons reads from the collection model
 * what the hero may do and stores it in two fields, which the click handlers and resetButtons use
 * later, so it has to run before them. A press outside the active zone takes the window back to
 * the first step. The skip price and the recolouring window are kept up to date here as well.
 */
#include "game/heroes/roster/info/HeroInfoWindow.h"

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/ITimer.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroSettings.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/LockableButton.h"
#include "game/gui/controls/locks/NameChanger.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/roster/info/paint/HeroCustomizationWindow.h"

namespace tw {
namespace {

constexpr double kSkipPriceRefreshMilliseconds = 1000;

// The rarity's numeric value is used as a position, so the list must keep the order of the enum:
// value 2 takes the third entry, paint.rare. A value outside the list or an empty entry gives 0.
int paintNeededFor(GOHeroRarity rarity) {
    const RecolorParam& paint = *service<IHeroesLibrary>()->paint;
    const List<Ptr<RecolorParamRarity>> byRarity{paint.common, paint.uncommon, paint.rare, paint.legendary, paint.epic};
    const int index = static_cast<int>(rarity);
    return byRarity.hasIndex(index) && byRarity[index] ? byRarity[index]->count : 0;
}

} // namespace

// Meant to run once per window: the click events gain another handler with each call, while the
// pay elements' callbacks are simply replaced.
void HeroInfoWindow::wireButtons() {
    _upgradePreviewButton->onClick += bind(this, &HeroInfoWindow::previewUpgrade);
    _enhancePreviewButton->onClick += bind(this, &HeroInfoWindow::previewEnhance);
    _upgradeGearPreviewButton->onClick += bind(this, &HeroInfoWindow::previewFuse);
    _enhanceLockedButton->onClick += bind(this, &HeroInfoWindow::showEnhanceLock);
    if (_recolorButton) {
        _recolorButton->onClick += bind(this, &HeroInfoWindow::openCustomization);
    } else {
        service<ILog>()->Log(LogLevels::Warning, LogTag, "the window has no recolour button; it offers no recolouring");
    }

    // The callbacks read _playerHero when they run, not when they are wired, so they act on
    // whichever hero the window shows by then.
    _upgradePayElement->onClickedCheckSuccess = bind(this, &HeroInfoWindow::upgrade);
    _enhancePayElement->onClickedCheckSuccess = bind(this, [this] { enhance(Recompense::premium); });
    _enhanceBattlePointsPayElement->onClickedCheckSuccess = bind(this, [this] { enhance(Recompense::battle_points); });
    _skipRecoverPayElement->onClickedCheckSuccess =
        bind(this, [this] { _collectionModel->skipRecover(_playerHero->id, SkipFromWindow::HeroInfoWindow); });
    _upgradeGearPayElement->onClickedCheckSuccess = bind(this, [this] { _gearModel->heroFuse(_playerHero->id); });
}

// The pay elements need no hiding of their own: each stage shows its containers' children as it wants them. A hero that
// may be unlocked has no tabs, so filling it has already brought the hero tab back.
void HeroInfoWindow::updateButtons() {
    const HeroChanges changes = _collectionModel->heroChangeable(_playerHero);
    const bool isRecruited = _playerHero->l != 0;
    const bool isHire = PlayerHeroExtension::isHire(_playerHero);
    // Kept for later clicks: offersUnlock reads the first, previewEnhance and showEnhanceLock the
    // second. A negative level means that no hero level holds the enhancement back.
    _isHeroUpgradable = changes.isUpgradable;
    _enhanceNeedHeroLevel = changes.enhanceNeedLevel;

    _upgradePayElement->setRequired(_goHero->UpgradePrice);
    _enhancePayElement->setRequired(_goHero->EnhancePremiumPrice);
    _enhanceBattlePointsPayElement->setRequired(_goHero->EnhanceBattlePointsPrice);
    _upgradeGearPayElement->setRequired(_goHero->UpgradeGearPrice);

    localization()->translate(isRecruited ? "upgrade" : "unlock", _upgradePayElement->buyText());
    _upgradePayElement->elementName().changeBase(isRecruited ? "Upgrade" : "Unlock");
    // Each label is translated again before the mark is put in, so that the mark goes into the
    // text's template and not into last time's result.
    for (const Ref<Text>& label : {_enhanceText, _enhanceBattlePointsText, _enhancePreviewText}) {
        StringInjectExtension::format(localization()->translate(label), nextEnhanceMark());
    }
    if (_enhanceNeedHeroLevel >= 0) {
        const Ref<Text> lockedLabel = _enhanceLockedButton->object()->getComponentInChildren<Text>();
        StringInjectExtension::format(localization()->translate(lockedLabel), _enhanceNeedHeroLevel);
    }

    // A hero held back only by level still gets the preview button. If level 20 is needed,
    // previewEnhance then offers the locked button instead of the two prices, and a tap on that
    // shows the tooltip with 20.
    const bool mayEnhance = changes.isEnhanceable || _enhanceNeedHeroLevel >= 0;
    _upgradePreviewButton->object()->setActive(isRecruited && changes.isUpgradable);
    _enhancePreviewButton->object()->setActive(isRecruited && mayEnhance && !isHire);
    _skipRecoverPayElement->object()->setActive(changes.isSkippable);
    _upgradeGearPreviewButton->object()->setActive(
        _gearModel->canFuse(_goHero->GearLevel, _gearModel->wrapHeroGear(_goHero)));
    showRecolorButton(hasEquipment());
    refreshSkipPrice();

    // An unlock skips the preview step, as its pay button is shown at once.
    if (offersUnlock()) {
        showActiveButton(_upgradePayElement);
    } else {
        showPreviewButtons();
    }
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::OtherUIRefreshed, "");
}

bool HeroInfoWindow::offersUnlock() const {
    return _isHeroUpgradable && PlayerHeroExtension::isLocked(_playerHero);
}

// The mark of the enhancement that would come next: at enhancement 2 it is the text for 3.
std::string HeroInfoWindow::nextEnhanceMark() const {
    return PlayerHero::getEnhanceLevelString(_playerHero->enhancement + 1);
}

// Back to the first step. Without a player hero both rows stay hidden. The pulse that previewFuse
// started is stopped here, as are those of gems and books.
void HeroInfoWindow::showPreviewButtons() {
    _buttonsHeroFirstContainer->setActive(static_cast<bool>(_playerHero));
    _buttonsGearFirstContainer->setActive(static_cast<bool>(_playerHero));
    _buttonsHeroSecondContainer->setActive(false);
    _buttonsGearSecondContainer->setActive(false);
    for (const Items* items : {&_gearItems, &_gemsItems, &_bookItems}) {
        for (const Ref<GearItem>& item : *items) {
            item->stopPulse();
        }
    }
}

// Goes to the second step. Both containers are searched and buttons matched by identity, so the
// caller need not know which container holds its button, and whatever was shown before is hidden.
void HeroInfoWindow::showActiveButton(ObjectArg a, ObjectArg b) {
    for (const Ref<SceneObject>& container : {_buttonsHeroSecondContainer, _buttonsGearSecondContainer}) {
        for (const Ref<SceneObject>& button : container->children()) {
            button->setActive(button.get() == a.get() || button.get() == b.get());
        }
        container->setActive(true);
    }
    _buttonsHeroFirstContainer->setActive(false);
    _buttonsGearFirstContainer->setActive(false);
    // Has to follow the loop, which may just have switched this button on. The battle points
    // button is not affected.
    if (GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), GlobalFlags::shop_lock)) {
        _enhancePayElement->object()->setActive(false);
    }
}

// A press inside the active zone must not reset anything, or the pay button would vanish under the
// pointer before its click.
void HeroInfoWindow::frameUpdate() {
    if (_goHero && !_isOnlyElementInteractive && Input::pointerDown() &&
        !GUIUtils::isPointerOver(_raycasters, _buttonsActiveZone)) {
        resetButtons();
    }
}

void HeroInfoWindow::resetButtons() {
    hideCompare();
    // A hire stops here because activateLayout would switch the hero layout back on, which
    // loadEquipment turned off for it.
    if (PlayerHeroExtension::isHire(_playerHero)) {
        return;
    }
    if (offersUnlock()) {
        showActiveButton(_upgradePayElement);
    } else {
        activateLayout();
    }
    // Undoes the enhancement shown by preview; without a player hero the level comes from _goHero.
    onEnhancePreview(_playerHero ? _playerHero->enhancement : _goHero->EnhanceLevel);
}

// Changes a copy, so _playerHero stays as it is until the model carries out the purchase. The
// factory builds a full hero from that copy for the comparison.
void HeroInfoWindow::preview(int addedLevels, int addedEnhancement) {
    const Ptr<PlayerHero> next = PlayerHeroExtension::copy(_playerHero);
    next->l += addedLevels;
    next->enhancement += addedEnhancement;
    showCompare(service<IGOHeroFactory>()->getHero(next->id, next));
    onEnhancePreview(next->enhancement);
}

void HeroInfoWindow::previewUpgrade() {
    preview(1, 0);
    showActiveButton(_upgradePayElement);
    TryReady();
}

void HeroInfoWindow::previewEnhance() {
    preview(0, 1);
    if (_enhanceNeedHeroLevel < 0) {
        showActiveButton(_enhancePayElement, _enhanceBattlePointsPayElement);
    } else {
        showActiveButton(_enhanceLockedButton);
    }
    TryReady();
}

// Fusing has no stat comparison; the gear items pulse instead, until showPreviewButtons stops
// them.
void HeroInfoWindow::previewFuse() {
    for (const Ref<GearItem>& item : _gearItems) {
        item->play(GearItem::Animation::Pulse);
    }
    showActiveButton(_upgradeGearPayElement);
}

void HeroInfoWindow::showEnhanceLock() {
    Tooltip::show({_enhanceLockedButton, "enhance_level_lock", {}, {nextEnhanceMark(), _enhanceNeedHeroLevel}},
                  _enhanceLockedButton);
}

// Also carries out an unlock, since both use the same pay element. The model is called first, and
// onUpgrade follows.
void HeroInfoWindow::upgrade() {
    _collectionModel->upgrade(_playerHero->id);
    onUpgrade();
}

void HeroInfoWindow::enhance(Recompense currency) {
    _collectionModel->enhance(_playerHero->id, currency);
    onEnhance();
}

// There are three cases: no price gives the "skip_free" text and the plain button, a price in
// currency gives "skip" with the amount, and a price without currency gives "skip" on the
// highlighted button with the amount hidden.
void HeroInfoWindow::refreshSkipPrice() {
    if (!_playerHero) {
        return;
    }
    const Ptr<RecompenseHelper> price = _collectionModel->skipRecoverPrice(_playerHero);
    _skipRecoverPayElement->setRequired(price);
    localization()->translate(price ? "skip" : "skip_free", _skipRecoverPayElement->buyText());
    const bool hasCurrency = price && RecompenseHelperInfo::getInfo(price).hasCurrency;
    _skipRecoverPayElement->object()->findDescendant("Price")->setActive(hasCurrency);
    const bool isHighlighted = price && !hasCurrency;
    GUIUtils::changeButton(_skipRecoverPayElement,
                           isHighlighted ? GUIConstant::ButtonClaim() : GUIConstant::ButtonAction(), isHighlighted);
    // The task calls this same method, so the check keeps each refresh from creating another
    // timer.
    if (!_refreshSkipPriceTask) {
        _refreshSkipPriceTask = service<ITimer>()->create(kSkipPriceRefreshMilliseconds, true,
                                                          bind(this, &HeroInfoWindow::refreshSkipPrice));
    }
}

void HeroInfoWindow::setIsLockRecolor(bool locked) {
    if (!_recolorButton) {
        return;
    }
    if (locked) {
        _recolorButton->lockButton(RequestUnableColorLoc, recolorLvlUnloc);
    } else {
        _recolorButton->unlockButton();
    }
}

void HeroInfoWindow::showRecolorButton(bool shown) {
    if (_recolorButton) {
        _recolorButton->object()->setActive(shown);
    }
}

void HeroInfoWindow::openCustomization() {
    // A closed window is gone, or on its way out.
    _customizationWindow = guiManager->loadWindow<HeroCustomizationWindow>();
    // Subscribed before the window is shown, so that closing it at any later moment is noticed.
    _customizationWindow->onClosing += bind(this, &HeroInfoWindow::raiseCloseCustomization);
    _customizationWindow->show();
    _customizationWindow->init(_goHero, paintNeededFor(_goHero->Rarity));
}

// Does nothing unless a customization window is open, so it may be called at any time.
void HeroInfoWindow::refreshCustomization() {
    if (_customizationWindow && _customizationWindow->isActive()) {
        _customizationWindow->refreshPoints();
    }
}

} // namespace tw
