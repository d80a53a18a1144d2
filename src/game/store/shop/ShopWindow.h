#pragma once

#include "game/core/Payload.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/IPrioritizedSorting.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/quest/tutorial/IShopItemSwaps.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class CardBonuses;
class Currency;
class IEventDispatcher;
class IGUITimer;
class IQuestsModel;
class ITechTreeModel;
class LinearLayoutGroup;
class MessageBoxWindow;
class CarouselScroller;
class ShopIItem;
class StoreScreenItemsViewModel;
class StoreScreenModel;
class Text;
template <class T>
class Carousel;

/// One category of the shop: its cards in a carousel. It buys nothing itself: a pay press leaves as `onBuyClick`,
/// which the presenter handles; a claim goes to the model or the quest list.
class ShopWindow : public GUIDialog,
                   public ICarouselFactory<Ptr<StoreEntry>>,
                   public IPrioritizedSorting,
                   public IShopItemSwaps {
    TW_CLASS(ShopWindow, GUIDialog);

    using Entry = Ptr<StoreEntry>;

    Ptr<StoreScreenModel> model;
    ProductCategory category = ProductCategory::heroes;
    List<ProductWrapper> items;
    /// Set once any card is restricted or has no price; never cleared.
    bool isLocked = false;

    /// (item, card, what to do after a successful purchase)
    Event<const ProductWrapper&, const Ref<ShopIItem>&, Action<>> onBuyClick;

    using GUIDialog::close;
    using GUIDialog::show;
    void show(ProductCategory shownCategory);
    /// Sends "shop_closed".
    void close() override;
    bool isReady() const override;
    SortingPriority sorting() const override { return SortingPriority::High; }
    /// Items to buy in place of others, which the tutorial fills for as long as this window lives.
    StringMap<std::string>& swapItems() override { return _swapItems; }
    /// The item that a card of this id buys: itself, unless the tutorial put another in its place.
    std::string swapItemId(const std::string& itemId) const;

    void initViewModel(ProductCategory shownCategory);
    void showTitleAndItems(ProductCategory shownCategory);
    void showItems(ProductCategory shownCategory);
    void updateContent();
    /// The clan store's countdown; 0 or less hides it.
    void setClanTimer(std::int64_t seconds);

    Ref<ICarouselItem<Entry>> Create(const Ref<RectTransform>& parent) override;
    const List<Ref<ShopIItem>>& cards() const { return _shopItems; }

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void updateShopItemAvailable();
    void onClaimButtonClick(const Ref<ShopIItem>& card);
    void onClickedCheckSuccess(const Ref<ShopIItem>& card);
    void onBuyButtonClick(const Ref<ShopIItem>& card);
    void onRestoreButtonClick(const Ref<ShopIItem>& card);
    void buyClick(const std::string& itemId, const Ref<ShopIItem>& card, Action<> onDone);
    void buyShipDone();
    void onlyElementInteractiveEvent(const Payload& value);
    void storeUpdate(const Payload&);
    Ref<ShopIItem> cardTemplate() const;
    bool sortDescending() const;
    float timeOnScreen() const;

    Ref<Text> title;
    Ref<LinearLayoutGroup> container;
    Ref<CarouselScroller> _scrollRect;
    Ref<Currency> _currency;
    Ref<Text> _timerText;
    Ref<ShopIItem> _chestItem;
    Ref<ShopIItem> _currencyItem;
    Ref<ShopIItem> _shipItem;
    Ref<ShopIItem> _clanItem;
    Ref<ShopIItem> _subscriptionItem;
    Ref<CardBonuses> _cardBonus;

    StringMap<std::string> _swapItems;
    float _openTime = 0;
    bool _isLoadingItems = true;
    float layoutSpacing = 0;
    Ptr<StoreScreenItemsViewModel> _itemsViewModel;
    List<Entry> _storeList;
    List<Ref<ShopIItem>> _shopItems;
    ProductCategory _category = ProductCategory::heroes;
    Ptr<Carousel<Entry>> _carousel;
    Ref<MessageBoxWindow> _messageBoxWindow;
    LazyInjection<IEventDispatcher> _bus;
    LazyInjection<IQuestsModel> _questsModel;
    LazyInjection<IGUITimer> _guiTimer;
    LazyInjection<ITechTreeModel> _techTree;
};

} // namespace tw
