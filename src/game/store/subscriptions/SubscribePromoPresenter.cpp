/*
 * Leads from a promo's ids to a shown window, and from the player's tap to a purchase. `showPromo`
 * finds the option among the store's items and creates a presenter, whose constructor fills and
 * shows the window at once. `buy` then closes that window and starts the purchase through a store
 * model of its own.
 */
#include "game/store/subscriptions/SubscribePromoPresenter.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/core/IGUIManager.h"
#include "game/store/shop/StoreScreenModel.h"
#include "game/store/subscriptions/SubscribePromoWindow.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {

SubscribePromoPresenter::SubscribePromoPresenter(Ptr<IGUIManager> guiManager, ProductWrapper product,
                                                 GOSubscriptionOffer::Types type)
    : _product(std::move(product)) {
    _window = guiManager->loadWindow<SubscribePromoWindow>();
    SubscribePromoWrapper info{.subscriptionId = _product.subscription->id,
                               .optionId = _product.subscription->optionId,
                               .price = _product.product.formatedPrice,
                               .type = type};
    // The reward stays null when the option is unknown or has no rewards; the window is shown all
    // the same.
    if (const Ptr<SubscriptionOption> option = _product.subscription->option(); option && option->rewards) {
        info.reward = option->rewards->temporary;
    }
    _window->init(info);
    _window->onClickBuy += bind(this, &SubscribePromoPresenter::buy);
    _window->show();
}

void SubscribePromoPresenter::showPromo(const std::string& subscriptionId, const std::string& optionId,
                                        GOSubscriptionOffer::Types type) {
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    model->getStoreItems(ProductCategory::prem_subscription, [=](const StoreScreenModel::Products& items) {
        const int index = items.findIndex([&](const ProductWrapper& item) {
            // The null checks stand before the reads, so items without client data or a
            // subscription are passed over. Both ids must match, as one subscription may have
            // several options.
            return item.client() && item.client()->category == enumName(ProductCategory::prem_subscription) &&
                   item.subscription && item.subscription->id == subscriptionId &&
                   item.subscription->optionId == optionId;
        });
        if (index >= 0) {
            IoCHelper::instantiate<SubscribePromoPresenter>(items[index], type);
        }
    });
    model->Dispose();
}

void SubscribePromoPresenter::buy() {
    if (_window) {
        _window->close(true, true);
    }
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    // The callback holds the model, keeping it alive through the purchase, and disposes it when
    // called.
    const auto ended = [model] { model->Dispose(); };
    model->purchase(_product, {}, bind(model, ended), {});
}

} // namespace tw
