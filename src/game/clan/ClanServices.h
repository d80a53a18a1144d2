#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The models and catalogues of clans, their wars and leagues, and the ladders.
class ClanServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// Lists the components of the clan windows and widgets.
void installClanComponents();

} // namespace tw
