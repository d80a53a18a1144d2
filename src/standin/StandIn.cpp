/*
 * Ties the backend, the packet servers and the HTTPS server into one object and forwards each call
 * to the part concerned. The backend's lock guards the state they share. Calls that give the
 * packet servers something to do go through Servers::change(), which settles them before it
 * returns; calls that only read, or note something for a later request, just take the lock.
 * Methods built on other public methods, such as push() and refusals(), take no lock of their own.
 */
#include "standin/StandIn.h"

#include "standin/features/Restart.h"
#include "standin/net/WebServer.h"
#include "standin/support/Files.h"

namespace tw::standin {
namespace {

// The returned function holds copies of both trees, because a scripted rule runs long after the
// caller's arguments are gone. Null members add nothing to the event.
Rules::Command fixedEvent(const Json& diff, const Json& members) {
    return [diff, members](Call& call) {
        call.write(diff);
        for (const auto& [key, value] : members.items())
            call.member(key, value);
    };
}

} // namespace

struct StandIn::Servers {
    explicit Servers(const Options& options)
        : scratch(options.dataDir.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
          backend(options),
          certificate(Certificate::openOrCreate(scratch ? scratch->path() : options.dataDir)),
          packets(backend),
          routes(backend, packets),
          web(backend, routes, certificate) {}

    /// Changes something under the lock, and lets the packet servers act on it before the caller goes on.
    void change(const std::function<void()>& action) {
        // The lock is held until settling is done, so the action must not call a method that takes
        // it again. If the action throws, nothing is settled.
        const auto lock = backend.lock();
        action();
        packets.settle();
    }

    // Takes the lock without settling, since a web fault gives the packet servers nothing to do.
    void addWebFault(WebServer::Fault fault) {
        const auto lock = backend.lock();
        web.addFault(std::move(fault));
    }

    // Null when the options name a data folder; otherwise the certificate is kept here.
    std::unique_ptr<TemporaryFolder> scratch;
    Backend backend;
    Certificate certificate;
    PacketServers packets;
    WebRoutes routes;
    WebServer web;
};

StandIn::StandIn(Options options) : _servers(std::make_unique<Servers>(options)) {}

// Defined here because the unique_ptr can only delete Servers where that type is complete.
StandIn::~StandIn() = default;

std::string StandIn::url() const {
    return "https://" + _servers->web.host();
}

int StandIn::port(Service service) const {
    // The web server is not one of the packet servers, so it has to be asked separately.
    return service == Service::Web ? _servers->web.port() : _servers->packets.of(service).port();
}

std::filesystem::path StandIn::caFile() const {
    return _servers->certificate.certificateFile;
}

void StandIn::setProfile(const std::string& profile) {
    const auto lock = _servers->backend.lock();
    Accounts& accounts = _servers->backend.accounts();
    // Any existing account blocks the change, as its document was already made from the earlier
    // profile.
    if (!accounts.all().empty())
        throw std::logic_error("The player exists already, so it is too late to choose a profile");
    accounts.setProfile(profile);
}

void StandIn::bindPlayerToGamesAccount(const std::string& gamesId, const std::string& gamesToken) {
    const auto lock = _servers->backend.lock();
    Accounts& accounts = _servers->backend.accounts();
    if (!accounts.all().empty())
        throw std::logic_error("The player exists already, so it is too late to bind it");
    Account& player = accounts.first(_servers->backend.now());
    player.deviceId = "another-device";
    Accounts::bindGamesAccount(player, gamesId, gamesToken);
    // Saved last, so that the stored account has both the device and the binding.
    accounts.save(player);
}

std::string StandIn::userId() {
    const auto lock = _servers->backend.lock();
    return _servers->backend.player().userId;
}

std::string StandIn::authToken() {
    const auto lock = _servers->backend.lock();
    return _servers->backend.player().token;
}

Json StandIn::player(std::string_view path) {
    const auto lock = _servers->backend.lock();
    // valueAt() returns a reference into the live document; the copy is made before the lock is
    // released.
    return valueAt(_servers->backend.player().document, path);
}

// Takes the same keys as any diff: {"+wealth.gold": 50} turns 100 gold into 150. The account is
// saved, but no event is built.
void StandIn::editPlayer(const Json& diff) {
    const auto lock = _servers->backend.lock();
    Account& account = _servers->backend.player();
    applyDiff(account.document, diff);
    _servers->backend.accounts().save(account);
}

Json StandIn::run(const Json& request, Service service) {
    Json answer;
    // The player is looked up inside the action, and so under the lock. The answer can be captured
    // by reference because change() runs the action before it returns.
    _servers->change([&] { answer = _servers->backend.run(_servers->backend.player(), service, request); });
    return answer;
}

void StandIn::push(const std::string& event, const Json& diff, const Json& members, Service service) {
    act(event, fixedEvent(diff, members), service);
}

void StandIn::act(const std::string& event, const std::function<void(Call&)>& build, Service service) {
    _servers->change([&] { _servers->backend.act(_servers->backend.player(), service, event, build); });
}

void StandIn::planRestart(std::int64_t seconds) {
    act("service_options", [seconds](Call& call) { announceRestart(call, call.now() + seconds); });
}

void StandIn::script(const std::string& command, std::function<void(Call&)> rule, Service service) {
    const auto lock = _servers->backend.lock();
    _servers->backend.rules().command(command, std::move(rule), service);
}

// Unlike push(), which sends the event once, this installs it as the command's rule.
void StandIn::reply(const std::string& command, const Json& diff, const Json& members, Service service) {
    script(command, fixedEvent(diff, members), service);
}

void StandIn::sendPacket(Service service, const std::string& body) {
    // A packet is addressed to the player's session by user id, whereas sendFrame() writes to all
    // connections of the server.
    _servers->change([&] { _servers->packets.of(service).sendPacket(_servers->backend.player().userId, body); });
}

void StandIn::sendFrame(Service service, const std::string& text) {
    _servers->change([&] { _servers->packets.of(service).sendFrameToAll(text); });
}

void StandIn::patchWebAnswer(const std::string& path, const Json& patch) {
    const auto lock = _servers->backend.lock();
    _servers->web.patchAnswer(path, patch);
}

void StandIn::setDataFile(const std::string& name, const std::string& bytes) {
    const auto lock = _servers->backend.lock();
    // "gear.json" is stored as "data/gear.json", the name by which the content folders know it.
    // The downloads must forget what they worked out from the old bytes, or the revision would not
    // follow.
    _servers->backend.content().replace("data/" + name, bytes);
    _servers->routes.downloads().forget();
}

std::int64_t StandIn::now() const {
    const auto lock = _servers->backend.lock();
    return _servers->backend.now();
}

void StandIn::setTime(std::int64_t time) {
    _servers->change([&] { _servers->backend.setTime(time); });
}

void StandIn::advance(std::int64_t seconds) {
    // Reading and setting the clock in one action keeps two concurrent calls from losing a step:
    // two advances by 10 from a clock stopped at 100 end at 120. A running clock is stopped by
    // this as well.
    _servers->change([&] { _servers->backend.setTime(_servers->backend.now() + seconds); });
}

std::vector<TrafficEntry> StandIn::traffic() const {
    const auto lock = _servers->backend.lock();
    return _servers->backend.traffic();
}

std::vector<Request> StandIn::requests(std::string_view name) const {
    const auto lock = _servers->backend.lock();
    std::vector<Request> found;
    for (const Request& request : _servers->backend.requests()) {
        if (name.empty() || request.name == name)
            found.push_back(request);
    }
    return found;
}

std::vector<Request> StandIn::refusals() const {
    // requests() takes the lock and returns copies, so the filtering needs no lock. HTTPS requests
    // are dropped even when they have an error, because only the packet servers answer with a
    // "FAIL".
    std::vector<Request> found = requests();
    std::erase_if(found,
                  [](const Request& request) { return request.error.empty() || request.service == Service::Web; });
    return found;
}

void StandIn::clearTraffic() {
    const auto lock = _servers->backend.lock();
    _servers->backend.clearTraffic();
}

bool StandIn::isConnected(Service service) const {
    const auto lock = _servers->backend.lock();
    return _servers->packets.of(service).isConnected();
}

bool StandIn::inFlight() const {
    const auto lock = _servers->backend.lock();
    return _servers->packets.hasWork() || _servers->web.hasWork();
}

void StandIn::settle() {
    const auto lock = _servers->backend.lock();
    // Unlike change(), this leaves the servers alone when they have no work.
    if (_servers->packets.hasWork())
        _servers->packets.settle();
}

int StandIn::heldWebRequests() const {
    const auto lock = _servers->backend.lock();
    return _servers->web.heldRequests();
}

std::size_t StandIn::frameCount(Direction direction) const {
    const auto lock = _servers->backend.lock();
    std::size_t count = 0;
    // All three counts are taken under one lock, so the sum belongs to a single moment. HTTPS
    // traffic is not in it.
    for (const Service service : kPacketServices)
        count += _servers->packets.of(service).frameCount(direction);
    return count;
}

// This and the methods down to rewriteEvents() only arrange what happens to requests still to
// come, so they take the lock and settle nothing.
void StandIn::refuse(const std::string& command, const std::string& type, int times) {
    const auto lock = _servers->backend.lock();
    _servers->backend.refuseNext(command, type, times);
}

void StandIn::refuseAmongEvents(const std::string& command, const std::string& type) {
    const auto lock = _servers->backend.lock();
    // The refusal and the fault that puts it among the events belong to the same request. One lock
    // covers both, so that no request can meet the first without the second.
    _servers->backend.refuseNext(command, type, 1);
    _servers->backend.misanswerNext(command, AnswerFault::RefusalAmongEvents);
}

void StandIn::delay(const std::string& command, std::int64_t seconds) {
    const auto lock = _servers->backend.lock();
    _servers->backend.delayNext(command, seconds);
}

void StandIn::loseAnswer(const std::string& command) {
    const auto lock = _servers->backend.lock();
    _servers->backend.misanswerNext(command, AnswerFault::Lost);
}

void StandIn::withholdAnswer(const std::string& command) {
    const auto lock = _servers->backend.lock();
    _servers->backend.misanswerNext(command, AnswerFault::Withheld);
}

void StandIn::misdirectAnswer(const std::string& command) {
    const auto lock = _servers->backend.lock();
    _servers->backend.misanswerNext(command, AnswerFault::Misdirected);
}

void StandIn::stripAnswer(const std::string& command) {
    const auto lock = _servers->backend.lock();
    _servers->backend.misanswerNext(command, AnswerFault::Stripped);
}

void StandIn::rewriteAnswer(const std::string& command, std::function<void(Json& diff)> rewrite) {
    const auto lock = _servers->backend.lock();
    _servers->backend.rewriteNext(command, std::move(rewrite));
}

void StandIn::rewriteEvents(const std::string& command,
                            std::function<void(Json& events, const std::string& userId)> rewrite) {
    const auto lock = _servers->backend.lock();
    _servers->backend.rewriteEventsNext(command, std::move(rewrite));
}

void StandIn::cut(Service service) {
    _servers->change([&] { _servers->packets.of(service).cut(); });
}

void StandIn::cutAfter(Service service, Direction direction, int frames, std::size_t bytes) {
    // With 2 frames and 10 bytes towards the client, two frames pass whole, and of the third only
    // the first 10 bytes go out.
    _servers->change([&] { _servers->packets.of(service).addCut({direction, frames, bytes}); });
}

void StandIn::loseFrameAfter(Service service, int frames) {
    // The last value turns the cut into a loss: with 2 frames, the third is lost and the
    // connection stays.
    _servers->change([&] { _servers->packets.of(service).addCut({Direction::ToClient, frames, 0, true}); });
}

void StandIn::stall(Service service, bool stalled) {
    // Since change() settles, lifting a stall also handles what has been waiting, before this
    // returns.
    _servers->change([&] { _servers->packets.of(service).setStalled(stalled); });
}

void StandIn::mute(Service service, bool muted) {
    _servers->change([&] { _servers->packets.of(service).setMuted(muted); });
}

void StandIn::setDown(Service service, bool down) {
    _servers->change([&] { _servers->packets.of(service).setDown(down); });
}

// Open connections are not touched here; the effect shows when a client tries to resume.
void StandIn::forgetSessions() {
    const auto lock = _servers->backend.lock();
    for (const Service service : kPacketServices)
        _servers->packets.of(service).forgetSessions();
}

void StandIn::writeByteByByte(bool enabled) {
    const auto lock = _servers->backend.lock();
    for (const Service service : kPacketServices)
        _servers->packets.of(service).setByteByByte(enabled);
}

void StandIn::failWeb(const std::string& prefix, int status, const std::string& body) {
    _servers->addWebFault({WebServer::Fault::Kind::Fail, prefix, status, body});
}

void StandIn::stallWeb(const std::string& prefix) {
    _servers->addWebFault({WebServer::Fault::Kind::Stall, prefix, 0, {}});
}

void StandIn::floodWeb(const std::string& prefix) {
    _servers->addWebFault({WebServer::Fault::Kind::Flood, prefix, 0, {}});
}

void StandIn::damageFile(const std::string& prefix) {
    _servers->addWebFault({WebServer::Fault::Kind::Damage, prefix, 0, {}});
}

void StandIn::rewriteWeb(const std::string& prefix, std::function<std::string(const std::string&)> rewrite) {
    _servers->addWebFault({WebServer::Fault::Kind::Rewrite, prefix, 0, {}, std::move(rewrite)});
}

// Lifts the faults of all kinds and prefixes together; this class has no call that lifts a single
// one.
void StandIn::mendWeb() {
    const auto lock = _servers->backend.lock();
    _servers->web.clearFaults();
}

} // namespace tw::standin
