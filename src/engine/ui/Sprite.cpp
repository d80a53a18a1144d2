#include "engine/ui/Sprite.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/SvgDocument.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace tw {
namespace {

constexpr int kTexturesKept = 4;
constexpr int kDeepestAlias = 8;

constexpr float kLargestRaster = 2560;
/// Below this a picture is drawn faster than threads are started.
constexpr std::int64_t kSmallestBandedPixels = 256 * 256;
constexpr int kMostBands = 4;

std::uint64_t lastSpriteId = 0;

/// How much each source pixel of a row or column covers of one pixel of the result.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

/// Pixel `i` of the result covers [i * step, (i + 1) * step) of the source.
std::vector<Footprint> footprints(int sourceLength, int length) {
    const float step = float(sourceLength) / float(length);
    std::vector<Footprint> result(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const float start = float(i) * step;
        const float end = std::min(start + step, float(sourceLength));
        Footprint& footprint = result[std::size_t(i)];
        footprint.first = int(start);
        for (int source = footprint.first; float(source) < end; ++source) {
            footprint.weights.push_back(std::min(end, float(source + 1)) - std::max(start, float(source)));
        }
    }
    return result;
}

/// A byte of the result, from a value in byte units.
std::uint8_t toByte(float value) {
    constexpr float kLargest = 255;
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, kLargest) + 0.5f) : 0;
}

/// The four channels of a pixel, summed side by side. Each lane does what a float of its own would, in the same
/// order, so the result is the same to the bit, in fewer instructions.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

/// The mean of the pixels under each pixel of the result, each counting by how much of it is covered and by its alpha,
/// so that clear pixels darken nothing. The mean is taken along the rows first and then down the columns. Portraits
/// are shrunk while a battle plays, so the sums stay in byte units, four channels at once, and the pixels are reached
/// without bounds checks, which cost more than the sums.
Bitmap resampled(const Bitmap& source, int width, int height) {
    const std::vector<Footprint> across = footprints(source.width(), width);
    const std::vector<Footprint> down = footprints(source.height(), height);
    const auto sourceWidth = std::size_t(source.width());
    const auto targetWidth = std::size_t(width);

    // Colours are weighted by alpha: in units of a byte squared, and alpha in units of a byte.
    std::vector<Lanes> weighted(sourceWidth);
    std::vector<Lanes> rows(targetWidth * std::size_t(source.height()), Lanes{});
    for (std::size_t y = 0; y < std::size_t(source.height()); ++y) {
        const Color32* row = &source.pixels()[y * sourceWidth];
        for (std::size_t x = 0; x < sourceWidth; ++x) {
            const auto alpha = float(row[x].a);
            weighted[x] = Lanes{float(row[x].r), float(row[x].g), float(row[x].b), 1} * alpha;
        }
        Lanes* target = &rows[y * targetWidth];
        for (std::size_t x = 0; x < targetWidth; ++x) {
            const Footprint& footprint = across[x];
            const Lanes* covered = &weighted[std::size_t(footprint.first)];
            Lanes sum{};
            for (std::size_t i = 0; i < footprint.weights.size(); ++i) {
                sum = sum + covered[i] * footprint.weights[i];
            }
            target[x] = sum;
        }
    }

    const float area = float(source.width()) / float(width) * float(source.height()) / float(height);
    Bitmap result(width, height);
    std::vector<Lanes> sums(targetWidth);
    for (std::size_t y = 0; y < std::size_t(height); ++y) {
        const Footprint& footprint = down[y];
        std::fill(sums.begin(), sums.end(), Lanes{});
        for (std::size_t i = 0; i < footprint.weights.size(); ++i) {
            const Lanes* row = &rows[(std::size_t(footprint.first) + i) * targetWidth];
            const float weight = footprint.weights[i];
            for (std::size_t x = 0; x < targetWidth; ++x) {
                sums[x] = sums[x] + row[x] * weight;
            }
        }
        Color32* target = &result.pixels()[y * targetWidth];
        for (std::size_t x = 0; x < targetWidth; ++x) {
            const Lanes& sum = sums[x];
            if (sum[3] > 0) {
                target[x] = {toByte(sum[0] / sum[3]), toByte(sum[1] / sum[3]), toByte(sum[2] / sum[3]),
                             toByte(sum[3] / area)};
            }
        }
    }
    return result;
}

Ptr<Sprite> fromDocument(SvgDocument document) {
    if (document.sameAs.empty()) {
        return make<Sprite>(std::move(document));
    }
    // Files are downloaded, so a circle of them must end in an error.
    static int depth = 0;
    ++depth;
    const ScopeExit leave([] { --depth; });
    if (depth > kDeepestAlias) {
        throw Error("data-same-as leads in a circle");
    }
    return make<Sprite>(*Assets::load<Sprite>(document.sameAs), std::move(document.id));
}

