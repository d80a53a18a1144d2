/*
 * Takes one of the player's heroes from the candidate list to a priced offer, each step opening
 * the next. A tap on a card puts its hero on the large card, and the hero counts as chosen just
 * while that card is active. The hero's stamina then decides whether the window asks for a price
 * range or for the price of a rest. It asks through events and is answered by calls; those that
 * bring or refuse a range name the hero, so an answer for a hero no longer chosen is dropped. The
 * range fills the price field, and each edit there opens or locks the send button.
 */
#include "game/heroes/development/mercenary/views/MercPrepareWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/mercenary/IMercenaryLibrary.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/cards/PrepareCard.h"

namespace tw {
namespace {

constexpr int kPercent = 100;
constexpr int kExtraItems = 1;
constexpr char kSendText[] = "dialog/mercenaries/make_mecenary/button/send";
constexpr char kSendLockedTooltip[] = "mercenaries_rent_lock";

} // namespace

TW_FIELDS(MercPrepareWindow, _scrollRect, _cardTemplate, _prepareCard, _timer, _priceNotValid, _rentComission,
          _rightRow, _reqierementLoading, _requerement, _priceInput, _send);

/// A fair price that is no whole number, or lies outside the range, would start the field as an invalid price.
int MercPrepareWindow::wholePriceWithin(float fairPrice, int least, int most) {
    // Rounding comes before the clamp: 12.6 in a range of 5 to 10 becomes 13, then 10.
    // `std::clamp` needs its upper bound to be no less than its lower one, so a range of 5 to 3 is
    // treated as 5 to 5.
    return std::clamp(roundToInt(fairPrice), least, std::max(least, most));
}

void MercPrepareWindow::whenCreated() {
    MercenaryWindow::whenCreated();
    _cardTemplate->object()->setActive(false);
    instantiate(HeroPortraitStamina::loadTemplate(), _prepareCard)->init(_prepareCard, false, LargeCardStaminaMargin);
    _prepareCard->object()->setActive(false);
    _rightRow->setActive(false);
    // The field is emptied without notice, as `priceChange` would take the empty text for an
    // invalid price and show the mark.
    _priceInput->setTextWithoutNotify("");
    _priceInput->onValueChanged += bind(this, &MercPrepareWindow::priceChange);
    // No hero is chosen yet, so sending starts locked; this first lock also creates `_locker`.
    lockSend();
    _send->onClick += bind(this, &MercPrepareWindow::send);
}

/// Back from a window above, the chosen hero may have rested, or not.
void MercPrepareWindow::whenEnabled() {
    MercenaryWindow::whenEnabled();
    // The check asks again for the range or the rest price, so a price typed before the window was
    // covered may be replaced. With no hero chosen nothing is asked.
    if (const Ptr<PlayerHero> hero = chosenHero()) {
        checkStaminaExist(hero);
    }
}

void MercPrepareWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    // The list is emptied before the cards are destroyed, so nothing that runs meanwhile can reach
    // a destroyed card through it.
    const List<Ref<PrepareCard>> cards = std::exchange(_prepHeroList, {});
    for (int index = cards.count() - 1; index >= 0; --index) {
        if (cards[index]) {
            cards[index]->object()->destroy();
        }
    }
    MercenaryWindow::whenDestroyed();
}

void MercPrepareWindow::closeImpl() {
    // The warning raised by the pay button goes first, then the stamina warning that holds that
    // button, then this window.
    if (noPremWarning) {
        noPremWarning->close();
    }
    if (staminaWarning) {
        staminaWarning->close();
    }
    MercenaryWindow::closeImpl();
}

void MercPrepareWindow::setTimer(double secondsToStop) {
    showEventCountdown(*_guiTimer.operator->(), _timer, secondsToStop);
}

// The candidates

