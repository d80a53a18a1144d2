/*
 * Keeps the full list of goods apart from the list on display, so each change of category narrows
 * afresh from everything. setCategory filters with canShow and sorts with compareById; until it
 * runs, the display list is the whole input in its given order. A change of the global flags
 * refilters nothing here: it only raises onStateChanged, and the list stays as it was until
 * setCategory is called again.
 */
#include "game/store/shop/StoreScreenItemsViewModel.h"

#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/ships/GOTechTree.h"

#include <algorithm>

namespace tw {
namespace {

constexpr char kOneTimeFlagPrefix[] = "pack_one_of_";

std::string displayId(const ProductWrapper& item) {
    // Held by name: a clan good's block is made for the call, and a reference into it would outlive it.
    const Ptr<ClientOnly> client = item.client();
    // A good that imitates another sorts under the imitated id, so it lands where that one would
    // stand.
    return client->imitate.empty() ? item.id : client->imitate;
}

} // namespace

StoreScreenItemsViewModel::StoreScreenItemsViewModel(List<ProductWrapper> items)
    : _items(std::move(items)), _visibleItems(_items) {
    _bus->addEventListener(GlobalEventsName::GlobalFlagsChanged,
                           bind(this, &StoreScreenItemsViewModel::onGlobalFlagsChanged));
}

void StoreScreenItemsViewModel::Dispose() {
    _bus->removeEventListener(GlobalEventsName::GlobalFlagsChanged,
                              bind(this, &StoreScreenItemsViewModel::onGlobalFlagsChanged));
}

void StoreScreenItemsViewModel::setCategory(const List<std::string>& categories, bool descending) {
    List<ProductWrapper> visible;
    for (const ProductWrapper& item : _items) {
        if (categories.contains(item.client()->category) && canShow(item)) {
            visible.push_back(item);
        }
    }
    // Stable, so goods that compare equal, such as two that imitate the same id, keep their
    // fetched order.
    std::stable_sort(visible.begin(), visible.end(), [&](const ProductWrapper& one, const ProductWrapper& two) {
        return compareById(one, two, categories, descending) < 0;
    });
    _visibleItems = std::move(visible);
}

bool StoreScreenItemsViewModel::canShow(const ProductWrapper& item) const {
    const Ptr<GOPlayer> player = _playerState->state();
    if (item.client()->category == enumName(ProductCategory::ship) && player->tech_tree &&
        item.id == player->tech_tree->ident) {
        return false; // the ship the player already sails
    }
    if (item.oneTime()) {
        // A one-time good with the id "x" disappears once the player has the flag "pack_one_of_x".
        return !GOPlayerExtension::getGlobalFlag(player, kOneTimeFlagPrefix + item.id);
    }
    return true;
}

int StoreScreenItemsViewModel::compareById(const ProductWrapper& one, const ProductWrapper& two,
                                           const List<std::string>& categories, bool descending) {
    // The caller's list sets the group order: with {gold, ship}, all gold goods precede all ships.
    const int groupOne = categories.indexOf(one.client()->category);
    const int groupTwo = categories.indexOf(two.client()->category);
    if (groupOne != groupTwo) {
        return groupOne < groupTwo ? -1 : 1;
    }
    if (one.order() != two.order()) {
        return one.order() < two.order() ? -1 : 1;
    }
    const int byId = text::collate(displayId(one), displayId(two));
    // The direction turns only the comparison by id; groups and catalogue order run upwards either
    // way.
    return descending ? -byId : byId;
}

void StoreScreenItemsViewModel::onGlobalFlagsChanged(const Payload&) {
    // Flags change for many reasons; without a one-time good on display the change can't remove
    // anything shown.
    if (_visibleItems.any([](const ProductWrapper& item) { return item.oneTime(); })) {
        onStateChanged();
    }
}

} // namespace tw
