/*
 * Holds the chosen quality level as one process-wide index that `setLevel` checks against `names`,
 * so that `particleShare` can look up its table unchecked, and rates the graphics device
 * independently of that level.
 */
#include "engine/render/QualitySettings.h"

#include "base/Text.h"
#include "engine/render/Graphics.h"

#include <thread>

namespace tw::QualitySettings {

namespace {

// One share for each entry of `names`, in the same order.
const List<float> kParticleShares{0.6f, 0.8f, 1.0f, 1.0f};
constexpr float kSoftwareScore = 1;
constexpr float kHardwareScore = 4.25f;
constexpr float kScorePerCore = 0.125f;

int currentLevel = 2;

} // namespace

const List<std::string>& names() {
    static const List<std::string> all{"Low", "Medium", "High", "Ultra"};
    return all;
}

int level() {
    return currentLevel;
}

void setLevel(int index) {
    if (!names().hasIndex(index)) {
        throw Error("There is no quality configuration " + std::to_string(index));
    }
    currentLevel = index;
}

float particleShare() {
    return kParticleShares[currentLevel];
}

float rateDevice() {
    if (!Graphics::hasDevice()) {
        return 0;
    }
    if (Graphics::rasterizesOnProcessor()) {
        return kSoftwareScore;
    }
    // GL ES tells nothing of a device's speed; the number of cores at least tells its class.
    return kHardwareScore + kScorePerCore * static_cast<float>(std::thread::hardware_concurrency());
}

} // namespace tw::QualitySettings
