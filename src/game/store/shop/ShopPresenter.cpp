/*
 * Carries one shop opening from the request for items to the closing of the window. A fetch that
 * succeeds loads the window, hands it the model and the items, and subscribes to its buy event;
 * each purchase then runs on a model of its own. While a category is open, a tech tree change on
 * the event bus closes the window and starts the same path again. Models are disposed at each way
 * out, and the bus subscription is dropped along with them or when the window closes.
 */
#include "game/store/shop/ShopPresenter.h"

#include "engine/scene/Transform.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/store/StoreHelper.h"
#include "game/store/shop/PurchaseProgress.h"
#include "game/store/shop/ShopCategoriesWindow.h"
#include "game/store/shop/ShopWindow.h"
#include "game/store/shop/StoreScreenModel.h"
#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

ShopPresenter::ShopPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager)
    : _log(std::move(log)),
      _guiManager(std::move(guiManager)),
      _bus(service<IEventDispatcher>()), // looked up once, when the presenter is made for its one opening
      _purchaseProgress(IoCHelper::instantiate<PurchaseProgress>()) {}

// Listening starts before the fetch, so both ways of ending without a window, the error callback
// and the exception, must stop it again as well as dispose the model.
void ShopPresenter::showStore(ProductCategory category, WindowCallback initWindow) {
    listenToShipChanges(true);
    _category = category;
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    const auto onDone = [this, model, category, initWindow](const StoreScreenModel::Products& items) {
        _shopWindow = _guiManager->loadWindow<ShopWindow>();
        // The window goes on using the model for availability and claims, so subscriptions end at
        // onClosing but the model is disposed only at onClosed.
        _shopWindow->onClosing += bind(this, &ShopPresenter::unsubscribeShopWindow);
        _shopWindow->onClosed += bind(model, [model] { model->Dispose(); });
        _shopWindow->onBuyClick += bind(this, &ShopPresenter::buyElement);
        // Both fields must be set before show(), which subscribes to the model and builds its
        // cards from the items.
        _shopWindow->model = model;
        _shopWindow->items = items;
        _shopWindow->show(category);
        initWindow.callIfSet(_shopWindow);
    };
    const auto onError = [this, model] {
        StoreHelper::showStoreUnavailable();
        model->Dispose();
        listenToShipChanges(false);
    };
    try {
        model->getStoreItems(category, bind(this, onDone), bind(this, onError), true);
    } catch (...) {
        // A category without a list of its own opens nothing.
        model->Dispose();
        listenToShipChanges(false);
        throw;
    }
}

void ShopPresenter::showAnyCategoryStore() {
    _categoryWindow = _guiManager->loadWindow<ShopCategoriesWindow>();
    _categoryWindow->onClosing += bind(this, &ShopPresenter::unsubscribeCategoryWindow);
    _categoryWindow->onBuyClick += bind(this, &ShopPresenter::buyElement);
    _categoryWindow->show();
}

void ShopPresenter::buyElement(const ProductWrapper& item, const Ref<ShopIItem>& card, Action<> onDone) {
    // The model answers once and is disposed then, so that none of its subscriptions outlives the purchase.
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    // The answer may arrive after the card is gone. Then only the flying reward is skipped, and
    // onDone still runs.
    const auto onRecompense = [model, card, onDone](const Ptr<RecompenseHelper>& reward) {
        model->Dispose();
        if (!reward) {
            return; // refused: nothing was bought, and nothing follows
        }
        if (card && card->buyButton) {
            RewardBlender::load()->showUI(card->buyButton->transform()->position(), reward);
        }
        onDone.callIfSet();
    };
    // Progress is shown only for items with a store product id. For the others the pointer is
    // null, and the callbacks below skip it.
    const Ptr<PurchaseProgress> progress = item.productId().empty() ? nullptr : _purchaseProgress;
    if (progress) {
        progress->start(card);
    }
    const auto onSold = [this, model, item, card, progress] {
        model->Dispose();
        if (progress) {
            // A sale does not stop the progress but moves it on to waiting for the goods; only a
            // refusal stops it at once.
            progress->awaitGoods();
        }
        onPurchase(item, card);
    };
    const auto onRefused = [this, model, item, card, progress] {
        model->Dispose();
        if (progress) {
            progress->stop();
        }
        onPurchase(item, card);
    };
    model->purchase(item, bind(this, onRecompense), bind(this, onSold), bind(this, onRefused));
}

// Only the front page has a card to refresh here. For an opening made by showStore() the category
// window is empty and nothing happens.
void ShopPresenter::onPurchase(const ProductWrapper& item, const Ref<ShopIItem>& card) {
    if (_categoryWindow) {
        _categoryWindow->updateItemAfterPurchase(card, item);
    }
}

void ShopPresenter::reopenWindow(const Payload&) {
    // The caller's window callback is not kept, so a reopened window gets the category alone.
    tryToReopenWindow(_category, nullptr);
}

void ShopPresenter::tryToReopenWindow(ProductCategory category, WindowCallback initWindow) {
    const Ref<ShopWindow> current = _guiManager->currentWindow().as<ShopWindow>();
    if (!current) {
        return;
    }
    // The old window must close first: its closing handler stops the ship listener, which
    // showStore() then starts again. In the other order the new opening would lose its listener.
    current->close(true, false);
    showStore(category, std::move(initWindow));
}

void ShopPresenter::unsubscribeShopWindow() {
    if (_shopWindow) {
        _shopWindow->onBuyClick -= bind(this, &ShopPresenter::buyElement);
    }
    listenToShipChanges(false);
}

void ShopPresenter::unsubscribeCategoryWindow() {
    if (_categoryWindow) {
        _categoryWindow->onBuyClick -= bind(this, &ShopPresenter::buyElement);
    }
}

void ShopPresenter::listenToShipChanges(bool listen) {
    const EventHandler handler = bind(this, &ShopPresenter::reopenWindow);
    // Removing before adding keeps the handler registered once at most, however often this is
    // called with true. It works because binding the same object and method again names the same
    // handler.
    _bus->removeEventListener(GlobalEventsName::TechTreeChanges, handler);
    if (listen) {
        _bus->addEventListener(GlobalEventsName::TechTreeChanges, handler);
    }
}

} // namespace tw
