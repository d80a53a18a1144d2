/*
 * Shows the items of one category as cards in a carousel and passes on what the player presses.
 * The model and the items must be set before show(), which builds a view model over the items;
 * showItems() turns that into entries, and the carousel calls back Create() for the cards. View
 * model changes and content updates run through showItems() again, which reuses the carousel when
 * it can. Pay presses leave through the buy event, while claims and restores are sent on directly.
 * The lock flag and the opening time are gathered along the way for the statistics.
 */
#include "game/store/shop/ShopWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/topbar/Currency.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/ships/TechTreeScreen.h"
#include "game/store/StoreHelper.h"
#include "game/store/shop/StoreScreenItemsViewModel.h"
#include "game/store/shop/StoreScreenModel.h"
#include "game/store/shop/cards/ShopIItem.h"

#include <cmath>

namespace tw {

TW_TABLE(ShopWindow) {
    TW_MEMBERS(title, container, _scrollRect, _chestItem, _currencyItem, _shipItem, _subscriptionItem);
    TW_OPTIONAL(_currency, _timerText, _clanItem, _cardBonus);
}

namespace {

constexpr char kTitleKey[] = "dialog/shop";
constexpr char kShipConfirmKey[] = "dialog/shop/ship/confirm";
// The clan store counts down to its next assortment, not to a reward.
constexpr char kClanTimerKey[] = "dialog/shop/clan/timer";
constexpr float kLeastOpenSeconds = 0.001f;

} // namespace

// The carousel's side padding is fixed in the template rather than worked out from the window's left edge when it
// starts: this dialog spans the screen from its centre, so that measure would put the first card half a screen in.
void ShopWindow::whenCreated() {
    GUIDialog::whenCreated();
    _bus->addEventListener(GlobalEventsName::OneElementInteractiveLock,
                           bind(this, &ShopWindow::onlyElementInteractiveEvent));
    _bus->addEventListener(GlobalEventsName::SubscriptionsUpdate, bind(this, &ShopWindow::storeUpdate));
    // The cards in the template serve only as patterns for Create(), so they are hidden. The null
    // test is needed because the clan card is optional.
    for (const Ref<ShopIItem>& card : {_chestItem, _currencyItem, _shipItem, _clanItem, _subscriptionItem}) {
        if (card) {
            card->object()->setActive(false);
        }
    }
    if (_timerText) {
        _timerText->object()->setActive(false);
    }
}

// Undoes the subscriptions made in whenCreated() and show(). The window may be destroyed without
// ever being shown, hence the tests. The model is only unsubscribed from, not disposed, since the
// presenter does that; the view model is this window's own.
void ShopWindow::whenDestroyed() {
    if (_itemsViewModel) {
        _itemsViewModel->Dispose();
    }
    if (model) {
        model->availableOnlyUpdated -= bind(this, &ShopWindow::updateShopItemAvailable);
    }
    _bus->removeEventListener(GlobalEventsName::OneElementInteractiveLock,
                              bind(this, &ShopWindow::onlyElementInteractiveEvent));
    _bus->removeEventListener(GlobalEventsName::SubscriptionsUpdate, bind(this, &ShopWindow::storeUpdate));
    if (_carousel) {
        _carousel->Clear();
    }
    GUIDialog::whenDestroyed();
}

void ShopWindow::show(ProductCategory shownCategory) {
    category = shownCategory;
    if (shownCategory == ProductCategory::clan) {
        service<IGUINotificationAggregator>()->seenNotifications(NotificationType::ClanShop);
    }
    model->availableOnlyUpdated += bind(this, &ShopWindow::updateShopItemAvailable);
    // The spacing is read from the layout once and copied into each entry by showItems(), so it
    // has to be known before the items are built.
    layoutSpacing = container->spacing();
    // showItems() uses the view model without a test, so it must exist before anything is drawn.
    initViewModel(shownCategory);
    GUIDialog::show();
    if (items.empty()) {
        MessageBoxWindow::showError("error/nothing_available");
        // This goes through the base class's two-argument overload, not the close() below. The
        // early return also means that an empty shop sends no "shop_open".
        close(true, true);
        return;
    }
    showTitleAndItems(shownCategory);
    // Time on screen is told on the unscaled clock: the game's own stops with the time scale, and the shop stays open.
    _openTime = Time::unscaledTime();
    // The screen behind the shop is reported as the place it was opened from; without one an empty
    // name is sent.
    const Ref<IGUIScreen> screen = guiManager->currentScreen();
    StoreHelper::shopStat("shop_open", {}, isLocked, enumName(shownCategory), screen ? screen->name() : std::string());
}

void ShopWindow::initViewModel(ProductCategory shownCategory) {
    if (_itemsViewModel) {
        // The old view model is disposed before it is replaced, so that it cannot go on redrawing
        // the window through its handler.
        _itemsViewModel->Dispose();
    }
    _itemsViewModel = make<StoreScreenItemsViewModel>(items);
    _itemsViewModel->onStateChanged += bind(this, [this, shownCategory] { showTitleAndItems(shownCategory); });
}

void ShopWindow::showTitleAndItems(ProductCategory shownCategory) {
    // Holds isReady() at false until showItems() has finished and calls TryReady().
    _isLoadingItems = true;
    // The category's name is the last part of the key, so the clan store reads "dialog/shop/clan".
    title->setText(localization()->localized(format("{0}/{1}", kTitleKey, enumName(shownCategory))));
    if (_cardBonus) {
        const bool heroes = shownCategory == ProductCategory::heroes;
        _cardBonus->object()->setActive(heroes);
        if (heroes) {
            _cardBonus->updateBonuses(BonusesHelper::GetCardBonusPercent());
        }
    }
    showItems(shownCategory);
}

// Missing options, a missing key and a value that is not a boolean all count as false, so only an
// explicit true turns the order round.
bool ShopWindow::sortDescending() const {
    const Ptr<ServiceOptions>& options = service<IPlayerState>()->state()->service_options;
    const Json* value = options ? options->client_extra.find("store_sort_descending") : nullptr;
    return value && value->isBool() && value->asBool();
}

// Builds a fresh entry for each item in the view model, then either swaps the entries into the
// existing carousel or builds a new one. The category, the currency bar and the sort order are
// settled first.
void ShopWindow::showItems(ProductCategory shownCategory) {
    // The ship store also lists tech points, so the view model may be asked for two categories at
    // once.
    List<std::string> categories = {enumName(shownCategory)};
    if (shownCategory == ProductCategory::ship) {
        categories.push_back(enumName(ProductCategory::tech_points));
    }
    // Must be set before the carousel is filled, because Create() picks the card template by this
    // field.
    _category = shownCategory;
    setWindowSpecialized(WindowSpecialized::Shop);
    const bool followsSortSetting = shownCategory == ProductCategory::heroes ||
                                    shownCategory == ProductCategory::premium ||
                                    shownCategory == ProductCategory::gold || shownCategory == ProductCategory::ship;
    // Only the four categories named above follow the server's sort setting; for the rest the flag
    // is false whatever the setting says.
    _itemsViewModel->setCategory(categories, followsSortSetting && sortDescending());
    // Categories not named here leave the currency bar's type as it was. The clan specialization
    // replaces the shop one set above, but only in a template that has the bar.
    if (_currency) {
        if (shownCategory == ProductCategory::clan) {
            setWindowSpecialized(WindowSpecialized::Clan);
            _currency->setType(Currency::Type::clan_points);
        } else if (shownCategory == ProductCategory::tech_points) {
            _currency->setType(Currency::Type::premium_techpoints);
        } else if (shownCategory == ProductCategory::ship) {
            _currency->setType(Currency::Type::gold_premium_techpoints);
        }
    }

    List<Entry> entries;
    const AvailableStoreItems::Ids& available = model->availableOnly();
    for (int index = 0; index < _itemsViewModel->count(); ++index) {
        const ProductWrapper& item = _itemsViewModel->getItem(index);
        const Entry entry = make<StoreEntry>();
        entry->itemId = item.id;
        entry->wrapperRef = item;
        // An item keeps its own category, so tech points in the ship store stay tech points. A
        // name the enum does not know falls back to the category shown.
        entry->category = enumFromName<ProductCategory>(item.client()->category).value_or(shownCategory);
        entry->layoutSpacing = layoutSpacing;
        // No list at all means no restriction. With a list, an item starts as available only if
        // its id is in it.
        entry->isAvailableOnStart = !available || available->contains(item.id);
        entries.push_back(entry);
    }

    // With an equal count each entry is replaced at its own index and the scroller is not reset.
    // Going from 6 items to 6 takes this path, even if they are different items; going from 6 to 5
    // rebuilds everything.
    if (_carousel && _storeList.count() == entries.count()) {
        for (int index = 0; index < entries.count(); ++index) {
            _carousel->ReplaceData(_storeList[index], entries[index]);
        }
        // The old list is given up only after the loop, since ReplaceData() needs each old entry
        // to find what it replaces.
        _storeList = std::move(entries);
        _isLoadingItems = false;
        TryReady();
        return;
    }
    _storeList = std::move(entries);
    if (_carousel) {
        _carousel->Clear();
    }
    // The member is emptied before the old cards are destroyed, so that Create() starts a new list
    // and no later pass over the cards meets a destroyed one.
    for (const Ref<ShopIItem>& card : std::exchange(_shopItems, {})) {
        SceneUtils::disableDestroy(card);
    }
    _carousel = make<Carousel<Entry>>(_scrollRect, this);
    _carousel->ResetScroller();
    _carousel->Init(_storeList);
    // The flag must be cleared before TryReady(), as isReady() refuses while it is set.
    _isLoadingItems = false;
    TryReady();
}

// Makes a new view model from what the items list holds now, so the list has to be replaced before
// this call. The title and the bonus are left alone because the category stays the same.
void ShopWindow::updateContent() {
    initViewModel(category);
    showItems(category);
}

Ref<ShopIItem> ShopWindow::cardTemplate() const {
    // The choice depends on the category shown, not on the single item, so all cards of one
    // carousel share a template; tech points listed in the ship store get the ship card too.
    switch (_category) {
    case ProductCategory::heroes:
        return _chestItem;
    case ProductCategory::premium:
    case ProductCategory::gold:
    case ProductCategory::subscription:
        return _currencyItem;
    case ProductCategory::prem_subscription:
        return _subscriptionItem;
    case ProductCategory::clan:
        return _clanItem;
    case ProductCategory::ship:
    case ProductCategory::tech_points:
        return _shipItem;
    default:
        // The auto-battle tickets have no card of their own; they look like any currency pack.
        return _currencyItem;
    }
}

// Called by the carousel when it needs a card. The copy comes from a hidden template and must be
// switched on, and its callbacks are set before the carousel receives it.
Ref<ICarouselItem<ShopWindow::Entry>> ShopWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<ShopIItem> card = instantiate(cardTemplate(), parent);
    card->object()->setActive(true);
    card->SetEnvironment(bind(this, &ShopWindow::onClaimButtonClick), bind(this, &ShopWindow::onClickedCheckSuccess),
                         bind(this, &ShopWindow::onBuyButtonClick), bind(this, &ShopWindow::onRestoreButtonClick),
                         false);
    // Availability updates and cards() work from this list, so a card left out of it would never
    // be locked or unlocked later.
    _shopItems.push_back(card);
    return card;
}

