#pragma once

#include "game/data/store/GOSubscriptions.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class IGUIManager;
class SubscribePromoWindow;

/// Shows one subscription promo, and buys its option when the player agrees.
class SubscribePromoPresenter : public virtual Object {
public:
    SubscribePromoPresenter(Ptr<IGUIManager> guiManager, ProductWrapper product, GOSubscriptionOffer::Types type);

    /// Fetches the store's subscription options and shows the one that the promo names, if the store has it.
    static void showPromo(const std::string& subscriptionId, const std::string& optionId,
                          GOSubscriptionOffer::Types type);

private:
    void buy();

    ProductWrapper _product;
    Ref<SubscribePromoWindow> _window;
};

} // namespace tw
