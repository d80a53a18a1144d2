#pragma once

#include "game/store/catalogue/ClientOnly.h"

namespace tw {

/// The ways into the shop.
namespace StoreHelper {

void showStore(ProductCategory category);
/// Its front page.
void showAnyCategoryStore();

} // namespace StoreHelper

} // namespace tw
