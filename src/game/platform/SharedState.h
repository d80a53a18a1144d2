#pragma once

#include "game/core/ioc/TheGame.h"

namespace tw {

/// The state behind a class of static functions. It lives in the container, so it ends with the game that it belongs
/// to.
template <class State>
State& sharedState() {
    IIoC& ioc = TheGame::ioc();
    if (!ioc.isBound<State>()) {
        ioc.registerClass<State>();
    }
    return *ioc.getClass<State>();
}

} // namespace tw
