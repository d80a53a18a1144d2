/*
 * Queues each line and sends it through a network client, with a new client for every attempt. A
 * line goes from `internalLogImpl` into the waiting list, which `sendDelayed` empties at once if
 * connected, or else when `onConnected` calls it. A failed or closed connection schedules
 * `connect` again until `shutdown` clears `_active`.
 */
#include "game/core/log/RemoteLog.h"

#include "base/Text.h"
#include "game/core/net/INetworkClient.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"
#include "game/core/settings/ISettings.h"

namespace tw {
namespace {

constexpr int kPingIntervalMs = 3000;

} // namespace

RemoteLog::RemoteLog(Ptr<ISettings> settings, Ptr<ITimer> timer, Ptr<IScheduler> scheduler,
                     Ptr<IPlatformStuff> platformStuff, Ptr<ISmartFactory<INetworkClient>> clientFactory,
                     LogLevels minLogLevel, int tempLogStorageCount)
    : LogLogic(minLogLevel, tempLogStorageCount),
      _timer(std::move(timer)),
      _scheduler(std::move(scheduler)),
      _clientFactory(std::move(clientFactory)),
      _deviceId(platformStuff->getDeviceId()) {
    const std::string address = settings->localSettings()->remoteLogHost;
    // Without a host no client is made, so lines reach only the ring.
    if (address.empty())
        return;
    const size_t colon = address.find(':');
    // "collector:9000" gives that host and port 9000. Without a colon the whole text is the host
    // and the default port stays; a port that does not parse becomes 0.
    _host = address.substr(0, colon);
    if (colon != std::string::npos)
        _port = text::tryParseInt(address.substr(colon + 1)).value_or(0);
    connect();
}

void RemoteLog::shutdown() {
    // Cleared before closing, or the end of the connection would schedule another attempt.
    _active = false;
    if (_client)
        _client->closeSync();
}

std::string RemoteLog::getMessage(Text tag, Text message) const {
    return format("{0}:{1}:{2}", _deviceId, tag, message);
}

std::optional<std::string> RemoteLog::internalLogImpl(LogLevels level, const std::string& message) {
    // A warning "slow" tagged "Net" from device "d1" goes out as "w:d1:Net:slow".
    std::string line = text::toLower(levelName(level).substr(0, 1)) + ':' + message;
    const std::lock_guard lock(_mutex);
    if (_client) {
        // Queued even when connected, so it cannot overtake lines still waiting.
        _delayedMessages.push_back(line);
        sendDelayed();
    }
    return line;
}

void RemoteLog::connect() {
    if (!_active)
        return;
    const Ptr<INetworkClient> client = _clientFactory->create();
    client->onConnected += bindWeak(this, &RemoteLog::onConnected);
    client->onClosed += bindWeak(this, &RemoteLog::onConnectionEnded);
    client->onConnectionError += bindWeak(this, &RemoteLog::onConnectionEnded);
    client->connect(_host, _port);
    const std::lock_guard lock(_mutex);
    _client = client;
}

void RemoteLog::onConnected() {
    _pingTimer = _timer->create(kPingIntervalMs, true, bindWeak(this, [this] { _client->send("p"); }));
    const std::lock_guard lock(_mutex);
    sendDelayed();
}

void RemoteLog::onConnectionEnded() {
    _timer->remove(std::exchange(_pingTimer, nullptr));
    if (_active)
        _scheduler->schedule(reconnectTimeoutMs, bindWeak(this, &RemoteLog::connect));
}

void RemoteLog::sendDelayed() {
    if (!_client->isConnected())
        return;
    for (const std::string& line : std::exchange(_delayedMessages, {}))
        _client->send(line);
}

} // namespace tw