bool ShopWindow::isReady() const {
    return GUIDialog::isReady() && !_isLoadingItems;
}

void ShopWindow::updateShopItemAvailable() {
    const AvailableStoreItems::Ids& available = model->availableOnly();
    for (const Ref<ShopIItem>& card : _shopItems) {
        // A card can exist before the carousel has given it an entry; it has nothing to check yet.
        if (!card || !card->entry()) {
            continue;
        }
        const bool allowed = !available || available->contains(card->name());
        card->updateLocked(allowed);
        const std::optional<ProductWrapper>& item = card->entry()->wrapperRef;
        // Only what the device's store sells can lack its price: a game-currency card never has a store price text.
        const bool noStorePrice = item && item->product.formatedPrice.empty() && !item->productId().empty();
        // A subscription without a price does not count as locked, but a restricted one does. An
        // item with a product id, no price text and no subscription sets the flag, which the shop
        // statistics then carry. The item may be read here because a missing store price already
        // implies that it is set.
        if (!allowed || (noStorePrice && !item->isSubscription())) {
            isLocked = true;
        }
    }
}

float ShopWindow::timeOnScreen() const {
    return Time::unscaledTime() - _openTime;
}

// Only reports the press. The purchase itself starts in onClickedCheckSuccess(), which the card
// receives as a separate callback.
void ShopWindow::onBuyButtonClick(const Ref<ShopIItem>& card) {
    StoreHelper::shopStat("buy_click", card->itemId(), isLocked, enumName(category), {}, timeOnScreen(),
                          card->entry()->isRealBuy);
}