void MercPrepareWindow::initScrollContent() {
    // The old cards and the old carousel go before the new carousel is made, because `Create` adds
    // its cards to the same `_prepHeroList`.
    for (const Ref<PrepareCard>& card : std::exchange(_prepHeroList, {})) {
        if (card) {
            card->object()->destroy();
        }
    }
    if (_carousel) {
        _carousel->Clear();
    }
    _carousel = make<Carousel<Ptr<PlayerHero>>>(_scrollRect, this, Action<const Carousel<Ptr<PlayerHero>>::ItemRef&>(),
                                                std::nullopt, kExtraItems);
    _carousel->ResetScroller();
    _carousel->Init(availableHeroes);
    // The choice outlives a new listing. If the hero is still listed, by id, the large card takes
    // the new record; otherwise it keeps the one it has.
    if (const Ptr<PlayerHero> chosen = chosenHero()) {
        if (const Ptr<PlayerHero> listed =
                availableHeroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == chosen->id; })) {
            HeroPortraitInitializingExtension::initFromCast(_prepareCard, listed, HeroPortraitSize::Large);
        }
    }
}

Ref<ICarouselItem<Ptr<PlayerHero>>> MercPrepareWindow::Create(const Ref<RectTransform>& parent) {
    // The template is switched on for the moment of copying, so that the copy starts active.
    _cardTemplate->object()->setActive(true);
    const Ref<PrepareCard> card = instantiate(_cardTemplate, parent);
    // Hidden again, so that the template never shows among the cards, wherever it lies.
    _cardTemplate->object()->setActive(false);
    card->SetEnvironment(bind(this, &MercPrepareWindow::selectCard), bind(this, &MercPrepareWindow::initCard));
    _prepHeroList.push_back(card);
    return card;
}

void MercPrepareWindow::initCard(const Ref<PrepareCard>& card) {
    const Ptr<PlayerHero> chosen = chosenHero();
    // Ids are compared, not pointers, since `updModels` may have put another record in place of
    // the same hero's.
    if (chosen && card->Data() && card->Data()->id == chosen->id) {
        card->selectCard();
    } else {
        card->unselectCard();
    }
}

Ptr<PlayerHero> MercPrepareWindow::chosenHero() const {
    // The large card keeps its last hero when hidden, so its active state decides. Hiding the card
    // is therefore what ends a choice, and code that needs the hero afterwards must read it first.
    return _prepareCard->object()->activeSelf() ? _prepareCard->hero.as<PlayerHero>() : nullptr;
}

/// A tap toggles the card; only one is chosen at a time.
void MercPrepareWindow::selectCard(const Ref<HeroPortraitExtension>& item, bool isSelected) {
    const Ptr<PlayerHero> hero = item.as<PrepareCard>()->Data();
    if (isSelected) {
        // The large card must be active and filled before the stamina check, because
        // `getRequerement` reads the id from `chosenHero()`, which is null while the card is
        // hidden.
        _prepareCard->object()->setActive(true);
        HeroPortraitInitializingExtension::initFromCast(_prepareCard, hero, HeroPortraitSize::Large);
        checkStaminaExist(hero);
    } else {
        hideChosen();
        lockSend();
    }
    // The tapped card is spared in both cases, as its own state has already changed with the tap.
    unselectOthers(hero);
}

void MercPrepareWindow::unselectOthers(const Ptr<PlayerHero>& hero) {
    for (const Ref<PrepareCard>& card : _prepHeroList) {
        // A null hero spares no card, which is how the whole list is cleared; cards without a
        // record are passed over.
        if (card && card->Data() && (!hero || card->Data()->id != hero->id)) {
            card->unselectCard();
        }
    }
}

void MercPrepareWindow::hideChosen() {
    _prepareCard->object()->setActive(false);
    _rightRow->setActive(false);
    // Emptied without notice, so `priceChange` does not run and show the invalid mark that the
    // next line hides.
    _priceInput->setTextWithoutNotify("");
    _priceNotValid->setActive(false);
}

void MercPrepareWindow::checkStaminaExist(const Ptr<PlayerHero>& hero) {
    // Only full stamina passes: a hero at 9 of 10 leads to the price of a rest, one at 10 of 10 to
    // the price range.
    if (hero->stamina >= hero->goHero->MaxStamina) {
        getRequerement();
    } else {
        onCheckRecoverPrice(hero);
    }
}

