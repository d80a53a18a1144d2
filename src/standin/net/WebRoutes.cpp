/*
 * Answers web requests by path, from fixed routes, the back end's rules or the downloads.
 * Registration finds or makes the account and hands out its token, by which later requests can
 * name the player. The back end's list then gives the ports of the packet servers. Rules run
 * against the account, and the packets they cause are settled before the answer returns.
 */
#include "standin/net/WebRoutes.h"

#include "standin/support/Codec.h"

namespace tw::standin {
namespace {

/// The consent window's agreement check box, user agreement link and privacy link.
constexpr int kConsentParts = 0b1110;

WebAnswer ok(Json json) {
    return {200, std::move(json), {}};
}

// The null JSON leaves the answer to the bytes.
WebAnswer okBytes(std::string bytes) {
    return {200, nullptr, std::move(bytes)};
}

WebAnswer error(int status, const std::string& message) {
    return {status, {{"code", status}, {"message", message}}, {}};
}

WebAnswer meta(const std::string& host) {
    const std::string url = "https://" + host;
    Json answer;
    answer["meta"]["configurationName"] = "auto-server";
    answer["meta"]["urls"] = {{"lobbyServer", url},
                              {"fileServer", url},
                              {"resourceRevisions", url + "/versions"},
                              {"resourceChecksums", url + "/checksums"}};
    return ok(answer);
}

} // namespace

WebRoutes::WebRoutes(Backend& backend, PacketServers& packetServers)
    : _backend(backend), _packetServers(packetServers), _downloads(backend.content()) {}

// The order decides: a fixed route wins over a rule with the same path, and a rule over a file. A
// path that none of them knows gives 404.
WebAnswer WebRoutes::answer(const std::string& host, const std::string& path, const Json& fields) {
    if (path == "/gdpr")
        return consent();
    if (path == "/route")
        return ok({{"backend", host}, {"static_host", host}, {"realm", "local"}});
    if (path == "/meta")
        return meta(host);
    if (path == "/social/application")
        return registration(fields);
    if (path == "/get_backends")
        return backends(fields);
    if (path == "/event" || path == "/addlog")
        return ok({{"ok", 1}});
    if (path == "/versions") {
        _downloads.refresh(); // each start of the client sees the content as it is now
        return okBytes(_downloads.versionList());
    }
    // No refresh here, so that this list comes from the same look at the content as the version
    // list asked for before it.
    if (path == "/checksums")
        return okBytes(_downloads.checksumList());
    if (_backend.rules().find(Service::Web, path))
        return runRule(path, fields);
    if (auto file = _downloads.file(path))
        return okBytes(std::move(*file));
    return error(404, "not_found");
}

WebAnswer WebRoutes::consent() const {
    return ok({{"gdpr", _backend.options().askConsent}, {"payload", kConsentParts}, {"term_of_use", ""}});
}

WebAnswer WebRoutes::registration(const Json& fields) {
    const std::string device = textAt(fields, "md_id");
    // The parts are joined without a separator: device "a1" with name "tab" gives
    // "md_id=a1md_name=tab", and the client key follows before hashing.
    const std::string signedText = "md_id=" + device + "md_name=" + textAt(fields, "md_name");
    if (device.empty() || textAt(fields, "sig") != md5Hex(signedText + _backend.options().clientKey))
        return error(403, "bad_signature");

    // A games sign-in that is bound to an account leads there from any device, once its token proves it.
    const std::string gamesId = textAt(fields, "google_id");
    const std::string gamesToken = textAt(fields, "google_token");
    Account* bound = _backend.accounts().ofGamesAccount(gamesId);
    if (bound && !Accounts::isGamesTokenOf(*bound, gamesToken))
        return error(403, "bad_games_token");
    // A bound account takes precedence over the device's own, so the device account is looked up
    // only when there is none.
    Account& account = bound ? *bound : _backend.accounts().ofDevice(device, _backend.now());
    if (!gamesId.empty() && !gamesToken.empty() && !bound)
        Accounts::bindGamesAccount(account, gamesId, gamesToken);
    // An additional sign-in belongs to a session already counted. The answer's session_number is
    // one less than the count, so a count of 1 is reported as 0.
    if (textAt(fields, "is_additional_auth") != "1")
        ++account.sessionCount;
    // Saved after both the binding and the count, so that one write keeps them together.
    _backend.accounts().save(account);

    const std::string chosenLocale = textAt(account.document, "game_profile." + account.userId + ".locale");
    Json answer{{"now", _backend.now()},
                {"gmt_offset_server", 0},
                {"gmt_offset_client", std::atoi(textAt(fields, "client_time_offset").c_str())},
                {"session_number", account.sessionCount - 1},
                {"client_version", textAt(fields, "version")},
                {"subscription_available", 1},
                {"paid_type", 0},
                {"user_locale", textAt(fields, "locale")},
                {"user_additional_locale", chosenLocale}};
    answer["user"] = {{"data_rewrite", 0}, {"country", "ZZ"}};
    answer["social"]["AUTH"] = account.token;
    answer["social"]["device"]["regdate"] = account.createdAt;
    answer["social"]["user"] = {{"id", std::stoll(account.userId)},
                                {"bundle_part", textAt(account.notes, "bundle_part", "base")},
                                {"partner", textAt(fields, "partner")},
                                {"login_partner", textAt(fields, "partner")}};
    return ok(answer);
}

WebAnswer WebRoutes::backends(const Json& fields) {
    // Starts as an object so that a request without a known name gets {} and not null. Unknown
    // names are left out without an error.
    Json answer = Json::object();
    for (const std::string& ident : split(textAt(fields, "idents"), ',')) {
        for (const Service service : kPacketServices) {
            // The port is the one the server really listens on, since the system chose it.
            const Json ports = Json::array({_packetServers.of(service).port()});
            if (ident == nameOf(service))
                answer[ident] = {{"id", ident}, {"host", "127.0.0.1"}, {"port", ports}};
        }
    }
    return ok(answer);
}

WebAnswer WebRoutes::runRule(const std::string& path, const Json& fields) {
    const std::string& userField = _backend.rules().userField(path);
    // The lobby's own requests name the player by the token of the web login.
    Account* account = userField == "AUTH" ? _backend.accounts().byToken(textAt(fields, userField))
                                           : _backend.accounts().byUserOrDevice(textAt(fields, userField));
    if (!account)
        return error(403, "unknown_user");
    try {
        const Json members = _backend.runWebRule(*account, path, fields);
        // Needs the back end's lock, which the caller of answer() must hold. Packets that the rule
        // made due are handed to the sockets before the web answer goes back.
        _packetServers.settle();
        return ok(members);
    } catch (const Refusal& refusal) {
        return error(400, refusal.what());
    }
}

} // namespace tw::standin