// Everything but a ship is bought at once, with nothing to do afterwards. A ship first asks for
// confirmation, and its purchase ends in buyShipDone().
void ShopWindow::onClickedCheckSuccess(const Ref<ShopIItem>& card) {
    const ProductWrapper& item = card->entry()->wrapper();
    if (item.client()->category != enumName(ProductCategory::ship)) {
        buyClick(card->itemId(), card, nullptr);
        return;
    }
    MessageBoxWindow::Params parameters;
    parameters.okButtonLocale = {};
    // The warning's own text names a ship; this one says what the old ship's cabins pay back, which the two
    // injections fill.
    parameters.descriptionLocale = kShipConfirmKey;
    parameters.buttonType = MessageBoxWindow::ButtonsType::OkClose;
    parameters.titleType = MessageBoxWindow::TitleType::error;
    parameters.pathinjections = {_techTree->getRefundPercent(), _techTree->getRefundCount()};
    _messageBoxWindow = SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::BuyShip, parameters);
    if (_messageBoxWindow) {
        // The id is copied when the question is asked, so the confirmed purchase is for that item
        // even if the card has been given another entry meanwhile.
        const std::string itemId = card->itemId();
        _messageBoxWindow->onOk +=
            bind(this, [this, itemId, card] { buyClick(itemId, card, bind(this, &ShopWindow::buyShipDone)); });
    }
}

