/*
 * Plays the server side of the game's connections in memory. Real request channels pass each
 * outgoing message to `record`, which stores its JSON and then either queues a prepared reply or
 * keeps the message as unanswered. The test's answers take a message from that second list, and
 * `receive` feeds a packet with its id to the channel of its server type. Callbacks go through the
 * home thread's queue, which `deliver` ticks. A server type counts as active while it has a
 * channel and is not in `_down`.
 */
#include "support/game/ScriptedServer.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/json/JsonToDictionary.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/connection/RequestChannel.h"
#include "game/server/login/SocialApplication.h"

namespace tw {
namespace {

/// More rounds than this mean that callbacks queue each other without end.
constexpr int kMostDeliveryTicks = 100;

Json packetOf(const List<Json>& events) {
    return Json::object({{"events", Json::arrayOf(events)}});
}

} // namespace

ScriptedServer::ScriptedServer(Ptr<IIoC> ioc, Ptr<IScheduler> scheduler, Ptr<IHomeThreadHelper> homeThread)
    : ServerBase(std::move(scheduler)), _homeThread(std::move(homeThread)) {
    // The server holds its channels, so a strong callback from them to the server would close an
    // ownership cycle.
    const Action<const SMBase&> transmit = bindWeak(this, &ScriptedServer::record);
    for (const ServerType type : {ServerType::Game, ServerType::Chat, ServerType::UserInfo})
        _channels.add(type, ioc->instantiate<RequestChannel>(type, this, transmit));
}

List<Json> ScriptedServer::requests(std::string_view command) const {
    return _sent.filter([command](const Json& sent) { return command.empty() || sent["name"].text() == command; });
}

List<std::string> ScriptedServer::commands() const {
    return _sent.map([](const Json& sent) { return sent["name"].text(); });
}

Json ScriptedServer::lastRequest(std::string_view command) const {
    const List<Json> matching = requests(command);
    if (matching.empty())
        throw Error(format("No request '{0}' among [{1}]", command, text::join(commands(), ", ")));
    return matching.back();
}

void ScriptedServer::answer(const std::string& command, std::string_view diff, std::string_view members) {
    answerWithEvents(command, {event(command, diff, members)});
}

void ScriptedServer::answerWithEvents(const std::string& command, const List<Json>& events) {
    receive(takeUnanswered(command), packetOf(events));
    deliver();
}

void ScriptedServer::refuse(const std::string& command, const std::string& errorType) {
    receive(takeUnanswered(command), Json::object({{"name", "FAIL"}, {"type", errorType}}));
    deliver();
}

void ScriptedServer::reply(const std::string& command, std::string_view diff, std::string_view members) {
    _replies.set(command, event(command, diff, members));
}

void ScriptedServer::push(const std::string& name, std::string_view diff, std::string_view members, ServerType type) {
    channel(type)->processServerData(packetOf({event(name, diff, members)}));
    deliver();
}

void ScriptedServer::disconnect(ServerType type) {
    closeChannel(type);
    deliver();
}

// The diff is filed under the user id of this moment: with id 1001, the diff {'gold': 5} gives
// "users" the value {"1001": {"gold": 5}}. A later `setUserId` does not change events already
// built, including those that `reply` has stored.
Json ScriptedServer::event(const std::string& name, std::string_view diff, std::string_view members) const {
    const JsonToDictionary reader;
    Json result = reader.parse(members);
    result.set("name", name);
    result.set("users", Json::object({{_userId, reader.parse(diff)}}));
    return result;
}

// Main and additional logins succeed alike. `onDone` is queued on the home thread, so it runs in a
// later tick and not inside this call. The user id must be text that parses as a number.
void ScriptedServer::socialAuthentication(bool, Action<const Ptr<SocialApplication>&> onDone, ErrorReceiver) {
    ++_logins;
    const auto reply = make<SocialApplication>();
    reply->userId = text::parseLong(_userId);
    reply->auth = _authToken;
    _homeThread->execute([onDone, reply] { onDone.callIfSet(reply); });
}

void ScriptedServer::connect() {
    // Emptied first, so that whatever `onConnected` runs already sees all the channels as active.
    _down.clear();
    for (const ServerType type : _channels.keys())
        onConnected(type);
}

void ScriptedServer::close() {
    for (const ServerType type : _channels.keys())
        closeChannel(type);
}

void ScriptedServer::shutdown() {
    _channels.clear();
}

// Without an active game connection the callback is dropped, and the ping gets no reply.
void ScriptedServer::sendPing(Action<> onDone) {
    if (isMainServerActive())
        _homeThread->execute(std::move(onDone));
}

void ScriptedServer::record(const SMBase& message) {
    _sent.push_back(message.toJson());
    // The lookup happens on sending, so a reply prepared later does not reach a request that
    // already waits. A request with a prepared reply never enters `_unanswered`, and `answer`
    // cannot find it. The clone keeps the stored event for the next request.
    if (const Json* event = _replies.find(message.name)) {
        const Json packet = packetOf({event->clone()});
        _homeThread->execute(bindWeak(this, [this, message, packet] { receive(message, packet); }));
    } else {
        _unanswered.push_back(message);
    }
}

// Taking the request out of the list means that a second answer to the same command goes to the
// next oldest one.
SMBase ScriptedServer::takeUnanswered(const std::string& command) {
    const int index = _unanswered.findIndex([&command](const SMBase& request) { return request.name == command; });
    if (index < 0)
        throw Error(format("No unanswered request '{0}'; sent were [{1}]", command, text::join(commands(), ", ")));
    return _unanswered.removeAt(index);
}

void ScriptedServer::receive(const SMBase& request, Json packet) {
    // The id ties the packet to its request; what `push` sends carries none.
    packet.set("cmd_id", request.cmd_id);
    channel(request.serverType())->processServerData(packet);
}

void ScriptedServer::closeChannel(ServerType type) {
    // A connection that is already down is not reported as closed a second time.
    if (!isServerActive(type))
        return;
    // The type is marked as down before anyone is told, so receivers and listeners see it as
    // inactive. Its unanswered requests go too, since `answerAllDisconnected` ends them and the
    // test can no longer answer them.
    _down.push_back(type);
    _unanswered.removeIf([type](const SMBase& request) { return request.serverType() == type; });
    channel(type)->answerAllDisconnected();
    onConnectionClose(type);
}

// A callback may queue others, so one tick is not enough.
void ScriptedServer::deliver() {
    for (int ticks = 0; ticks < kMostDeliveryTicks && _homeThread->hasQueuedCallbacks(); ++ticks)
        _homeThread->tickTack();
}

} // namespace tw