void MercPrepareWindow::getRequerement() {
    _rightRow->setActive(false);
    _reqierementLoading->setActive(true);
    _priceInput->setTextWithoutNotify("");
    _priceNotValid->setActive(false);
    lockSend();
    // The question goes out last. A listener may answer at once through `setRequerement`, and its
    // row, price and unlocked button would be undone by the steps above if they came later. The
    // caller must make sure that a hero is chosen.
    onGetPrice(chosenHero()->id);
}

/// After a rest bought for a hero every card shows it anew, and none is chosen.
void MercPrepareWindow::updModels(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    for (Ptr<PlayerHero>& hero : availableHeroes) {
        if (hero->id == before->id) {
            hero = after;
        }
    }
    // The carousel is given the new record too, so it does not go on showing the one replaced in
    // `availableHeroes`.
    if (_carousel) {
        _carousel->ReplaceData(before, after);
    }
    unselectOthers(nullptr);
}

void MercPrepareWindow::refreshCardsLater() {
    startRoutine(refreshCards());
}

Routine MercPrepareWindow::refreshCards() {
    // At least one frame passes, then as many as it takes for the window to be active in the
    // scene.
    co_await nextFrame;
    while (!object()->activeInHierarchy()) {
        co_await nextFrame;
    }
    for (const Ref<PrepareCard>& card : _prepHeroList) {
        const auto same = [&](const Ptr<PlayerHero>& hero) {
            return card && card->Data() && hero->id == card->Data()->id;
        };
        // A card whose hero is no longer among the candidates keeps its old record.
        if (const Ptr<PlayerHero> listed = availableHeroes.find(same)) {
            card->setData(listed);
        }
    }
    // A second pass, after every card has its record; only cards that are switched on are drawn
    // again.
    for (const Ref<PrepareCard>& card : _prepHeroList) {
        if (card && card->Data() && card->object()->activeSelf()) {
            card->Init(card->Data());
        }
    }
    unselectOthers(nullptr);
    TryReady();
}

// The price

/// The range opens the price field; only a valid price in it opens the send button.
void MercPrepareWindow::setRequerement(const std::string& heroId, const RentPrice& price) {
    const Ptr<PlayerHero> chosen = chosenHero();
    // The player may have chosen another hero, or none, while the range was on its way; a late
    // answer must not set limits for the wrong hero.
    if (!chosen || chosen->id != heroId) {
        return;
    }
    // The limits are stored before the field is filled, since `priceChange` checks the new text
    // against them.
    minPrice = price.rentMin;
    maxPrice = price.rentMax;
    basePrice = price.fairPrice;
    _requerement->setText(format("{0} - {1}", price.rentMin, price.rentMax));
    _reqierementLoading->setActive(false);
    _rightRow->setActive(true);
    // Unlocked before the price is written, so that `priceChange` has the last word and can lock
    // again if the price does not fit.
    unlockMe();
    _priceInput->setText(std::to_string(wholePriceWithin(price.fairPrice, price.rentMin, price.rentMax)));
}

// Nothing stays chosen: back from the message that tells of it, a chosen hero would be asked for again at once, and a
// server that keeps refusing would hold the player in a round of messages.
void MercPrepareWindow::priceRangeFailed(const std::string& heroId) {
    const Ptr<PlayerHero> chosen = chosenHero();
    if (chosen && chosen->id == heroId) {
        // `clearAfterCancel` leaves the lock as it is, so sending is locked here as well.
        clearAfterCancel();
        lockSend();
    }
}

