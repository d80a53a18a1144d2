#pragma once

#include "game/core/ioc/IIoC.h"
#include "game/core/net/INetworkClient.h"

namespace tw {

/// A network client with no socket: it notes what it is told, and the test raises its events.
class FakeNetworkClient : public INetworkClient {
public:
    void accept() {
        _connected = true;
        onConnected();
    }
    void end() {
        _connected = false;
        onClosed();
    }

    int sendTimeout() const override { return _sendTimeout; }
    void setSendTimeout(int milliseconds) override { _sendTimeout = milliseconds; }
    bool isConnected() const override { return _connected; }
    bool connect(const std::string& host, int port) override {
        address = host + ':' + std::to_string(port);
        return true;
    }
    void send(std::string_view bytes) override { sent.emplace_back(bytes); }
    void close() override { closeRequested = true; }
    void closeSync() override { closeRequested = true; }

    std::string address;
    List<std::string> sent;
    bool closeRequested = false;

private:
    bool _connected = false;
    int _sendTimeout = 0;
};

/// Takes the place of the container's factory of network clients.
class FakeNetwork : public ISmartFactory<INetworkClient> {
public:
    explicit FakeNetwork(IIoC& ioc) { ioc.replace<ISmartFactory<INetworkClient>>(this); }

    Ptr<INetworkClient> create() override { return clients.emplace_back(make<FakeNetworkClient>()); }
    FakeNetworkClient& latest() const { return *clients.back(); }

    List<Ptr<FakeNetworkClient>> clients;
};

} // namespace tw
