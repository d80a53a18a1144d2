#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Every module of services in the game, for `TheGame::setModules`.
List<Ptr<IServiceInitializer>> allModules();

} // namespace tw
