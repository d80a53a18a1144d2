/*
 * Draws a shop card for a currency pack or a subscription, and recycles it from one entry to the
 * next. Binding an entry goes through generateItem, which first hides the parts that depend on
 * state, fills in what both kinds share, then hands a subscription to generateSubscription for its
 * panel, buttons and timers. Those three steps read isActive and isClaimable afresh from the bound
 * wrapper, so the card holds no copy of the subscription's state. Button handlers are attached
 * once at start and look up the bound entry when tapped, so a new binding need not attach them
 * again.
 */
#include "game/store/shop/cards/CurrencyShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {

// The members in this first list are used below without a null check, so a template has to supply
// them; the optional ones are tested before each use.
TW_TABLE(CurrencyShopItem) {
    TW_MEMBERS(_subscriptionPanel, _subscriptionRewards, _subscriptionReady, _subscriptionDescription, cooldownButton,
               buySubscribtionButton, buySubscribtionButtonText, restoreSubscribtionButton,
               subscriptionDescriptionGroup, subscribtionDescriptionText, _timer);
    TW_OPTIONAL(_frame, _scrollRect);
}

namespace {

constexpr char kTitleStrip[] = "001424FF";
constexpr char kSubscriptionStrip[] = "50012CFF";
constexpr char kTimerKey[] = "dialog/shop/item/subscription/timer";
constexpr char kRenewalKey[] = "dialog/shop/item/subscription/renewal_waiting";
// One day. It is both the wait from one accrual to the next and the full length handed to the
// round timer.
constexpr std::int64_t kAccrualSeconds = 86400;

} // namespace

// Each button drops this card's handlers before taking a new one, so a repeated start cannot make
// one tap fire twice.
void CurrencyShopItem::whenStarted() {
    ShopIItem::whenStarted();
    transferScrollToCarousel(_scrollRect);
    buySubscribtionButton->onClick.removeAll(this);
    buySubscribtionButton->onClick += bind(this, &CurrencyShopItem::onOKSubscribeMessage);
    restoreSubscribtionButton->onClick.removeAll(this);
    restoreSubscribtionButton->onClick += bind(this, &CurrencyShopItem::onRestoreSubscribeMessage);
    cooldownButton->onClick.removeAll(this);
    cooldownButton->onClick += bind(this, [this] { _timer->showTooltip(); });
    if (claimButton) {
        claimButton->onClick.removeAll(this);
        claimButton->onClick += bind(this, [this] { _onClaimButtonClick.callIfSet(self()); });
    }
}

// Null when the card is unbound as well as when its product is no subscription, so callers test
// one result for both cases.
Ptr<SubscriptionWrapper> CurrencyShopItem::subscriptionData() const {
    return Data() ? Data()->wrapper().subscription : nullptr;
}

