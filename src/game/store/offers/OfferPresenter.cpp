/*
 * Carries one offer from its opening to the closing of its window. showView loads a window at
 * once, then waits for the store model to bring the products; the callback fills the window
 * through showOneItemView or showPackView, which hand it the prices and the actions behind its pay
 * buttons. A purchase goes back through the same store model, so the model is disposed only when
 * the window closes. Closing also leads to shutdown, which tells the owner that it may let go of
 * the presenter.
 */
#include "game/store/offers/OfferPresenter.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/utils/MathHelper.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/offers/OfferPackWindow.h"
#include "game/store/offers/OfferPowerUpWindow.h"
#include "game/store/offers/OfferWindow.h"
#include "game/store/shop/StoreScreenModel.h"

namespace tw {

TW_ENUM_VALUES(OfferPresenter::Types, Auto, Simple, Pack, Chest, PowerUp);

OfferPresenter::OfferPresenter(Ptr<IOfferModel> offerModel, Ptr<ILog> log, Ptr<IGUIManager> guiManager,
                               Ptr<IStoreConfigReader> storeConfig, Ptr<OfferData> offer, Ptr<PlayerHero> referenceHero)
    : _offerModel(std::move(offerModel)),
      _log(std::move(log)),
      _guiManager(std::move(guiManager)),
      _storeConfig(std::move(storeConfig)),
      _offer(std::move(offer)),
      _referenceHero(std::move(referenceHero)),
      _openTime(Time::unscaledTime()) {}

// The window is held from loadWindow on, while the products are still being fetched, so holding
// one does not yet mean that it is shown.
bool OfferPresenter::isOpen() const {
    return _window && _window->isShowed();
}

// The type picks the window, but the callback picks the filling by is_pack(). A caller that names
// a type must pass Pack for a pack offer, since showPackView casts the window to OfferPackWindow;
// Auto makes the two agree.
void OfferPresenter::showView(Types type, bool isAutoOpen, const std::string& sourceType) {
    _sourceType = sourceType;
    if (type == Types::Auto) {
        type = _offer->is_pack() ? Types::Pack : Types::Simple;
    }
    _storeModel = IoCHelper::instantiate<StoreScreenModel>();
    if (!loadWindow(type)) {
        return;
    }
    const Ptr<StoreScreenModel> model = _storeModel;
    _window->onClosed += bind(this, [model] { model->Dispose(); });
    _window->onClosed += bind(this, &OfferPresenter::shutdown);
    // Taken after Auto is resolved: a one-item offer opened as Auto counts as Simple and is saved
    // as seen, while one opened as Chest or PowerUp is not.
    const bool saveSeen = type == Types::Simple;
    model->getOffer(_offer, bind(this, [this, isAutoOpen, saveSeen](const List<ProductWrapper>& products) {
                        // The products arrive later, when the window may already be gone and there
                        // is nothing left to fill.
                        if (!_window) {
                            return;
                        }
                        if (_guiManager->currentWindow() != _window) {
                            _log->LogError(LogTag, "failed to show offer window in time, another window opened");
                            close();
                            return;
                        }
                        if (_offer->is_pack()) {
                            showPackView(products, isAutoOpen);
                        } else {
                            showOneItemView(products, isAutoOpen, saveSeen);
                        }
                    }));
}

bool OfferPresenter::loadWindow(Types type) {
    switch (type) {
    case Types::Simple:
        _window = _guiManager->loadWindow<OfferWindow>();
        return true;
    case Types::Pack:
        _window = _guiManager->loadWindow<OfferPackWindow>();
        return true;
    case Types::Chest:
        _window = _guiManager->loadWindow<OfferChestWindow>();
        return true;
    case Types::PowerUp:
        _window = _guiManager->loadWindow<OfferPowerUpWindow>();
        return true;
    // Auto has no window of its own and would land here, so showView resolves it first.
    default:
        _log->LogError(LogTag, "unknown window type: " + enumName(type));
        return false;
    }
}

// Only the products that the store's catalogue lists are ever asked of the device's store. An offer whose product it
// does not list disagrees with the catalogue and could never be sold: its window would stand before the player for
// nothing. A listed product that the device's store has not priced, as while it cannot be reached, still shows, and the
// window says that the offer is unavailable now.
bool OfferPresenter::sellable(const StoreConfig& catalogue, const ProductWrapper& item) {
    return catalogue.items.contains(item.productId());
}

void OfferPresenter::showOneItemView(const List<ProductWrapper>& products, bool isAutoOpen, bool saveSeen) {
    const Ptr<StoreConfig> catalogue = _storeConfig->getConfig();
    // Both conditions must hold, so a matching product that the catalogue lacks ends in the same
    // error as no match at all.
    const int index = products.findIndex([&](const ProductWrapper& item) {
        return item.productId() == _offer->product_id && sellable(*catalogue, item);
    });
    if (index < 0) {
        _log->LogError(LogTag, "failed to obtain offer product!!!");
        close();
        return;
    }
    // Copied, because the actions below run on later clicks, when the list passed in by reference
    // may no longer exist.
    const ProductWrapper item = products[index];
    // Starts the clock anew, so that the wait for the products, counted since the constructor,
    // stays out of the time sent with the statistics.
    _openTime = Time::unscaledTime();
    _window->onClosed += bind(this, [this, id = item.id] { stat("offer_closed", id, true); });
    const auto data = make<OfferItemData>();
    data->formatedPrice = item.product.formatedPrice;
    data->beforeDiscountFormatedPrice = MathHelper::getBeforeDiscountFormatedPrice(
        item.product.formatedPrice, item.product.price, _offer->client->discount_rate);
    data->statAction = bind(this, [this, id = item.id] {
        stat("buy_click", id, true);
        StoreHelper::offerClientStat(WindowStatId, _offer->ident, _sourceType);
    });
    data->purchaseAction = bind(this, [this, item] {
        const auto completed = [this] {
            // Set before close(), because closing raises onShutdown and the owner may ask
            // hasPurchased() there.
            _hasPurchased = true;
            // Chest and power-up windows close here; the plain window answers false and stays,
            // locked. If the window has gone before the purchase completes, only the flag is set.
            if (_window && _window->closeOnPurchase()) {
                close();
            } else if (_window) {
                // The window stays open while the goods arrive; a second sale of the same offer would be refused.
                _window->lockAsBought();
            }
        };
        _storeModel->purchase(item, {}, bind(this, completed), bind(this, &OfferPresenter::close));
        stat("yes_click", item.id, true);
    });
    _window->show(false, _offer, data, _referenceHero);
    // Sent after show(), which settles whether the window is locked: stat() reads isLocked, so an
    // offer without a price is reported as unavailable.
    sendOpened(isAutoOpen, item.id);
    if (saveSeen) {
        _offerModel->setUserSeenOffer(OfferSaveData::fromOfferData(_offer));
    }
}

// Builds one entry for each sellable option of this pack. With options a and b in the offer and
// products for a, b and c, c is skipped; if the catalogue lacks b as well, the window gets only a.
// The showing fails only when no entry is left.
void OfferPresenter::showPackView(const List<ProductWrapper>& products, bool isAutoOpen) {
    const Ptr<StoreConfig> catalogue = _storeConfig->getConfig();
    StringMap<Ptr<OfferItemData>> data;
    for (const ProductWrapper& item : products) {
        if (item.id != _offer->id || !_offer->options->contains(item.option) || !sellable(*catalogue, item)) {
            continue;
        }
        // An option without client state has no discount of its own, so its rate counts as 0.
        const Ptr<OptionStateClient>* client = _offer->client->options.find(item.option);
        const auto itemData = make<OfferItemData>();
        itemData->formatedPrice = item.product.formatedPrice;
        itemData->beforeDiscountFormatedPrice = MathHelper::getBeforeDiscountFormatedPrice(
            item.product.formatedPrice, item.product.price, client ? (*client)->discount_rate : 0);
        itemData->statAction = bind(this, [this, item] {
            stat("buy_click", item.id, true, item.option);
            StoreHelper::offerClientStat(WindowStatId, _offer->ident, _sourceType);
        });
        itemData->purchaseAction = bind(this, [this, item] {
            // Buying one option does not close the pack: its window is told which option was
            // bought, if it is still there.
            const auto completed = [this, option = item.option] {
                if (const Ref<OfferPackWindow> pack = _window.as<OfferPackWindow>()) {
                    pack->onPurchaseComplete(option);
                }
            };
            _storeModel->purchase(item, {}, bind(this, completed), bind(this, &OfferPresenter::close));
            stat("yes_click", item.id, true, item.option);
        });
        data.set(item.option, itemData);
    }
    if (data.empty()) {
        _log->LogError(LogTag, "failed to obtain offer_pack products!!!");
        close();
        return;
    }
    _window.as<OfferPackWindow>()->showPack(false, _offer, data);
    sendOpened(isAutoOpen, _offer->id);
    _offerModel->setUserSeenOffer(OfferSaveData::fromOfferData(_offer));
}

void OfferPresenter::sendOpened(bool isAutoOpen, const std::string& offerId) {
    stat(isAutoOpen ? "offer_auto_open" : "offer_open", offerId, false);
}

void OfferPresenter::stat(const std::string& step, const std::string& itemId, bool withTime,
                          const std::string& option) {
    // Read at the moment of the call, so steps sent after lockAsBought() report the offer as
    // unavailable.
    const bool available = _window && !_window->isLocked;
    StoreHelper::offerStat(step, WindowStatId, itemId, _offer->type, available,
                           withTime ? std::optional<float>(timeOnScreen()) : std::nullopt, option);
}

// Time on screen is counted on the unscaled clock: game time slows and stops with the time scale, which says nothing
// of how long the offer was looked at.
float OfferPresenter::timeOnScreen() const {
    return Time::unscaledTime() - _openTime;
}

// With a window, shutdown follows from its onClosed. Without one nothing would raise that event,
// so shutdown is called directly.
void OfferPresenter::close() {
    if (_window) {
        _window->close(true, true);
    } else {
        shutdown();
    }
}

// Clearing the handlers makes a second call do nothing, so the owner is told once.
void OfferPresenter::shutdown() {
    if (onShutdown) {
        onShutdown(this);
        onShutdown.clear();
    }
}

} // namespace tw
