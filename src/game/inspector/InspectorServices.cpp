/*
 * Registers a smart factory through which `IRemoteState` is provided by `RemoteStateTidewell`.
 */
#include "game/inspector/InspectorServices.h"

#include "game/inspector/RemoteStateTidewell.h"

namespace tw {

void InspectorServices::registerServices(IIoC& ioc) {
    ioc.registerSmartFactory<IRemoteState, RemoteStateTidewell>();
}

} // namespace tw