void CurrencyShopItem::generateItem(const Ptr<StoreEntry>& data) {
    const ProductWrapper& item = data->wrapper();
    if (claimButton) {
        claimButton->object()->setActive(false);
    }
    // Hidden up front because the later steps may leave them alone: showSubscriptionPanel does
    // nothing for an active subscription with nothing to claim, and a pack skips the subscription
    // steps altogether. Without this, a recycled card would keep the panel or buttons of its
    // previous entry.
    _subscriptionPanel->setActive(false);
    buySubscribtionButton->object()->setActive(false);
    restoreSubscribtionButton->object()->setActive(false);
    cooldownButton->object()->setActive(false);
    if (buyGroup()) {
        buyGroup()->setActive(true);
    }
    const bool isSubscription = item.isSubscription();
    _subscriptionDescription->setActive(isSubscription);
    subscriptionDescriptionGroup->setActive(isSubscription);
    if (_scrollRect) {
        _scrollRect->setEnabled(isSubscription);
        _scrollRect->setVerticalNormalizedPosition(1); // a recycled card starts again at the top
    }

    // Stays null for a pack, and may be null for a subscription too; the rewards are then cleared
    // rather than read through it.
    const Ptr<SubscriptionOption> option = isSubscription ? item.subscription->option() : nullptr;
    if (item.pack) {
        setRewards(isSubscription ? (option ? option->rewards : nullptr) : item.pack->items);
    } else {
        setRewards(nullptr);
    }
    // Names and pictures of a subscription are kept per option: id "gold" with option "month"
    // gives "gold_month", while a pack goes by its plain id.
    const std::string key =
        isSubscription ? format("{0}_{1}", item.subscription->id, item.subscription->optionId) : item.id;
    if (_nameText) {
        _nameText->setText(localized(format(Shop_Locale_Path, key, "name")));
    }
    if (_image) {
        // Copied, not referenced, since a default client block lives only as long as its holder.
        // An empty img_id falls back to the key.
        const std::string picture = item.client()->img_id;
        _image->setSprite(GUIUtils::getBundledSprite("Shop", picture.empty() ? key : picture));
    }
    // The plain strip goes on first; the one-time colours and then generateSubscription may paint
    // over it, so this order decides which colour wins.
    if (_headerBack) {
        _headerBack->setColor(GUIUtils::hexToColor(kTitleStrip));
    }
    if (item.oneTime()) {
        const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
        if (_background) {
            _background->setColor(colors.windowContentOneTimeBackColor);
        }
        if (_backgroundGlow) {
            _backgroundGlow->setColor(colors.windowContentOneTimeGlowColor);
        }
        if (_headerBack) {
            _headerBack->setColor(GUIConstant::HeadersColors[3]);
        }
    }
    if (isSubscription) {
        generateSubscription(item);
    } else if (_frame) {
        _frame->setColor(Color::white()); // a recycled card may have framed a subscription before
    }
}

void CurrencyShopItem::generateSubscription(const ProductWrapper& item) {
    const bool claimable = item.subscription->isClaimable();
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    if (_background) {
        _background->setColor(colors.subscriptionBackColor);
    }
    if (_backgroundGlow) {
        _backgroundGlow->setColor(colors.subscriptionGlowColor);
    }
    if (_headerBack) {
        _headerBack->setColor(claimable ? GUIConstant::ColorAction() : GUIUtils::hexToColor(kSubscriptionStrip));
    }
    if (_frame) {
        _frame->setColor(claimable ? GUIConstant::ColorAction() : Color::white());
    }
    // The timers come last because setCooldownData also switches cooldownButton, and so has the
    // final word over showSubscriptionButtons.
    showSubscriptionPanel(item);
    showSubscriptionButtons(item);
    showSubscriptionTimers(item);
}

// Claimable is tested first and shows the rewards of the subscription record. An inactive one
// shows the total for its period instead, and an active one with nothing to claim keeps the panel
// hidden.
void CurrencyShopItem::showSubscriptionPanel(const ProductWrapper& item) {
    const SubscriptionWrapper& subscription = *item.subscription;
    if (subscription.isClaimable()) {
        _subscriptionPanel->setActive(true);
        _subscriptionReady->setText(localization()->localized("ready", _subscriptionReady));
        _subscriptionRewards->setRewards(subscription.subscription->rewards);
    } else if (!subscription.isActive()) {
        _subscriptionPanel->setActive(true);
        const std::string state = format("{0}_not_active", subscription.id);
        _subscriptionReady->setText(localization()->localized(state, _subscriptionReady));
        // What the whole period pays, day by day.
        const Ptr<SubscriptionOption> option = subscription.option();
        // A missing option, reward or product counts as 0, so the total becomes 0 instead of
        // reading through null. With 50 premium a day and a period of 30, the panel shows 1500.
        const int daily = option && option->rewards ? option->rewards->premium : 0;
        const int period = subscription.subscriptionProduct ? subscription.subscriptionProduct->period : 0;
        const auto total = make<RecompenseHelper>();
        total->premium = daily * period;
        _subscriptionRewards->setRewards(total);
    }
}