void MercPrepareWindow::priceChange(const std::string& text) {
    const std::optional<int> price = text::tryParseInt(text);
    // Both ends belong to the range: with 5 to 10, the prices 5 and 10 pass, while 4, 11 and text
    // that is no whole number do not.
    const bool valid = price && *price >= minPrice && *price <= maxPrice;
    _priceNotValid->setActive(!valid);
    _rentComission->object()->setActive(valid);
    _timer->object()->setActive(valid);
    if (!valid) {
        lockSend();
        return;
    }
    const Ptr<MercenaryTemplate> settings = service<IMercenaryLibrary>()->mercTemplate();
    // The commission is the share that does not reach the player: a `reward_coef` of 0.75 gives (1
    // - 0.75) * 100 = 25. Without settings the coefficient counts as 0 and the label shows 100.
    const float commission = (1 - (settings ? settings->reward_coef : 0)) * kPercent;
    _rentComission->setText(format(localization()->localized(_rentComission), commission));
    unlockMe();
}

void MercPrepareWindow::lockSend() {
    lockMe(kSendText, LockReason::Requirement);
    // Set after `lockMe`, which creates the locker on first use. A tap on the locked button then
    // shows why it is locked.
    _locker->onButtonClicked(
        bind(this, [this] { Tooltip::show(kSendLockedTooltip, _locker->lockButton()->object()); }));
}

void MercPrepareWindow::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        _locker = make<LockableContainer>()->init({}, {_send->object()});
    }
    _locker->lockMe(nullptr, _send->object()->parent(), localization()->localized(lockedText), {}, reason);
}

void MercPrepareWindow::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

bool MercPrepareWindow::sendUnlocked() const {
    return !LazyLockableContainerExtension::lockedNotNull(_locker);
}

void MercPrepareWindow::send() {
    const Ptr<PlayerHero> chosen = chosenHero();
    // Nothing is sent without a listener, a chosen hero and an id. The price is read from the
    // field again; its range was checked by `priceChange`, which keeps the button locked for a
    // price outside it.
    if (onHeroRent && chosen && !chosen->id.empty()) {
        onHeroRent(chosen->id, text::tryParseInt(_priceInput->text()).value_or(0));
    }
}

// Stamina

/// A hero must be rested to go; the warning offers the rest, and the large card goes meanwhile.
void MercPrepareWindow::showStaminaWarning(const Ptr<RecompenseHelper>& price) {
    MessageBoxWindow::Params params;
    params.buttonType = MessageBoxWindow::ButtonsType::OkClose;
    params.price = price;
    params.descriptionLocale = "dialog/mercenaries/make_mecenary/stamina_warning";
    params.payButtonLocale = price ? "dialog/hero_info/button/heal" : "dialog/hero_info/button/heal_free";
    params.okButtonLocale = params.payButtonLocale;
    params.singleShow = true;
    // The id is copied now, because the large card is hidden below and `chosenHero()` would give
    // null by the time the player agrees to the rest.
    const std::string heroId = chosenHero() ? chosenHero()->id : "";
    params.onOK = bind(this, [this, heroId] { onStaminaRecover(heroId); });
    params.onCancel = bind(this, &MercPrepareWindow::clearAfterCancel);
    const Ref<SimpleWarningWindow> warning =
        SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::MercStaminaNotFull, params);
    staminaWarning = warning;
    // If no warning came up, the choice stays as it was.
    if (!warning) {
        return;
    }
    if (warning->payButton) {
        const Ref<PayElement> pay = warning->payButton;
        // When the pay button's own check fails it may open a further warning; that one is kept so
        // that `closeImpl` can close it with the window.
        pay->onClickedCheckFailed = bind(this, [this, pay] { noPremWarning = pay->internalWarning; });
        if (price && !RecompenseHelperInfo::getInfo(price).hasCurrency) {
            GUIUtils::changeButton(pay->object(), GUIConstant::ButtonClaim(), false);
        }
    }
    // The hero's own card in the list stays chosen; the large card and the former hero's price side go.
    const Ptr<PlayerHero> hero = chosenHero();
    hideChosen();
    unselectOthers(hero);
    lockSend();
}

/// The hero stays unrested: nothing is chosen any more.
void MercPrepareWindow::clearAfterCancel() {
    unselectOthers(nullptr);
    hideChosen();
    // `priceChange` hides the timer for an invalid price; with the price gone, it shows again.
    _timer->object()->setActive(true);
    _reqierementLoading->setActive(false);
}

} // namespace tw