// One step only: if a is swapped for b and b for c, a card for a buys b.
std::string ShopWindow::swapItemId(const std::string& itemId) const {
    const std::string* swapped = _swapItems.find(itemId);
    return swapped ? *swapped : itemId;
}

// The swapped id is looked up in the full items list, not among the cards, so a replacement need
// not be on show. If the id is not found or nobody listens to the event, nothing is bought and
// onDone is dropped.
void ShopWindow::buyClick(const std::string& itemId, const Ref<ShopIItem>& card, Action<> onDone) {
    const std::string id = swapItemId(itemId);
    const int index = items.findIndex([&](const ProductWrapper& candidate) { return candidate.id == id; });
    if (index >= 0 && onBuyClick) {
        onBuyClick(items[index], card, std::move(onDone));
    }
}

// Passed along as the purchase's onDone, so it is reached only once the ship has been bought; a
// refusal leaves the shop open.
void ShopWindow::buyShipDone() {
    TechTreeScreen::openPlayerShip();
    close();
}

void ShopWindow::onClaimButtonClick(const Ref<ShopIItem>& card) {
    if (!card->claimButton) {
        return;
    }
    // One claim at a time. A refused claim gives the button back. A gift's paid claim leaves it off, for the card keeps
    // its claim look until the next screen opens and then turns to its cooldown, which brings the button back itself;
    // a subscription's share, once paid, turns the card at once to the next share's countdown.
    card->claimButton->setInteractable(false);
    // The answer can come after the card is destroyed, so the callback holds its own reference and
    // tests it before touching the button.
    const auto release = [card] {
        if (card && card->claimButton) {
            card->claimButton->setInteractable(true);
        }
    };
    const ProductWrapper& item = card->entry()->wrapper();
    if (item.subscription) {
        // Only plays the reward from the button's place. Whether the button comes back is decided
        // by the second callback.
        const auto claimed = [card](const Ptr<RecompenseHelper>& reward) {
            if (reward && card && card->claimButton) {
                RewardBlender::load()->showUI(card->claimButton->transform()->position(), reward);
            }
        };
        const auto answered = [this, release](bool paid) {
            if (paid) {
                StoreHelper::updateStoreContent(this);
            } else {
                release();
            }
        };
        model->claimSubscription(item, bind(this, claimed), bind(this, answered));
        return;
    }
    _questsModel->onClaim(item.questForFree(), {}, bind(this, [release](const std::string&) { release(); }));
}

void ShopWindow::onRestoreButtonClick(const Ref<ShopIItem>&) {
    model->restore();
}

void ShopWindow::onlyElementInteractiveEvent(const Payload& value) {
    const bool* locked = value.find<bool>();
    if (!locked) {
        return;
    }
    // Climbs from the card container through its parents and sets the lock on the first scroller
    // found. If there is none, the event has no effect.
    for (Ref<SceneObject> node = container->object(); node; node = node->parent()) {
        if (const Ref<CarouselScroller> scroller = node->getComponent<CarouselScroller>()) {
            scroller->Locked = *locked;
            return;
        }
    }
}

void ShopWindow::storeUpdate(const Payload&) {
    StoreHelper::updateStoreContent(this);
}

void ShopWindow::setClanTimer(std::int64_t seconds) {
    if (!_timerText) {
        return;
    }
    // The timer is removed as well as the text hidden, so that it does not go on updating a label
    // nobody sees.
    if (seconds <= 0) {
        _guiTimer->tryRemoveTimer(_timerText);
        _timerText->object()->setActive(false);
        return;
    }
    _timerText->object()->setActive(true);
    // The pattern is looked up once and kept by the callback; each tick only puts the remaining
    // time into it.
    const std::string pattern = localization()->localized(kClanTimerKey);
    _guiTimer->createUpdateTimer(GUITimerSettings::fromDuration(_timerText, seconds).apply([pattern](TimeSpan left) {
        return format(pattern, TimeFormatter::formatTimeLong(left));
    }));
}

// The statistic goes out after the base class has closed the dialog, and a call dropped by the
// time check sends none.
void ShopWindow::close() {
    if (Time::unscaledTime() - _openTime <= kLeastOpenSeconds) {
        return;
    }
    GUIDialog::close();
    StoreHelper::shopStat("shop_closed", {}, isLocked, enumName(category), {}, timeOnScreen());
}

} // namespace tw
