#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the clan shop.
class ClanShopPresenter : public virtual Object {
public:
    ClanShopPresenter();
};

} // namespace tw
