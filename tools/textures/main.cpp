// Writes the textures that are computed rather than drawn: the sea's pattern and the colour lookup tables.

#include "Png.h"
#include "base/Random.h"

#include <cstdio>

namespace tw {
namespace {

constexpr int kPatternSize = 512;
constexpr int kCellsAcross = 10;
constexpr int kLutSize = 16;
constexpr float kTurn = 2 * math::kPi;

/// A sum of sine waves that each fit the unit square a whole number of times, so it tiles.
class Swell {
public:
    Swell(std::uint64_t seed, int count, float lowest, float highest) {
        Random random(seed);
        for (int i = 0; i < count; ++i) {
            const float frequency = math::lerp(lowest, highest, static_cast<float>(i) / static_cast<float>(count));
            const float heading = random.range(0, kTurn);
            const Vec2 cycles(std::round(std::cos(heading) * frequency), std::round(std::sin(heading) * frequency));
            _waves.push_back({cycles, random.range(0, kTurn), 1 / frequency});
            _power += 1 / (frequency * frequency);
        }
    }

    /// Mostly between -1 and 1.
    float at(Vec2 point) const {
        float sum = 0;
        for (const Wave& wave : _waves) {
            sum += wave.height * std::sin(Vec2::dot(wave.cycles, point) * kTurn + wave.phase);
        }
        return sum / std::sqrt(_power) * 0.6f;
    }

private:
    struct Wave {
        Vec2 cycles;
        float phase;
        float height;
    };

    std::vector<Wave> _waves;
    float _power = 0;
};

/// 1 on the borders of a tiling net of rounded cells, falling to 0 inside them.
float cellBorder(Vec2 point) {
    constexpr float kSharpness = 9;
    const Vec2 scaled = point * kCellsAcross;
    float nearest = math::kInfinity;
    float softSum = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const Vec2 cell(std::floor(scaled.x) + dx, std::floor(scaled.y) + dy);
            Random random(static_cast<std::uint64_t>(math::repeat(cell.x, kCellsAcross) * 131 +
                                                     math::repeat(cell.y, kCellsAcross) + 7));
            const float distance = Vec2::distance(scaled, cell + Vec2{random.nextFloat(), random.nextFloat()});
            nearest = std::min(nearest, distance);
            softSum += std::exp(-kSharpness * distance);
        }
    }
    // The share that the other cells have in this point is a half on a border, and more where borders meet.
    return (1 - std::exp(-kSharpness * nearest) / softSum) * 1.5f;
}

/// Red and green: the slope of the ripples. Blue: the net of light. Alpha: broad patches.
void writeSeaPattern(const std::filesystem::path& path) {
    const Swell slopeX(1, 36, 3, 15);
    const Swell slopeZ(2, 36, 3, 15);
    const Swell patches(3, 48, 1.4f, 13);
    writePng(path, kPatternSize, kPatternSize, [&](int x, int y) {
        const Vec2 point = Vec2(static_cast<float>(x), static_cast<float>(y)) / kPatternSize;
        const Vec2 slope(slopeX.at(point), slopeZ.at(point));
        const Vec2 ripple(slopeX.at(point * 3), slopeZ.at(point * 3));
        return Color(0.5f + slope.x * 0.4f, 0.5f + slope.y * 0.4f, cellBorder(point + slope * 0.011f + ripple * 0.003f),
                     0.5f + patches.at(point) * 0.4f)
            .toBytes();
    });
}

/// Tints the shadows and the highlights apart, and adds a little contrast.
void writeLut(const std::filesystem::path& path, Vec3 shadows, Vec3 highlights) {
    writePng(path, kLutSize * kLutSize, kLutSize, [&](int x, int y) {
        Vec3 color = Vec3(x % kLutSize, kLutSize - 1 - y, x / kLutSize) / (kLutSize - 1);
        const float light = Vec3::dot(color, {0.299f, 0.587f, 0.114f});
        for (int channel = 0; channel < 3; ++channel) {
            color[channel] = math::lerp(color[channel], math::smoothStep(0, 1, color[channel]), 0.22f);
        }
        color += Vec3::lerp(shadows, highlights, light);
        return Color(color.x, color.y, color.z).toBytes();
    });
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: generate-textures <output folder>\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "packaged" / "Textures";
        tw::writeSeaPattern(folder / "SeaPattern.png");
        tw::writeLut(folder / "Luts" / "Warm.png", {-0.01f, 0.0f, 0.03f}, {0.04f, 0.01f, -0.04f});
        tw::writeLut(folder / "Luts" / "Dusk.png", {0.02f, -0.02f, 0.06f}, {-0.02f, 0.0f, 0.01f});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
