#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/core/Payload.h"
#include "game/core/ioc/TheGame.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class IEventDispatcher;
class IPlayerState;

/// Narrows a category's fetched items to those the player may see, in the order the shop shows them: by category group,
/// catalogue order and id. The shop window makes a new one whenever its list is replaced, and disposes the old one.
class StoreScreenItemsViewModel : public IDisposable {
public:
    explicit StoreScreenItemsViewModel(List<ProductWrapper> items);

    void Dispose() override;

    /// The window should narrow its list again: a one-time item may have been bought meanwhile.
    Event<> onStateChanged;

    int count() const { return _visibleItems.count(); }
    const ProductWrapper& getItem(int index) const { return _visibleItems[index]; }
    void setCategory(const List<std::string>& categories, bool descending);
    bool canShow(const ProductWrapper& item) const;
    /// Negative when `one` comes first.
    static int compareById(const ProductWrapper& one, const ProductWrapper& two, const List<std::string>& categories,
                           bool descending);

private:
    void onGlobalFlagsChanged(const Payload&);

    List<ProductWrapper> _items;
    List<ProductWrapper> _visibleItems;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IEventDispatcher> _bus;
};

} // namespace tw
