#pragma once

#include "base/Delegate.h"
#include "base/Weak.h"
#include "game/core/Payload.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class IEventDispatcher;
class IGUIManager;
class ILog;
class PurchaseProgress;
class ShopCategoriesWindow;
class ShopIItem;
class ShopWindow;
class StoreScreenModel;

/// One opening of the shop: it loads the window, fetches the category's items, buys what the window asks for, and
/// opens the shop again when the player's ship changes. `StoreHelper` makes a new one each time; it lives as long as
/// its window.
class ShopPresenter : public virtual Object {
public:
    using WindowCallback = Action<const Ref<ShopWindow>&>;

    ShopPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager);

    void showStore(ProductCategory category, WindowCallback initWindow);
    void showAnyCategoryStore();
    /// `onDone` runs only after a successful purchase.
    void buyElement(const ProductWrapper& item, const Ref<ShopIItem>& card, Action<> onDone);

private:
    void onPurchase(const ProductWrapper& item, const Ref<ShopIItem>& card);
    void reopenWindow(const Payload&);
    void tryToReopenWindow(ProductCategory category, WindowCallback initWindow);
    void unsubscribeShopWindow();
    void unsubscribeCategoryWindow();
    void listenToShipChanges(bool listen);

    Ptr<ILog> _log;
    Ptr<IGUIManager> _guiManager;
    Ptr<IEventDispatcher> _bus;
    Ptr<PurchaseProgress> _purchaseProgress;
    Ref<ShopCategoriesWindow> _categoryWindow;
    Ref<ShopWindow> _shopWindow;
    ProductCategory _category = ProductCategory::heroes;
};

} // namespace tw
