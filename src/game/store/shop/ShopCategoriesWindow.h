#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

enum class GlobalFlags;
class IQuestLibrary;
class IQuestsModel;
class ShopCategory;
class ShopIItem;
class StoreScreenModel;

/// The shop's front page: the special cards of the moment (holiday goods or the player's offers), then one tile per
/// category, and the cash-back tile. Its content is built anew each time it becomes active. Special cards are bought
/// from here: a pay press leaves as `onBuyClick`.
class ShopCategoriesWindow : public BulkyWindow {
    TW_CLASS(ShopCategoriesWindow, BulkyWindow);

    static constexpr char LocalePath[] = "dialog/shop_categories/category";
    static constexpr char WindowStatId[] = "ShopCategoriesWindow";

    /// (item, card, what to do after a successful purchase)
    Event<const ProductWrapper&, const Ref<ShopIItem>&, Action<>> onBuyClick;

    using GUIDialog::show;
    void show() override;
    /// Hides an offer's card once its purchase is over, either way.
    void updateItemAfterPurchase(const Ref<ShopIItem>& card, const ProductWrapper& item);
    void initCashBackCategory();

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;
    void whenDestroyed() override;

private:
    void addShopItem(const Ptr<StoreEntry>& row, const Ptr<StoreScreenModel>& model);
    void addCategory(ProductCategory category);
    void updateOfferProductInfo(const Ptr<StoreScreenModel>& model, const Ref<ShopIItem>& card,
                                const Ptr<StoreEntry>& row);
    /// Puts the fetched product and its prices into the entry and the card, while the card still exists.
    static void updateOfferProduct(const Ref<ShopIItem>& card, const ProductWrapper& product,
                                   const Ptr<StoreEntry>& row);
    void buyItem(const Ref<ShopIItem>& card);
    void claimCashBack();
    int unlockingLevel(GlobalFlags flag) const;

    Ref<ShopCategory> _categoryTemplate;
    Ref<ShopIItem> _specialItem;
    Ref<ShopIItem> _offerItem;
    Ref<SceneObject> _currency;

    Ref<ShopCategory> _cashBackItem;
    float _openTime = 0;
    List<Ref<SceneObject>> _existCategory;
    LazyInjection<IQuestsModel> _questsModel;
    LazyInjection<IQuestLibrary> _questLibrary;
};

} // namespace tw
