#pragma once

#include "standin/Json.h"

#include <memory>
#include <optional>

namespace tw::standin {

/// The developers' end of the game's inspector: it listens on loopback, takes the game that connects, and relays
/// commands to it and its answers back. Each message is one JSON object ended by a zero byte. Requests carry a "from"
/// of the peer's own numbering, which the game echoes in its answer's "to".
class InspectionPeer {
public:
    /// Port 0 takes a free one.
    explicit InspectionPeer(int port = 0);
    ~InspectionPeer();
    InspectionPeer(const InspectionPeer&) = delete;
    InspectionPeer& operator=(const InspectionPeer&) = delete;

    int port() const;
    /// Empty until a game has introduced itself.
    std::string deviceId() const;
    /// Sends the command to the game, numbered; gives that number.
    int request(Json command);
    /// The game's answer to a request, once it has come.
    std::optional<Json> answer(int from) const;
    /// Every message from the game but its pings, oldest first.
    std::vector<Json> received() const;

    // The commands that a developer wants most.
    static Json dumpDocument() { return {{"cmd", "getRemoteObject"}, {"objectName", "user"}}; }
    static Json listScene() { return {{"cmd", "getGameObjects"}}; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace tw::standin
