/*
 * Runs the menu that opens on a hero card, offers actions on the hero and asks for confirmation
 * before it carries one out. Each way of showing it goes through `openOn`, which resets the menu
 * and attaches it to the card, and then turns on the buttons that apply. Choosing an action fills
 * the confirmation panel with a price and a callback, then starts hiding the first panel; the
 * panels change places only when an animator reports that the hiding is done. While open, the menu
 * follows the card each frame and closes on a press outside it.
 */
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Raycaster.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scheduling/ITimer.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {
namespace {

using namespace PlayerHeroExtension;

// The parameter by which the buttons' animations report that they have finished hiding;
// `onParameterSet` waits for it.
constexpr char kPanelHidden[] = "PanelHidden";
constexpr double kRefreshMilliseconds = 1000;
constexpr Vec2 kAutobotPartySize{270, 300};

/// The card lies over the panels and under the information button.
enum class Order { Menu = 31, Card, InfoButton };

void sort(ObjectArg target, Order order) {
    // Adds a canvas to a card that has none, which is why `releasePortrait` can count on finding
    // one.
    GUIUtils::sort(target->getOrAddComponent<Canvas>(), static_cast<GUIConstant::Sorting>(order));
}

void setActive(ObjectArg target, bool active) {
    target->setActive(active);
}

} // namespace

TW_FIELDS(HeroPortraitContextMenu, _sidePanel, _sideSubpanel, _skipButton, _upgradeButton, _enhanceButton,
          _upgradeGearButton, _subPanelOkButton, _subPanelOkButtonTwo, _subPanelCancelButton, _hireButton,
          _hireInactiveButton, _restoreTimer, _restoreText, _upgradeText, _enhanceText, _applySkipText,
          _animatorController);

void HeroPortraitContextMenu::whenCreated() {
    HeroPortraitInfoMenu::whenCreated();
    _payElement = _subPanelOkButton->getComponent<PayElement>();
    _payElementSecond = _subPanelOkButtonTwo->getComponent<PayElement>();
    initButtonsActions();
    initTransitionColor({_upgradeButton, _enhanceButton, _upgradeGearButton, _skipButton, _subPanelOkButton,
                         _subPanelOkButtonTwo, _subPanelCancelButton, _hireButton, _hireInactiveButton});
    sort(this, Order::Menu);
    sort(_infoButton, Order::InfoButton);
    // `showSubpanel` starts this for the stamina confirmation and suspends it for the others; it
    // is stopped for good in `whenDestroyed`.
    _refreshSkipPriceTask =
        service<ITimer>()->create(kRefreshMilliseconds, true, bind(this, &HeroPortraitContextMenu::refreshSkipPrice));
    _animatorController->onParameterSet += bind(this, &HeroPortraitContextMenu::onParameterSet);
    // Held until the menu is destroyed, not just closed, so the lock state stays current between
    // two showings.
    _subscriptions.add(service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::OneElementInteractiveLock, bind(this, &HeroPortraitContextMenu::onInteractiveLock)));
}

void HeroPortraitContextMenu::initButtonsActions() {
    _upgradeButton->onClick += bind(this, &HeroPortraitContextMenu::askUpgrade);
    _enhanceButton->onClick += bind(this, &HeroPortraitContextMenu::askEnhance);
    _upgradeGearButton->onClick += bind(this, &HeroPortraitContextMenu::askUpgradeGear);
    _skipButton->onClick += bind(this, &HeroPortraitContextMenu::askSkip);
    // Both pay buttons close the menu on a click; the action itself hangs on
    // `onClickedCheckSuccess` of the pay element.
    _subPanelOkButton->onClick += bind(this, &HeroPortraitContextMenu::hide);
    _subPanelOkButtonTwo->onClick += bind(this, &HeroPortraitContextMenu::hide);
    _subPanelCancelButton->onClick += bind(this, [this] { animateHide(_sideSubpanel); });
    _hireButton->onClick += bind(this, [this] { onHire(); });
}

