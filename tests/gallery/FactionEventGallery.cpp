#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/windows/EventPresenters.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/purchases/IStoreBinding.h"

namespace tw {
namespace {

/// What start-up asks the device's store for, so that the stage's real-money offer has its price.
void fetchProducts() {
    StringMap<bool> products;
    const Ptr<StoreConfig> config = service<IStoreConfigReader>()->getConfig();
    for (const auto& [id, item] : config->items) {
        products.set(id, item->type == StoreItemType::subscription);
    }
    service<IStoreBinding>()->fetchProducts(products, [](bool, const std::string&) {});
}

} // namespace

GALLERY(FactionEventWindow) {
    fetchProducts();
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    runSeconds(2);
}

GALLERY_VARIANT(FactionEventWindow, SecondStage) {
    fetchProducts();
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    tap(tabOf("FactionEventWindow", "dialog/faction_event/stage_2/title"));
    runSeconds(2);
}

} // namespace tw
