/*
 * Renders shapes to a PNG in software. `draw` projects front faces along z without perspective,
 * `fill` turns each into colour and depth samples, and `savePng` averages blocks of 3 by 3 samples
 * into pixels. A backdrop overwrites colours but leaves depths alone, so it has to be painted
 * before the shapes.
 */
#include "models/Picture.h"

#include <zlib.h>

#include <fstream>

namespace tw::models {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 3;

// A face has one normal and so one flat colour. The clamps keep lights behind the face from
// darkening it. Square to the key light the sum is (1.14, 1.09, 1.04), so bright paint can go
// above 1.
Color lit(const Face& face) {
    const Vec3 normal = face.normal();
    const float key = std::max(0.0f, Vec3::dot(normal, Vec3(0.45f, 0.55f, 0.7f).normalized()));
    const float rim = std::max(0.0f, Vec3::dot(normal, Vec3(-0.9f, 0.3f, -0.3f).normalized()));
    const Color light = Color(0.56f, 0.55f, 0.62f) + Color(0.58f, 0.54f, 0.42f) * key + Color(0.2f, 0.3f, 0.36f) * rim;
    return (face.paint.color * light).withAlpha(1);
}

std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string result(size, '\0');
    compress(reinterpret_cast<Bytef*>(result.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return result.substr(0, size);
}

} // namespace

Picture::Picture(int width, int height)
    : _width(width * kSamples),
      _height(height * kSamples),
      _samples(_width * _height, Color::clear()),
      _depths(_width * _height, -math::kInfinity) {}

void Picture::paintBackdrop(Color middle, Color edge) {
    constexpr float kRays = 14;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Vec2 offset(static_cast<float>(x) / _width - 0.5f, static_cast<float>(y) / _height - 0.42f);
            // Over a full turn the sine is positive 14 times, which makes 14 wedges that lie 0.08
            // further towards the edge colour.
            const float ray = std::sin(std::atan2(offset.y, offset.x) * kRays) > 0 ? 0.08f : 0;
            _samples[y * _width + x] = Color::lerp(middle, edge, offset.length() * 1.45f + ray);
        }
    }
}

void Picture::draw(const Shape& shape, Vec2 middle, float span) {
    // `span` is the height in model units that fills the picture: with 300 samples and a span of
    // 2, one unit is 150 samples.
    const float scale = _height / span;
    for (const Face& face : shape.faces) {
        // This also drops faces seen edge-on, whose projected area, a divisor in `fill`, is zero.
        if (face.normal().z <= 0) {
            continue;
        }
        std::array<Vec3, 3> corners;
        for (int i = 0; i < 3; ++i) {
            const Vec3 at = face.corners[i].position;
            // Rows count downwards, so y is subtracted. The view is from positive z, where +x lies
            // to the left in a left-handed space, so x is subtracted too.
            corners[i] = {_width / 2.0f - (at.x - middle.x) * scale, _height / 2.0f - (at.y - middle.y) * scale, at.z};
        }
        fill(corners, lit(face));
    }
}

void Picture::fill(const std::array<Vec3, 3>& corners, Color color) {
    const auto [a, b, c] = corners;
    // Clipping the box to the picture keeps the indices below in range. For a triangle wholly
    // outside, the loops do not run.
    const Vec3 low = Vec3::max(Vec3::min(a, Vec3::min(b, c)), {});
    const Vec3 high = Vec3::min(Vec3::max(a, Vec3::max(b, c)), Vec3(_width - 1, _height - 1, 0));
    const float area = Vec2::cross((b - a).xy(), (c - a).xy());
    for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
        for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
            const Vec2 sample = Vec2(x + 0.5f, y + 0.5f) - a.xy();
            // These are the weights of b and c at the sample's centre, and a has the rest.
            // Dividing by the signed area makes the test work for either winding. With 0.25 each,
            // the depth is half of a's and a quarter of each other's. A larger z is nearer, and at
            // equal depth the earlier face stays.
            const float towardsB = Vec2::cross(sample, (c - a).xy()) / area;
            const float towardsC = Vec2::cross((b - a).xy(), sample) / area;
            const float depth = a.z + (b.z - a.z) * towardsB + (c.z - a.z) * towardsC;
            if (towardsB >= 0 && towardsC >= 0 && towardsB + towardsC <= 1 && depth > _depths[y * _width + x]) {
                _depths[y * _width + x] = depth;
                _samples[y * _width + x] = color;
            }
        }
    }
}

Color32 Picture::averageAt(int x, int y) const {
    Color sum = Color::clear();
    for (int i = 0; i < kSamples * kSamples; ++i) {
        sum = sum + _samples[(y + i / kSamples) * _width + x + i % kSamples];
    }
    // Dividing by the summed alpha keeps empty samples from darkening an edge: 3 opaque red
    // samples out of 9 give full red at an alpha of one third.
    return sum.a > 0 ? (sum * (1 / sum.a)).withAlpha(sum.a / (kSamples * kSamples)).toBytes() : Color32();
}

void Picture::savePng(const std::filesystem::path& path) const {
    std::string rows;
    for (int y = 0; y < _height; y += kSamples) {
        rows += '\0'; // no filter
        for (int x = 0; x < _width; x += kSamples) {
            const Color32 pixel = averageAt(x, y);
            rows.append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
        }
    }
    const std::string eightBitRgba = {8, 6, 0, 0, 0};
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << "\x89PNG\r\n\x1A\n"
         << pngChunk("IHDR", bigEndian(_width / kSamples) + bigEndian(_height / kSamples) + eightBitRgba)
         << pngChunk("IDAT", deflated(rows)) << pngChunk("IEND", "") << std::flush;
    if (!file) {
        throw Error("Cannot write " + path.string());
    }
}

} // namespace tw::models