void HeroPortraitContextMenu::whenDisabled() {
    HeroPortraitInfoMenu::whenDisabled();
    // Gives the card back its normal sorting and stops listening to it, but leaves `portrait` set,
    // so `hero()` still answers to an action that runs after the menu has closed.
    releasePortrait();
    _guiTimer->tryRemoveTimer(_restoreTimer);
    onHidden();
}

void HeroPortraitContextMenu::whenDestroyed() {
    _refreshSkipPriceTask->stop();
    _subscriptions.Dispose();
    HeroPortraitInfoMenu::whenDestroyed();
}

Ptr<PlayerHero> HeroPortraitContextMenu::hero() const {
    // Null without a card. `show` and the ask methods use the result unchecked, so they need a
    // card that holds a `PlayerHero`.
    return portrait ? portrait->hero.as<PlayerHero>() : nullptr;
}

std::string HeroPortraitContextMenu::infoArgument() const {
    return hero()->id;
}

// Showing

void HeroPortraitContextMenu::show(const Ref<HeroPortrait>& target, bool isTutorial) {
    openOn(target);
    // Must follow `openOn`, whose `clear` sets the flag back to false.
    _isTutorial = isTutorial;
    const Hero shown = hero();
    const HeroChanges changes = _model->heroChangeable(shown);
    setActive(_upgradeButton, changes.isUpgradable);
    setActive(_enhanceButton, changes.isEnhanceable);
    setActive(_upgradeGearButton,
              !isHire(shown) && _gearModel->canFuse(shown->gear_level, _gearModel->wrapHeroGear(shown->goHero)));
    localization()->translate(shown->l > 0 ? "upgrade" : "unlock", _upgradeText);
    // The localized text is a pattern that takes the next level: at enhancement 2 it is filled
    // with the string for 3.
    _enhanceText->setText(
        format(localization()->localized(_enhanceText), PlayerHero::getEnhanceLevelString(shown->enhancement + 1)));
    trySkipUpdBtn();
}

void HeroPortraitContextMenu::showMercContext(const Ref<HeroPortrait>& target, bool isActiveState) {
    openOn(target);
    // Just one of the two is shown, as `openOn` has turned both off.
    setActive(isActiveState ? _hireButton : _hireInactiveButton, true);
}

void HeroPortraitContextMenu::showAutobotPartyContext(const Ref<HeroPortrait>& target) {
    openOn(target);
    // Has to come after `openOn`, which gives the menu the size of the card.
    rectTransform()->setSize(kAutobotPartySize);
    trySkipUpdBtn();
}

/// With no action showing yet. A button's appear animation starts from nothing whenever the button is activated, so
/// the buttons need no clearing of their alpha first.
void HeroPortraitContextMenu::openOn(const Ref<HeroPortrait>& target) {
    GUIView::show();
    clear();
    for (const Ref<ButtonExtended>& button :
         {_upgradeButton, _enhanceButton, _upgradeGearButton, _skipButton, _hireButton, _hireInactiveButton}) {
        setActive(button, false);
    }
    // Switches the first panel on again after `clear` has switched it off, so its buttons start
    // afresh even if the menu was already open.
    showPanel(false);
    setShown(_infoButton, true);
    init(target);
}

void HeroPortraitContextMenu::clear() {
    _isTutorial = false;
    _hidingPanel = nullptr;
    setActive(_sidePanel, false);
    setActive(_sideSubpanel, false);
}

void HeroPortraitContextMenu::init(const Ref<HeroPortrait>& target) {
    // Detaches the previous card first; reopening on the same card would otherwise add a second
    // handler. `target` may be the field `portrait` itself, as when `onHeroChanged` reopens the
    // menu, so the release must not empty that field.
    releasePortrait();
    portrait = target;
    portrait->onHeroChanged += bind(this, &HeroPortraitContextMenu::onHeroChanged);
    sort(portrait, Order::Card);
    rectTransform()->setSize(portrait->rectTransform()->size());
    // Forgets the last place, so that `setNewPosition` lays the panels out even if the new card
    // stands exactly there.
    _portraitPosition.reset();
    setNewPosition();
}

