#pragma once

#include "game/data/store/GOVIPStatus.h"

namespace tw {

/// Opens the explanation of one VIP status.
class VIPStatusInfoPresenter : public virtual Object {
public:
    VIPStatusInfoPresenter(GOVIPStatusType type, const std::string& titleKey);
};

} // namespace tw
