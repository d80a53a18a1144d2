/*
 * Finds the back end in steps over HTTP: the routers are asked in turn for a route, and the back
 * end named there is asked for its addresses. All questions share one client, and isAnswered,
 * answer and configuration read its latest result, so an answer must be used before the next
 * question is put. askRoute also stores the router that answered, which findAccountOfSignIn uses
 * when it goes through route, addresses and login by itself.
 */
#include "game/startup/BackEndFinder.h"

#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/LocalFaults.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/server/BackEndOptions.h"
#include "game/server/http/IJsonHttpClient.h"
#include "game/server/login/IRpcOndrelServer.h"
#include "game/server/login/SocialApplication.h"
#include "game/startup/GameController.h"

namespace tw {

BackEndFinder::BackEndFinder(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IUserIdentification> device,
                             Ptr<IAuthenticationProvider> signIn, const Ptr<ISmartFactory<IJsonHttpClient>>& clients)
    : _log(std::move(log)),
      _settings(std::move(settings)),
      _device(std::move(device)),
      _signIn(std::move(signIn)),
      _client(clients->create()) {}

std::string BackEndFinder::getServerType(std::string_view lobbyUrl) {
    constexpr int kDomainLabels = 2;
    const std::string host = text::splitAny(text::split(lobbyUrl, "://").back(), ":/?").front();
    List<std::string> labels = text::split(host, '.');
    // The lower bound of 0 keeps a host of one label from asking for a negative size; such a host
    // gives an empty name, as does one of two labels.
    labels.resize(std::max(labels.count() - kDomainLabels, 0));
    return text::join(labels, ".");
}

// Unlike askRoute, this leaves the stored router address alone. The {0} in the two log lines is
// filled with the router's address.
Routine BackEndFinder::askConsent(std::string currency) {
    return askRouters(_settings->serverConfigurations()->gdprPath, {{"curr", currency}}, "Gdpr route selected: {0}",
                      "Gdpr route: {0} is unreachable, skipping");
}

Routine BackEndFinder::askRoute() {
    const Ptr<TidewellServerSettings> servers = _settings->serverConfigurations();
    Fields fields = routingFields();
    // This build is never installed by a store.
    fields.Add("from_store", "0");
    co_await askRouters(servers->routePath, fields, "Route url selected: {0}",
                        "Route url: {0} is unreachable, skipping");
    // When the last request brought no answer, the stored address keeps its earlier value.
    if (isAnswered()) {
        servers->routerUrl = _router;
    }
}

// The parameters are taken by value because the routine suspends at each request, and references
// to the caller's temporaries would not outlast that.
Routine BackEndFinder::askRouters(std::string path, Fields fields, std::string selectedLine, std::string skippedLine) {
    const Ptr<TidewellServerSettings> servers = _settings->serverConfigurations();
    // The order is the order of preference: the first router that answers ends the search, and the
    // later ones are not asked.
    const List<std::string> routers{servers->routerUrl_0, servers->routerUrl_1, servers->routerUrl_2};
    bool isAnyMalformed = false;
    for (const std::string& router : routers) {
        if (!BackEndOptions::isRouterAddress(router)) {
            _log->LogErrorFormat(GameController::LogTag, "The router address '{0}' is no https address: skipped",
                                 router);
            isAnyMalformed = true;
            continue;
        }
        const Ptr<ICoroutineInstruction> request = _client->get(FileUtility::combinePath(router, path), fields);
        co_await request;
        _log->LogFormat(GameController::LogTag, isAnswered() ? selectedLine : skippedLine, router);
        if (isAnswered()) {
            _router = router;
            co_return;
        }
    }
    // Reached only when no router answered, so a malformed address is not noted if another router
    // did the job. A noted fault can replace the advice to check the internet in the error that
    // GameController shows.
    if (isAnyMalformed)
        service<LocalFaults>()->note(LocalFault::RouterAddress);
}

Routine BackEndFinder::askMeta(std::string backend) {
    const Fields fields{{"version", _settings->localSettings()->clientVersion}};
    const Ptr<ICoroutineInstruction> request = _client->get(format("https://{0}/meta", backend), fields);
    co_await request;
}

Fields BackEndFinder::routingFields() const {
    Fields fields{{"device_id", _device->getUserId()}, {"v", _settings->localSettings()->clientVersion}};
    // The key is left out altogether for a player who is not signed in, rather than sent with an
    // empty value.
    if (const std::string id = socialId(); !id.empty()) {
        fields.Add("social_id", id);
    }
    return fields;
}

std::string BackEndFinder::socialId() const {
    // Both the server's authentication data and the user are needed; with either missing the id is
    // empty, which routingFields takes as not signed in.
    return _signIn->serverAuthenticationData() && _signIn->user() ? _signIn->user()->id : "";
}

bool BackEndFinder::isAnswered() const {
    return answer().isObject() && !answer().empty();
}

// This refers to the client's own result, so copy out what is needed before the next request.
const Json& BackEndFinder::answer() const {
    return _client->result();
}

bool BackEndFinder::hasGoodResult() const {
    return _client->hasGoodResult();
}

Ptr<ISettings::Configuration> BackEndFinder::configuration() const {
    const auto urls = MergeObjectUtility::asObject<ISettings::Configuration>(answer()["meta"]["urls"]);
    // A partly filled set of addresses is treated like none, so a caller has a single null check
    // to make.
    const bool isComplete =
        urls && !urls->lobbyServer.empty() && !urls->resourceRevisions.empty() && !urls->resourceChecksums.empty();
    return isComplete ? urls : nullptr;
}

Routine BackEndFinder::findAccountOfSignIn() {
    const Ptr<TidewellServerSettings> servers = _settings->serverConfigurations();
    // Asks only the router stored in the settings and does not try the others.
    const Ptr<ICoroutineInstruction> route =
        _client->get(FileUtility::combinePath(servers->routerUrl, servers->routePath), routingFields());
    co_await route;
    if (!isAnswered()) {
        co_return;
    }
    // Copied into a string of its own, because askMeta replaces the answer that it comes from.
    const std::string backend = answer()["backend"].stringOr("");
    co_await askMeta(backend);
    const Ptr<ISettings::Configuration> urls = configuration();
    // A reply with a code or a message is refused even when its addresses are complete.
    if (!urls || answer().contains("code") || answer().contains("message")) {
        co_return;
    }
    OndrelRegistrationContext context;
    context.url = urls->lobbyServer;
    context.id = _device->getUserId();
    context.environment = "Android";
    context.socialId = socialId();
    context.playServicesAuthToken = _signIn->serverAuthenticationData() ? _signIn->authenticationToken() : "";
    const Ptr<IRpcOndrelServerContext> login = service<ISmartFactory<IRpcOndrelServerContext>>()->create();
    co_await login->socialAuthentication(context);
    // The account is set on this path alone; each earlier exit leaves it as it was.
    if (!login->isError()) {
        _accountOfSignIn = std::to_string(login->socialApplicationReply()->userId);
    }
}

} // namespace tw