/// The SVG rasteriser draws on one thread, and a picture as large as the screen, such as the splash screen's, takes
/// it long enough to hold up the first frame: such a picture is drawn in bands of rows, one to a thread.
Bitmap rasterizeInBands(const SvgDocument& document, int width, int height) {
    const int bands =
        std::min(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands), height);
    if (static_cast<std::int64_t>(width) * height < kSmallestBandedPixels || bands == 1 ||
        !document.isDrawnAlikeInBands()) {
        return Bitmap::rasterizeSvg(document.stretchedTo(width, height), width, height);
    }
    std::vector<std::future<Bitmap>> parts;
    for (int band = 0; band < bands; ++band) {
        const int first = height * band / bands;
        const int count = height * (band + 1) / bands - first;
        parts.push_back(std::async(std::launch::async, [text = document.rowsOf(width, height, first, count), width,
                                                        count] { return Bitmap::rasterizeSvg(text, width, count); }));
    }
    // A bitmap's first row is its bottom one, and the first band the top one.
    Bitmap whole(width, height);
    int top = height;
    for (std::future<Bitmap>& part : parts) {
        const Bitmap band = part.get();
        if (band.width() != width || band.height() > top) {
            throw Error("The rasteriser drew a band of another size than asked");
        }
        top -= band.height();
        std::copy_n(&band.at(0, 0), std::size_t(band.width()) * std::size_t(band.height()), &whole.at(0, top));
    }
    return whole;
}

} // namespace

List<Ptr<Sprite>> Sprite::load(const AssetFile& file) {
    try {
        if (file.extension() == "png") {
            return {make<Sprite>(Bitmap::decode(file.bytes()))};
        }
        SvgDocument document = SvgDocument::parse(file.bytes());
        List<Ptr<Sprite>> sprites;
        for (SvgDocument& child : document.children()) {
            sprites.push_back(fromDocument(std::move(child)));
        }
        if (sprites.empty()) {
            // A lone sprite is named after its file.
            document.id.clear();
            sprites.push_back(fromDocument(std::move(document)));
        }
        return sprites;
    } catch (const Error& error) {
        throw Error(file.location() + ": " + error.what());
    }
}

Ptr<Sprite> Sprite::fromSvg(std::string_view svg) {
    return make<Sprite>(SvgDocument::parse(svg));
}

Sprite::Sprite(SvgDocument document)
    : _document(std::make_unique<SvgDocument>(std::move(document))), _id(++lastSpriteId) {
    if (_document->viewBox.empty() || size().x <= 0 || size().y <= 0) {
        throw Error("A sprite needs a viewBox, or a width and a height");
    }
    if (border().total().x > size().x || border().total().y > size().y) {
        throw Error("The borders of data-slice are larger than the sprite");
    }
    setName(_document->id);
}

Sprite::Sprite(Bitmap bitmap)
    : _document(std::make_unique<SvgDocument>()),
      _bitmap(std::make_unique<Bitmap>(std::move(bitmap))),
      _id(++lastSpriteId) {
    _document->size = {float(_bitmap->width()), float(_bitmap->height())};
}

Sprite::Sprite(const Sprite& original, std::string name)
    : _document(std::make_unique<SvgDocument>(*original._document)),
      _bitmap(original._bitmap ? std::make_unique<Bitmap>(*original._bitmap) : nullptr),
      _id(original._id) {
    setName(std::move(name));
}

Sprite::~Sprite() = default;

Vec2 Sprite::size() const {
    return _document->size;
}

Insets Sprite::border() const {
    return _document->border;
}

Vec2 Sprite::pivot() const {
    return _document->pivot;
}

Vec2 Sprite::largestRaster() const {
    return _bitmap ? size() : Vec2::one() * kLargestRaster;
}

Bitmap Sprite::rasterize(int width, int height) const {
    return _bitmap ? resampled(*_bitmap, width, height) : rasterizeInBands(*_document, width, height);
}

Ptr<Texture> Sprite::texture() const {
    return texture(int(std::ceil(size().x)), int(std::ceil(size().y)));
}

Ptr<Texture> Sprite::texture(int width, int height) const {
    Ptr<Texture> found =
        _textures.find([&](const Ptr<Texture>& kept) { return kept->width() == width && kept->height() == height; });
    if (!found) {
        found = make<Texture>(rasterize(width, height));
        found->setName(name());
        if (_textures.count() == kTexturesKept) {
            _textures.takeFirst();
        }
        _textures.push_back(found);
    }
    return found;
}

} // namespace tw
