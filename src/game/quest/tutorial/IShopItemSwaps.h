#pragma once

#include "base/OrderedMap.h"

namespace tw {

/// What the shop window lets the tutorial change: items shown in place of others, by id. The window builds each item
/// through these swaps, and keeps them for as long as it lives.
class IShopItemSwaps : public virtual Object {
public:
    virtual StringMap<std::string>& swapItems() = 0;
};

} // namespace tw