void HeroPortraitContextMenu::releasePortrait() {
    if (portrait) {
        portrait->onHeroChanged -= bind(this, &HeroPortraitContextMenu::onHeroChanged);
        // The canvas stays on the card for the next opening; only its own sorting is turned off.
        portrait->getComponent<Canvas>()->setOverrideSorting(false);
    }
}

// Followed by its place on screen rather than in its list, so the menu stays on the card also when the list moves.
void HeroPortraitContextMenu::setNewPosition() {
    const Vec3 position = portrait->transform()->position();
    // Stores the new position and compares the old one in a single step; a card that has not moved
    // costs nothing more.
    if (std::exchange(_portraitPosition, position) == position) {
        return;
    }
    // The panels open towards the middle of the screen.
    const float side = GUIUtils::getScreenPosition(portrait->rectTransform()).x > 0 ? 0 : 1;
    // For a card right of the middle `side` is 0: the anchor is the menu's left edge and the pivot
    // x is 1, so the panel extends to the left. Otherwise `side` is 1 and the pivot x 0, and it
    // extends to the right.
    for (const Ref<RectTransform>& panel : {_sidePanel, _sideSubpanel}) {
        panel->setAnchors({side, 0}, {side, 1});
        panel->setPivot({1 - side, 0.5f});
        panel->setAnchoredPosition({});
    }
    transform()->setPosition(position);
}

void HeroPortraitContextMenu::frameUpdate() {
    // A press or a turn of the wheel outside the menu closes it, unless the interactive lock is
    // on. A lost card closes it too, and the return keeps `setNewPosition` from reading that card.
    if (!portrait || (Input::pointerDownOrWheel() && !_oneElementInteractiveLock &&
                      !GUIUtils::isPointerOver(getComponentsInChildren<Raycaster>(), this))) {
        hide();
        return;
    }
    setNewPosition();
}

void HeroPortraitContextMenu::onHeroChanged() {
    show(portrait, _isTutorial);
}

void HeroPortraitContextMenu::onInteractiveLock(const Payload& locked) {
    // An event without a value counts as unlocked.
    _oneElementInteractiveLock = locked.valueOr(false);
}

// Stamina

void HeroPortraitContextMenu::trySkipUpdBtn() {
    const Hero shown = hero();
    const bool isSkippable = _model->heroChangeable(shown).isSkippable;
    const std::int64_t seconds = _model->timeUntilFullStamina(shown);
    // A hero on duty whose stamina is not yet full: the button is shown with the time left but
    // cannot be pressed, unless skipping is possible.
    const bool isAway = seconds >= 1 && isOnDuty(shown);
    setActive(_skipButton, isSkippable || isAway);
    _skipButton->setInteractable(isSkippable);
    // Removed in every case, so that a countdown from an earlier call cannot overwrite the fixed
    // text set below.
    _guiTimer->tryRemoveTimer(_restoreTimer);
    if (isSkippable) {
        _guiTimer->createUpdateTimer(GUITimerSettings::fromDuration(_restoreTimer, seconds));
        _restoreTimer->setColor(Color::white());
    } else if (isAway) {
        _restoreTimer->setText(TimeFormatter::formatTimeMediumLeft(seconds));
        _restoreTimer->setColor(GUIConstant::ColorFreeze());
    }
    // Comes last because it does nothing unless the skip button has been made active above.
    refreshSkipPrice();
}

void HeroPortraitContextMenu::refreshSkipPrice() {
    const Hero shown = hero();
    // The repeating task can also call this when the menu is closed or the button hidden.
    if (!object()->activeInHierarchy() || !_skipButton->object()->activeSelf() || !shown) {
        return;
    }
    const Ptr<RecompenseHelper> price = _model->skipRecoverPrice(shown);
    showPrice(price);
    // Being on duty takes precedence over the price; without a price the label says the skip is
    // free.
    localization()->translate(isOnDuty(shown) ? "on_duty" : price ? SkipState : "skip_free", _restoreText);
}

