/*
 * Fills the common offer layout and keeps its pay button either open or locked. show() stores the
 * offer, opens the dialog, fills the optional parts that the layout has, then sets the price and
 * actions, the rewards and, last, the lock, which depends on the price just set. One
 * LockableContainer, made at the first lock, holds the lock, and isLocked repeats its state for
 * the presenter's statistics. Derived windows vary the result through the virtual defaults and
 * showRewards. Ribbons are loaded in show() and cleared in close().
 */
#include "game/store/offers/OfferWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/SafeTimeCounter.h"

namespace tw {

// _primaryInventory and _buyButton are used without a check, so a layout must have them. The
// optional parts are tested before use, so a layout may leave them out.
TW_TABLE(OfferWindow) {
    TW_MEMBERS(_primaryInventory, _buyButton);
    TW_OPTIONAL(_contentBack, _contentGlow, _backImage, _itemImage, _splashGo, _mainTitle, _title, _duration,
                _inventory);
}
TW_TABLE(OfferChestWindow) {}

namespace {

constexpr float kDefaultSplashSize[] = {280, 200};

constexpr char kGlow[] = "00C1FFFF";
constexpr int kBackChannel = 2;
constexpr char kBackColor[] = "00ADDB28";
constexpr char kUnavailableKey[] = "dialog/general/button/unavailable";
constexpr char kBoughtKey[] = "dialog/offer_double/bought";
constexpr char kBoughtTooltip[] = "offer_bought";
/// A chest offer must not close under a tap meant for the window beneath.
constexpr int kChestSafeCloseMs = 1500;

} // namespace

std::string OfferWindow::defaultSplashText(int discountRate) const {
    return OfferSplash::discountText(discountRate);
}

// The rate is ignored: discounts of 0 and 30 give a chest the same caption, while the plain window
// builds its text from the number.
std::string OfferChestWindow::defaultSplashText(int) const {
    return OfferSplash::oneTimeOfferText();
}

void OfferWindow::whenCreated() {
    GUIDialog::whenCreated();
    if (_contentBack) {
        _contentBack->setColor(GUIConstant::settings()->miscellaniosColors.offerContentBackColor);
    }
    if (_contentGlow) {
        _contentGlow->setColor(GUIUtils::hexToColor(kGlow));
    }
    // The back's picture is drawn by one of its channels; a back with the plain material has none to choose.
    if (_backImage && _backImage->material()) {
        // Cloned first, so that choosing a channel stays with this image and does not change
        // others that share the material.
        _backImage->setMaterial(_backImage->material()->clone());
        GUIUtils::channelize(_backImage, kBackChannel);
        _backImage->setColor(GUIUtils::hexToColor(kBackColor));
    }
}

void OfferChestWindow::whenCreated() {
    setSafeTimer(make<SafeTimeCounter>(kChestSafeCloseMs));
    OfferWindow::whenCreated();
}

// itemData must be set, since its price and actions are read without a check. The hero is unused
// here; the parameter serves kinds that override show(), such as the power-up window.
void OfferWindow::show(bool isModal, const Ptr<OfferData>& offer, const Ptr<OfferItemData>& itemData,
                       const Ptr<PlayerHero>&) {
    _offer = offer;
    GUIDialog::show(isModal);
    if (_mainTitle) {
        _mainTitle->setText(localization()->localized(OneItemTitle));
    }
    if (_title) {
        _title->setText(localization()->localized(offer->client->title_loc));
    }
    if (_splashGo) {
        // A reference, so that push_back below writes into the offer's record and not into a copy.
        List<Ptr<SplashData>>& splashes = offer->client->splashes;
        if (splashes.empty()) {
            // The record keeps the default ribbon, so that a second showing adds no second one.
            const auto splash = make<SplashData>();
            // Colour, anchor and text come from virtual calls, so a chest's ribbon sits at 84, 67
            // where the plain window's sits at -40, -40.
            splash->color = defaultSplashColor();
            splash->anchor = defaultSplashAnchor();
            splash->image = "discount";
            splash->scale = 1;
            splash->size = {kDefaultSplashSize[0], kDefaultSplashSize[1]}; // two lines
            splash->text = defaultSplashText(offer->client->discount_rate);
            splashes.push_back(splash);
        }
        for (const Ptr<SplashData>& data : splashes) {
            const Ref<OfferSplash> splash = guiLoader->loadWidget<OfferSplash>(_splashGo);
            _splashes.push_back(splash);
            splash->init(data, 1);
        }
    }
    if (_itemImage) {
        _itemImage->setSprite(GUIUtils::getBundledSprite("Offers", offer->client->picture));
        GUIUtils::applyBundledEffect(_itemImage, "Offers/Effects", offer->client->picture);
    }
    if (_duration) {
        _duration->setColor(GUIConstant::ColorAttention());
        const auto describe = [](TimeSpan left) { return TimeFormatter::formatTimeLong(left); };
        // Runs when the countdown ends, so an offer left open closes by itself.
        const auto ended = [this] { close(true, true); };
        _guiTimer->createUpdateTimer(
            GUITimerSettings::fromStop(_duration, offer->ends_at()).apply(describe, bind(this, ended)));
    }
    // The price goes first, because the choice between unlocking and locking below reads it back
    // from the button.
    showPrice(_buyButton, itemData);
    _buyButton->button()->onClick += itemData->statAction;
    _buyButton->onClickedCheckSuccess = itemData->purchaseAction;
    showRewards(offer->rewards);
    // Bought is tested before the price, so a bought offer says so even when the store gives no
    // price. A pack does not take this branch, because its options are sold one by one.
    if (!offer->is_pack() && offer->is_buyed) {
        lockAsBought(); // its icon still opens it until it ends
    } else if (!_buyButton->requiredMoney().empty() || _buyButton->required()) {
        unlockMe();
    } else {
        lockMe(kUnavailableKey, LockReason::Error);
        if (_locker->lockButton()) {
            const Ref<SceneObject> target = _locker->lockButton()->object();
            _locker->onButtonClicked([target] { GUIUtils::CreateStoreUnAvailableTooltip(target); });
        }
    }
}

// A missing earlier price and an empty one are treated alike: both lead to the plain price, and
// only a non-empty one is shown beside the new price.
void OfferWindow::showPrice(const Ref<PayElement>& button, const Ptr<OfferItemData>& itemData) {
    const std::optional<std::string>& before = itemData->beforeDiscountFormatedPrice;
    if (!before || before->empty()) {
        button->setRequiredMoney(itemData->formatedPrice);
    } else {
        button->setDiscountPrice(itemData->formatedPrice, *before);
    }
}

void OfferWindow::showRewards(const Ptr<RecompenseHelper>& rewards) {
    // The main list shows the big pictures of an offer; the second one keeps the items' own scale.
    const auto fitBig = [](const Ref<RewardItem>& item) {
        GUIUtils::setParametersRewardItemsOffer(item, {.useImageScale = true, .bigPremPack = true});
    };
    const auto fitPlain = [](const Ref<RewardItem>& item) { GUIUtils::setParametersRewardItemsOffer(item, {}); };
    // With a second list, the main one leaves out the loot and the second takes the full rewards.
    // A main list that stands alone has to show everything.
    if (_inventory) {
        _primaryInventory->setRewardsWithoutLoot(rewards, fitBig);
        _inventory->setRewards(rewards, fitPlain);
    } else {
        _primaryInventory->setRewards(rewards, fitBig);
    }
}

void OfferWindow::lockMe(const std::string& lockedText, LockReason reason) {
    // Made once and reused, so a later unlockMe() acts on the same container that was locked.
    if (!_locker) {
        _locker = make<LockableContainer>();
    }
    _locker->init({}, {_buyButton->object()});
    _locker->lockMe(object(), _buyButton->object()->parent(), lockedText, {}, reason);
    isLocked = true;
}

// Called by show() for an offer bought earlier, and by the presenter right after a purchase.
// lockMe() must run first, because it creates the locker whose button is asked for next.
void OfferWindow::lockAsBought() {
    lockMe(kBoughtKey, LockReason::Requirement);
    if (_locker->lockButton()) {
        const Ref<SceneObject> target = _locker->lockButton()->object();
        _locker->onButtonClicked([target] { Tooltip::show(kBoughtTooltip, target); });
    }
}

void OfferWindow::unlockMe() {
    // A window that was never locked has no container yet, so the pointer goes to a helper instead
    // of being dereferenced here.
    LazyLockableContainerExtension::unlockNotNull(_locker);
    isLocked = false;
}

void OfferWindow::clearSplashes() {
    // The list is emptied before the first ribbon is cleared, so a second call finds nothing to
    // do. A ribbon may already be gone, hence the check.
    for (const Ref<OfferSplash>& splash : std::exchange(_splashes, {})) {
        if (splash) {
            splash->clear();
        }
    }
}

void OfferWindow::close() {
    clearSplashes();
    GUIDialog::close();
}

} // namespace tw