void CurrencyShopItem::showSubscriptionButtons(const ProductWrapper& item) {
    const SubscriptionWrapper& subscription = *item.subscription;
    const std::string& price = item.product.formatedPrice;
    buySubscribtionButtonText->setText(priceText(subscription.id, buySubscribtionButtonText, price));
    subscribtionDescriptionText->setText(
        priceText(format("{0}_{1}", subscription.id, "android"), subscribtionDescriptionText, price));

    const bool active = subscription.isActive();
    const bool claimable = subscription.isClaimable();
    // An empty price rules out both buying and restoring. Otherwise _showRestore picks one of the
    // two buttons, so they are never shown together.
    const bool canBuy = !active && !claimable && !price.empty();
    if (buyGroup()) {
        buyGroup()->setActive(false);
    }
    buySubscribtionButton->object()->setActive(canBuy && !_showRestore);
    restoreSubscribtionButton->object()->setActive(canBuy && _showRestore);
    if (claimButton) {
        claimButton->object()->setActive(claimable);
    }
    cooldownButton->object()->setActive(active && !claimable);
}

void CurrencyShopItem::lockMe(const std::string& lockedText, LockReason reason) {
    ShopIItem::lockMe(lockedText, reason);
    // Hiding the parent leaves the button's own active flag as showSubscriptionButtons set it, so
    // unlockMe can bring the parent back without working that out again.
    buySubscribtionButton->object()->parent()->setActive(false);
}

void CurrencyShopItem::unlockMe() {
    ShopIItem::unlockMe();
    buySubscribtionButton->object()->parent()->setActive(true);
    // The lock gave the plain price back; a subscription is bought with its own buttons.
    if (Data() && Data()->wrapper().isSubscription() && buyGroup()) {
        buyGroup()->setActive(false);
    }
}

void CurrencyShopItem::showSubscriptionTimers(const ProductWrapper& item) {
    const SubscriptionWrapper& subscription = *item.subscription;
    if (!subscription.isActive()) {
        // The label's timer is removed before the label is hidden, as a recycled card may still be
        // counting down for an earlier subscription.
        if (_timerText) {
            _guiTimer->tryRemoveTimer(_timerText);
            _timerText->object()->setActive(false);
        }
        setCooldownData(0, kAccrualSeconds);
        return;
    }
    setTimerData(subscription.subscription->expired_at, localized(kTimerKey), localized(kRenewalKey), true);
    if (!subscription.isClaimable()) {
        const std::int64_t nextAccrual = subscription.subscription->last_accure + kAccrualSeconds;
        // Shifts the end by the difference between the two offsets, which cancel out when equal. A
        // last accrual at 1000000 gives 1086400; with a server offset of 7200 and a client offset
        // of 3600 the timer ends at 1090000.
        setCooldownData(nextAccrual + _serverTime->serverOffset() - _serverTime->clientOffset(), kAccrualSeconds);
    }
}

// An end of 0 or less means no countdown and hides both timer and button; the duration is then
// ignored. A positive end already in the past still goes to the timer.
void CurrencyShopItem::setCooldownData(std::int64_t end, std::int64_t duration) {
    if (end <= 0) {
        cooldownButton->object()->setActive(false);
        _timer->hide();
        return;
    }
    _timer->object()->setActive(true);
    _timer->showEnding(end, duration);
    cooldownButton->object()->setActive(true);
}

std::string CurrencyShopItem::priceText(const std::string& state, const Ref<Text>& label, const std::string& price) {
    const std::string pattern = localization()->localized(state, label);
    // An empty pattern falls back to the bare price: "4.99" stays "4.99", while "Buy for {0}"
    // gives "Buy for 4.99".
    return format(pattern.empty() ? std::string("{0}") : pattern, price);
}

void CurrencyShopItem::onOKSubscribeMessage() {
    if (!_onClickedCheckSuccess) {
        return;
    }
    // The click is reported after the callback returns, with no check here that a purchase went
    // through. The entry is read after it too, so the callback must leave the card bound.
    _onClickedCheckSuccess(self());
    const ProductWrapper& item = Data()->wrapper();
    StoreHelper::shopStat("buy_click", itemId(), false, item.itemType(), {}, 0.f, true);
}

void CurrencyShopItem::onRestoreSubscribeMessage() {
    _onRestore.callIfSet(self());
}

} // namespace tw
