/*
 * Holds nothing but compile-time colour constants, so that models share one set of values.
 */
#pragma once

#include <cstdint>

/// The materials that the whole world is built from, as 0xRRGGBB.
namespace tw::models {

// Each pair of hex digits is one channel from 0 to 255: here red is 0xE2 or 226, green 0xAE or
// 174, and blue 0x48 or 72. There is no alpha byte.
constexpr std::uint32_t kBrass = 0xE2AE48;
constexpr std::uint32_t kSteel = 0xCBD5DD;
constexpr std::uint32_t kIron = 0x4A505A;
constexpr std::uint32_t kWood = 0xA06E3E;
constexpr std::uint32_t kDarkWood = 0x654126;
constexpr std::uint32_t kPaleWood = 0xD0A56A;
constexpr std::uint32_t kLeather = 0x6E4527;
constexpr std::uint32_t kLinen = 0xF2E9D4;
constexpr std::uint32_t kBone = 0xE3DFC6;
constexpr std::uint32_t kInk = 0x26222B;
constexpr std::uint32_t kRed = 0xC2412D;
constexpr std::uint32_t kCoral = 0xF27D6A;
constexpr std::uint32_t kLeaf = 0x58A943;
constexpr std::uint32_t kTurquoise = 0x35CDBF;
constexpr std::uint32_t kGhostLight = 0x8CFFC0;
constexpr std::uint32_t kFlame = 0xFFB338;
constexpr std::uint32_t kThatch = 0xDDB45C;
constexpr std::uint32_t kPlaster = 0xF1E6CF;
constexpr std::uint32_t kStone = 0x9D988E;

} // namespace tw::models
