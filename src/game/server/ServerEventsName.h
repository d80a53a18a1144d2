// The events that the connections queue on the game-wide bus.
#pragma once

namespace tw::ServerEventsName {

/// A "FAIL" packet from any server; the parameter is the object `XPacket`.
inline constexpr char PacketError[] = "XConnection.Error";
/// A resume was accepted; the parameter is the `ServerType`.
inline constexpr char ConnectionRestored[] = "XConnection.ConnectionRestored";

// These concern the game server only and have no parameter.
inline constexpr char AuthenticationDone[] = "XConnection.AuthenticationDone";
inline constexpr char AuthenticationFailed[] = "XConnection.AuthenticationFailed";
inline constexpr char ConnectionError[] = "TidewellServer.ConnectionError";
inline constexpr char ConnectionClosed[] = "TidewellServer.ConnectionClosed";

} // namespace tw::ServerEventsName
