#include "game/events/faction/views/FactionEventRewardOfferItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/catalogue/ProductWrapper.h"
#include "game/store/shop/cards/ShopIItem.h"

namespace tw {
namespace {

// An offer without ribbons of its own wears its discount in the corner.
constexpr char kDiscountRibbon[] = "discount";
constexpr float kDiscountAnchor = -40;
constexpr float kDiscountSize[] = {280, 200}; // two lines
constexpr float kOfferRibbonScale = 0.75f;

// A currency keeps its amount, even an amount of one.
bool isSingleItem(const RewardItem& item) {
    const bool piece = item.type == Recompense::inventory || item.type == Recompense::hero_exp;
    return piece && (item.text() == "x1" || item.text() == "1");
}

} // namespace

TW_TABLE(FactionEventRewardOfferItem) {
    TW_MEMBERS(_grayscaler, _primaryItem, _claimed, _claimBtn, _buyBtn, _lockBtn, _noPriceButton);
    TW_OPTIONAL(_chances, _dropChance, _secondaryItem, _splashGo, _splashesRoot);
}

void FactionEventRewardOfferItem::whenCreated() {
    GUIView::whenCreated();
    _lockBtn->onClick.clear();
    _lockBtn->onClick += bind(this, [this] { Tooltip::show(LockTooltip, _lockBtn->object()); });
    if (_noPriceButton) {
        _noPriceButton->onClick.clear();
        _noPriceButton->onClick += bind(this, [this] { GUIUtils::CreateStoreUnAvailableTooltip(_noPriceButton); });
    }
    NotificationUtils::notifyMeAboutNoCount(_claimBtn->object(), {NotificationType::FactionEventReward});
    if (_dropChance) {
        _dropChance->object()->setActive(false);
    }
}

void FactionEventRewardOfferItem::whenDestroyed() {
    _purchaseListeners.Dispose();
    clearSplashes();
    clearChestSplashes();
    GUIView::whenDestroyed();
}

void FactionEventRewardOfferItem::setEnvironment(Action<> onBuyButton) {
    _onBuyButton = std::move(onBuyButton);
    _claimBtn->onClick.clear();
    _claimBtn->onClick += bind(this, [this] {
        _onBuyButton.callIfSet();
        _claimBtn->object()->setActive(false);
    });
    // Until the answer comes the pay button takes no second tap; the answer or the next state gives it back.
    _buyBtn->onClickedCheckSuccess = bind(this, [this] {
        _onBuyButton.callIfSet();
        listenToPurchase();
        setPayEnabled(false);
    });
}

void FactionEventRewardOfferItem::purchaseAnswered() {
    _purchaseListeners.Dispose();
    setPayEnabled(true);
}

void FactionEventRewardOfferItem::listenToPurchase() {
    _purchaseListeners.Dispose();
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    _purchaseListeners.add(bus->addEventListener(GlobalEventsName::PurchaseError,
                                                 bind(this, &FactionEventRewardOfferItem::purchaseError)));
    _purchaseListeners.add(bus->addEventListener(GlobalEventsName::PurchaseCompleteSuccessfull,
                                                 bind(this, &FactionEventRewardOfferItem::purchaseSuccess)));
}

// A bought offer stays closed: the event's next change shows it claimed.
void FactionEventRewardOfferItem::purchaseSuccess(const Payload&) {
    _purchaseListeners.Dispose();
}

void FactionEventRewardOfferItem::purchaseError(const Payload&) {
    purchaseAnswered();
}

void FactionEventRewardOfferItem::setData(const RewardItemWrapper& data, bool isClaimed, bool isLocked, bool isCurrent,
                                          bool ignorePrice) {
    offBtns();
    setPayEnabled(true);
    if (isLocked) {
        _lockBtn->object()->setActive(true);
    } else if (isClaimed) {
        _claimed->setActive(true);
    } else if (ignorePrice || !data.product) {
        if (data.price) {
            setPrice(data.price);
        } else if (data.reward && !RecompenseHelperInfo::getInfo(data.reward).isEmpty) {
            setClaimable();
        }
    } else {
        setProductPrice(*data.product);
    }
    setReward(data.reward);
    _grayscaler->setGrayscaleMode(isLocked && !isCurrent, true, true);
    updateChances(data.storeProduct);
    // The free reward wears the ribbons that its chest wears in the shop ("Popular!" on the brass chest): they are
    // the catalogue's words for that chest, and the rewards that cost something show none, so as not to crowd them.
    if (data.storeProduct && data.isFree && _splashesRoot) {
        setSplashes(*data.storeProduct);
    } else {
        clearChestSplashes();
    }
}

// The store's own ribbons of the chest, as its card in the shop wears them.
void FactionEventRewardOfferItem::setSplashes(const ProductWrapper& wrapper) {
    const Ptr<ClientOnly> client = wrapper.client();
    if (!client || !_splashesRoot) {
        return;
    }
    clearChestSplashes();
    for (const Ptr<SplashData>& data : client->splashes) {
        const Ref<OfferSplash> splash = guiLoader->loadWidget<OfferSplash>(_splashesRoot);
        splash->init(data, 1);
        _splashItms.push_back(splash);
    }
}

void FactionEventRewardOfferItem::setProduct(const ProductWrapper& product) {
    if (!_splashGo) {
        return;
    }
    clearSplashes();
    const Ptr<OfferData>& offer = product.offer;
    if (!offer) {
        return;
    }
    // The offer is the document's and stays as it is: a default ribbon is made anew for each state.
    List<Ptr<SplashData>> splashes = offer->client ? offer->client->splashes : List<Ptr<SplashData>>{};
    const int discount = offer->client ? offer->client->discount_rate : 0;
    // An offer with no discount gets no default ribbon: it would read "0% OFF!".
    if (splashes.empty() && discount > 0) {
        const auto splash = make<SplashData>();
        splash->color = SplashColorSet::Action;
        splash->anchor = {kDiscountAnchor, kDiscountAnchor};
        splash->image = kDiscountRibbon;
        splash->scale = 1;
        splash->size = {kDiscountSize[0], kDiscountSize[1]};
        splash->text = OfferSplash::discountText(discount);
        splashes.push_back(splash);
    }
    for (const Ptr<SplashData>& data : splashes) {
        const Ref<OfferSplash> splash = guiLoader->loadWidget<OfferSplash>(_splashGo);
        _splashOffer.push_back(splash);
        splash->init(data, kOfferRibbonScale);
    }
}

void FactionEventRewardOfferItem::clearChestSplashes() {
    for (const Ref<OfferSplash>& splash : std::exchange(_splashItms, {})) {
        if (splash) {
            splash->clear();
            SceneUtils::disableDestroy(splash);
        }
    }
}

void FactionEventRewardOfferItem::clearSplashes() {
    for (const Ref<OfferSplash>& splash : std::exchange(_splashOffer, {})) {
        if (splash) {
            splash->clear();
            SceneUtils::disableDestroy(splash);
        }
    }
}

// The rows of one item bear its name, so that a list shared by several items loses only this one's. They go before
// the chest is looked at: a stage without a chest must not keep the chances of the last stage's.
void FactionEventRewardOfferItem::updateChances(const ProductWrapper* wrapper) {
    if (!_chances || !_dropChance) {
        return;
    }
    const std::string rowName = object()->name();
    SceneUtils::destroyChildren(_chances, true, [&](SceneObject& child) { return child.name() == rowName; });
    const Ptr<Booster> booster = wrapper ? wrapper->booster : nullptr;
    const Ptr<ClientOnly> client = booster ? wrapper->client() : nullptr; // held: a default block lives with it
    if (!booster || !client || client->description.empty() || booster->one_of.empty()) {
        return;
    }
    std::map<GOHeroRarity, Ref<DropChance>> rows;
    for (const auto& [rarityName, chanceId] : client->description) {
        const std::optional<GOHeroRarity> rarity = enumFromName<GOHeroRarity>(rarityName, true);
        if (!rarity || !booster->one_of.contains(rarityName)) {
            continue;
        }
        const List<int>& amount = booster->one_of.at(rarityName)->amount;
        const int least = amount.count() > 0 ? amount[0] : 0;
        const int most = amount.count() > 1 ? amount[1] : least;
        const Ref<DropChance> row = GUIUtils::dupe(_dropChance);
        row->object()->setName(rowName);
        row->set(*rarity, format("{0}-{1}", least, most), chanceId, false);
        row->object()->setActive(true);
        rows[*rarity] = row;
    }
    for (const auto& [rarity, row] : rows) {
        row->object()->setAsLastSibling();
    }
}

// A stage without this reward shows an empty panel, not the last stage's reward.
void FactionEventRewardOfferItem::setReward(const Ptr<RecompenseHelper>& reward) {
    if (!reward) {
        _primaryItem->clear();
        if (_secondaryItem) {
            _secondaryItem->object()->setActive(false);
        }
        return;
    }
    const RewardPanel::ItemAction step = bind(this, &FactionEventRewardOfferItem::updateRewardItem);
    _primaryItem->setRewards(reward, step);
    if (_secondaryItem) {
        _secondaryItem->setRewards(reward, step);
        _secondaryItem->object()->setActive(_secondaryItem->itemsCount() > 0);
    }
}

// A single chest or card needs no count beside it.
void FactionEventRewardOfferItem::updateRewardItem(const Ref<RewardItem>& entry) const {
    GUIUtils::setParametersRewardItemsOffer(entry, {.bigPremPack = true, .dontChangeScaleAndSize = true});
    entry->textRect()->object()->setActive(!isSingleItem(*entry));
}

void FactionEventRewardOfferItem::setPrice(const Ptr<RecompenseHelper>& price) {
    _buyBtn->object()->setActive(true);
    _buyBtn->reInit();
    _buyBtn->setRequired(price);
}

void FactionEventRewardOfferItem::setProductPrice(const ProductWrapper& product) {
    const std::string priceText = product.product.formatedPrice;
    if (priceText.empty()) {
        setNoPrice();
        return;
    }
    _buyBtn->object()->setActive(true);
    _buyBtn->reInit();
    _buyBtn->setRequiredMoney(priceText);
}

void FactionEventRewardOfferItem::setNoPrice() {
    (_noPriceButton ? _noPriceButton : _lockBtn)->object()->setActive(true);
}

void FactionEventRewardOfferItem::setClaimable() {
    offBtns();
    _claimBtn->object()->setActive(true);
}

void FactionEventRewardOfferItem::offBtns() {
    _claimBtn->object()->setActive(false);
    _buyBtn->object()->setActive(false);
    _claimed->setActive(false);
    _lockBtn->object()->setActive(false);
    if (_noPriceButton) {
        _noPriceButton->object()->setActive(false);
    }
}

void FactionEventRewardOfferItem::setPayEnabled(bool enabled) {
    _buyBtn->button()->setInteractable(enabled);
}

} // namespace tw
