/*
 * Registers the classes behind the server connection with the container, which can then supply
 * them to constructors that ask for them, as that of `MultiServer` does.
 */
#include "game/server/ServerServices.h"

#include "game/server/ClientWithUI.h"
#include "game/server/MultiServer.h"
#include "game/server/TidewellServerTime.h"
#include "game/server/connection/Lobby.h"
#include "game/server/http/AsyncHttpClient.h"
#include "game/server/http/HttpTransport.h"
#include "game/server/http/JsonHttpClient.h"
#include "game/server/login/RpcOndrelServer.h"
#include "game/server/login/RpcOndrelServerContext.h"
#include "game/server/login/WebLogin.h"

namespace tw {

void ServerServices::registerServices(IIoC& ioc) {
    ioc.registerClass<HttpTransport>();
    ioc.registerClass<IAsyncHttpClient, AsyncHttpClient>();
    ioc.registerSmartFactory<IJsonHttpClient, JsonHttpClient>();

    ioc.registerClass<IRpcOndrelServer, RpcOndrelServer>();
    ioc.registerSmartFactory<IRpcOndrelServerContext, RpcOndrelServerContext>();
    // This and `Lobby` are registered under their own types because `MultiServer` takes them by
    // class, not through an interface.
    ioc.registerClass<WebLogin>();
    ioc.registerClass<Lobby>();

    ioc.registerClass<IServerTime, TidewellServerTime>();
    ioc.registerClass<IServer, MultiServer>();
    ioc.registerClass<IClientWithUI, ClientWithUI>();
}

} // namespace tw
