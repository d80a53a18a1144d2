#pragma once

#include <initializer_list>
#include <string_view>

/// The 32 layers that sort objects for cameras and ray casts. A mask has the bit `1 << layer` for each layer in it.
namespace tw::Layers {

constexpr int kCount = 32;
constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
constexpr int kWater = 4;
constexpr int kUI = 5;
constexpr int kEverything = ~0;

/// -1 for a name that no layer has.
int byName(std::string_view name);
/// Empty for a layer without a name.
std::string_view nameOf(int layer);
/// The engine names its own layers; the game's come from the packaged "Settings/Layers.names.yaml".
void setName(int layer, std::string_view name);
/// Unknown names add nothing.
int mask(std::initializer_list<std::string_view> names);

constexpr bool contains(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> layer & 1) != 0;
}

} // namespace tw::Layers
