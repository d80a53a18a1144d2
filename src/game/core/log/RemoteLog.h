// The sink that sends every line over TCP to a developer's collector. Lines wait while it is not connected, and it
// reconnects until shut down. Muting does not silence it; without a configured host it drops the lines.
#pragma once

#include "game/core/ioc/IIoC.h"
#include "game/core/log/LogLogic.h"

namespace tw {

class INetworkClient;
class IPlatformStuff;
class IScheduler;
class ISettings;
class ITimer;
class ITimerTask;

class RemoteLog : public LogLogic {
public:
    static constexpr int DefaultPort = 8089;
    static constexpr int reconnectTimeoutMs = 3000;

    RemoteLog(Ptr<ISettings> settings, Ptr<ITimer> timer, Ptr<IScheduler> scheduler, Ptr<IPlatformStuff> platformStuff,
              Ptr<ISmartFactory<INetworkClient>> clientFactory, LogLevels minLogLevel, int tempLogStorageCount);

    void shutdown() override;

private:
    std::string getMessage(Text tag, Text message) const override;
    std::optional<std::string> internalLogImpl(LogLevels level, const std::string& message) override;

    void connect();
    void onConnected();
    void onConnectionEnded();
    /// Needs the lock.
    void sendDelayed();

    Ptr<ITimer> _timer;
    Ptr<IScheduler> _scheduler;
    Ptr<ISmartFactory<INetworkClient>> _clientFactory;
    std::string _deviceId;
    std::string _host;
    int _port = DefaultPort;
    bool _active = true;
    Ptr<ITimerTask> _pingTimer;

    /// Guards the two below, which the main thread changes while others log.
    std::mutex _mutex;
    Ptr<INetworkClient> _client;
    std::vector<std::string> _delayedMessages;
};

} // namespace tw
