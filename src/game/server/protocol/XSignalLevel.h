// The named levels of connection quality.
#pragma once

namespace tw::XSignalLevel {

inline constexpr int DISCONNECTED = 0;
inline constexpr int MODEM_1991 = 1;
inline constexpr int LOW = 2;
inline constexpr int MID = 3;
inline constexpr int HIGH = 4;

} // namespace tw::XSignalLevel
