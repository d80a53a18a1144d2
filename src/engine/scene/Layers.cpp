/*
 * Keeps layer names in one list whose index is the layer number, which serves lookups both ways
 * and builds masks from names.
 */
#include "engine/scene/Layers.h"

#include "base/List.h"

namespace tw::Layers {

namespace {

List<std::string>& names() {
    static List<std::string> all = [] {
        List<std::string> own(kCount);
        own[kDefault] = "Default";
        own[kIgnoreRaycast] = "IgnoreRaycast";
        own[kWater] = "Water";
        own[kUI] = "UI";
        return own;
    }();
    return all;
}

} // namespace

int byName(std::string_view name) {
    // Unnamed layers hold an empty name, so without this test an empty one would match the first
    // of them.
    return name.empty() ? -1 : names().indexOf(name);
}

std::string_view nameOf(int layer) {
    return names().hasIndex(layer) ? names()[layer] : std::string_view();
}

void setName(int layer, std::string_view name) {
    names()[layer] = name;
}

int mask(std::initializer_list<std::string_view> layerNames) {
    int bits = 0;
    for (const std::string_view name : layerNames) {
        if (const int layer = byName(name); layer >= 0) {
            // "Water" and "UI" are 4 and 5, giving 16 | 32 = 48.
            bits |= 1 << layer;
        }
    }
    return bits;
}

} // namespace tw::Layers