void HeroPortraitContextMenu::showPrice(const Ptr<RecompenseHelper>& price) {
    _payElement->setRequired(price);
    // Both a missing price and one without currency are labelled as free.
    localization()->translate(price && RecompenseHelperInfo::getInfo(price).hasCurrency ? "apply" : "apply_free",
                              _applySkipText);
}

// Confirming

void HeroPortraitContextMenu::askUpgrade() {
    // The hero is looked up when the purchase goes through, not when the question is asked.
    showSubpanel("upgrade", hero()->goHero->UpgradePrice, bind(this, [this] { _model->upgrade(hero()->id); }));
}

void HeroPortraitContextMenu::askEnhance() {
    const auto enhanceFor = [this](Recompense currency) -> Action<> {
        // The currency is captured by value, since the callback outlives this call.
        return bind(this, [this, currency] { _model->enhance(hero()->id, currency); });
    };
    const Ptr<GOHero> goHero = hero()->goHero;
    if (_isTutorial) {
        // The tutorial offers battle points alone, on the first button; otherwise that button
        // takes premium currency and the second one battle points.
        showSubpanel(EnhanceState, goHero->EnhanceBattlePointsPrice, enhanceFor(Recompense::battle_points));
        return;
    }
    showSubpanel(EnhanceState, goHero->EnhancePremiumPrice, enhanceFor(Recompense::premium));
    _payElementSecond->setRequired(goHero->EnhanceBattlePointsPrice);
    _payElementSecond->onClickedCheckSuccess = enhanceFor(Recompense::battle_points);
}

void HeroPortraitContextMenu::askUpgradeGear() {
    showSubpanel("upgrade_gear", hero()->goHero->UpgradeGearPrice,
                 bind(this, [this] { _gearModel->heroFuse(hero()->id); }));
}

void HeroPortraitContextMenu::askSkip() {
    showSubpanel(SkipState, _model->skipRecoverPrice(hero()), bind(this, [this] { _model->skipRecover(hero()->id); }));
}

void HeroPortraitContextMenu::showSubpanel(const std::string& state, const Ptr<RecompenseHelper>& price,
                                           Action<> action) {
    // The refresh writes the restore price into the confirmation.
    if (state == SkipState) {
        _refreshSkipPriceTask->start();
    } else {
        _refreshSkipPriceTask->suspend();
    }
    // The pay buttons are of one height however many are shown, so their rows keep one spacing and the cancel label
    // one size.
    setActive(_subPanelOkButtonTwo, state == EnhanceState && !_isTutorial);
    // Price and action are filled in while the confirmation is still hidden.
    showPrice(price);
    _payElement->onClickedCheckSuccess = std::move(action);
    animateHide(_sidePanel);
}

// The button just tapped lies in the panel that hides, so there is always an animation to report its end.
void HeroPortraitContextMenu::animateHide(const Ref<RectTransform>& panel) {
    // Set before the animators are told, so that `onParameterSet` recognises the first report.
    _hidingPanel = panel;
    for (const Ref<Animator>& button : panel->getComponentsInChildren<Animator>()) {
        button->setBool("Shown", false);
    }
}

/// Every button reports the end of its own animation; the first one counts.
void HeroPortraitContextMenu::onParameterSet(const AnimatorParameter& parameter) {
    if (parameter.name == kPanelHidden && _hidingPanel) {
        // Emptying the field makes the reports of the remaining buttons count for nothing. If the
        // first panel was hiding, the confirmation appears; if the confirmation was, the first
        // panel returns.
        showPanel(std::exchange(_hidingPanel, nullptr) == _sidePanel);
    }
}

// A panel's buttons take their parameters afresh when it is activated, so the stamina button shows again on the way
// back without being told.
void HeroPortraitContextMenu::showPanel(bool second) {
    setActive(_sidePanel, !second);
    setActive(_sideSubpanel, second);
}

} // namespace tw
