#include "engine/text/FontFace.h"

#include "base/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <unordered_map>

namespace tw {
namespace {

constexpr float kSubpixels = 64;
constexpr int kChannels = 4;
/// Past this many shapes a face starts afresh; a screen of text needs a few hundred.
constexpr std::size_t kKeptShapes = 2048;
/// Light text on a dark panel looks thin when coverage is blended as it stands; this thickens the edges a little.
constexpr float kCoverageGamma = 0.85f;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            throw Error("Cannot start the font rasteriser");
        }
        return made;
    }();
    return instance;
}

FT_Pos toFixed(float pixels) {
    return std::lround(pixels * kSubpixels);
}

std::uint8_t correctedCoverage(std::uint8_t coverage) {
    static const auto table = [] {
        std::array<std::uint8_t, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = std::uint8_t(std::lround(255 * std::pow(float(i) / 255, kCoverageGamma)));
        }
        return values;
    }();
    return table[coverage];
}

GlyphBitmap fromCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap result{int(source.width), int(source.rows), glyph.left, glyph.top, {}};
    result.rgba.resize(std::size_t(result.width) * result.height * kChannels);
    std::uint8_t* target = result.rgba.data();
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* row = source.buffer + std::ptrdiff_t(y) * source.pitch;
        for (int x = 0; x < result.width; ++x) {
            std::fill_n(target, kChannels, correctedCoverage(row[x]));
            target += kChannels;
        }
    }
    return result;
}

/// The source pixels that target pixel `index` of `count` covers; never none.
std::pair<int, int> sourceSpan(int index, int count, int sourceCount) {
    const int first = index * sourceCount / count;
    return {first, std::max(first + 1, (index + 1) * sourceCount / count)};
}

/// Colour fonts hold one large BGRA picture per glyph, which is averaged down to the size wanted.
GlyphBitmap fromPicture(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& source = slot.bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) {
        return {};
    }
    const auto scaled = [scale](int length) { return int(std::lround(float(length) * scale)); };
    GlyphBitmap result{std::max(1, scaled(int(source.width))),
                       std::max(1, scaled(int(source.rows))),
                       scaled(slot.bitmap_left),
                       scaled(slot.bitmap_top),
                       {}};
    for (int y = 0; y < result.height; ++y) {
        const auto [top, bottom] = sourceSpan(y, result.height, int(source.rows));
        for (int x = 0; x < result.width; ++x) {
            const auto [left, right] = sourceSpan(x, result.width, int(source.width));
            for (const int channel : {2, 1, 0, 3}) {
                int sum = 0;
                for (int row = top; row < bottom; ++row) {
                    for (int column = left; column < right; ++column) {
                        sum += source.buffer[row * source.pitch + column * kChannels + channel];
                    }
                }
                result.rgba.push_back(std::uint8_t(sum / ((bottom - top) * (right - left))));
            }
        }
    }
    return result;
}

/// Spaces and the marks that steer a text are drawn as nothing in every face.
bool isDrawnAsNothing(char32_t character) {
    switch (u_charType(UChar32(character))) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
        return true;
    default:
        return false;
    }
}

} // namespace

struct FontFace::Impl {
    /// A glyph's shape at a size, hinted and, when `outline` is above 0, grown by that much.
    struct ShapeKey {
        std::uint32_t glyph = 0;
        float size = 0;
        float outline = 0;

        bool operator==(const ShapeKey&) const = default;
    };
    struct ShapeKeyHash {
        std::size_t operator()(const ShapeKey& key) const {
            constexpr std::size_t kMultiplier = 1000003;
            return (std::size_t(key.glyph) * kMultiplier + std::bit_cast<std::uint32_t>(key.size)) * kMultiplier +
                   std::bit_cast<std::uint32_t>(key.outline);
        }
    };

    FT_Face face = nullptr;
    std::array<std::uint32_t, 10> liningDigits{};
    std::unordered_map<std::uint32_t, float> advances;
    std::unordered_map<std::uint32_t, bool> inked;
    /// A text shown for the first time asks for the fill and the outline of each glyph at up to four pen phases. The
    /// shapes differ only in where the pen stands, so each is hinted and stroked once, and the stroker costs far more
    /// than the rasteriser. None when the face could not give the glyph.
    std::unordered_map<ShapeKey, FT_Glyph, ShapeKeyHash> shapes;
    FT_Stroker stroker = nullptr;

    ~Impl() {
        forgetShapes();
        if (stroker) {
            FT_Stroker_Done(stroker);
        }
    }

    void forgetShapes() {
        for (const auto& [key, shape] : shapes) {
            FT_Done_Glyph(shape);
        }
        shapes.clear();
    }

    FT_Glyph shapeOf(const ShapeKey& key) {
        if (const auto found = shapes.find(key); found != shapes.end()) {
            return found->second;
        }
        if (shapes.size() >= kKeptShapes) {
            forgetShapes();
        }
        const FT_Glyph shape = key.outline > 0 ? grownShape(key) : hintedShape(key.glyph, key.size);
        shapes.emplace(key, shape);
        return shape;
    }

    // Light hinting sharpens the horizontal strokes and leaves widths alone.
    FT_Glyph hintedShape(std::uint32_t glyph, float size) const {
        FT_Glyph shape = nullptr;
        if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) != 0 ||
            FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0) {
            return nullptr;
        }
        return shape;
    }

    FT_Glyph grownShape(const ShapeKey& key) {
        const FT_Glyph hinted = shapeOf({key.glyph, key.size, 0});
        FT_Glyph shape = nullptr;
        if (!hinted || FT_Glyph_Copy(hinted, &shape) != 0) {
            return nullptr;
        }
        if (!stroker && FT_Stroker_New(library(), &stroker) != 0) {
            stroker = nullptr;
            return shape;
        }
        FT_Stroker_Set(stroker, toFixed(key.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        return shape;
    }

    /// Some faces map whole blocks (ideographs, in a Korean face) to glyphs without a single stroke. Such a glyph is no
    /// glyph of the character: asked for it, the face answers none, so that the next face draws it.
    bool hasInk(std::uint32_t glyph) {
        const auto [entry, isNew] = inked.try_emplace(glyph, true);
        if (isNew && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
            entry->second = face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points > 0;
        }
        return entry->second;
    }

    float pictureSize() const { return face->size->metrics.y_ppem; }

    /// Book faces default to old-style figures, whose zero reads as a letter; counters need the lining ones.
    void findLiningDigits() {
        static constexpr std::array kNames = {"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                              "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
        for (std::size_t digit = 0; digit < kNames.size(); ++digit) {
            liningDigits[digit] = FT_Get_Name_Index(face, kNames[digit]);
        }
    }
};

FontFace& FontFace::open(const std::string& path) {
    static std::map<std::string, FontFace> faces;
    return faces.try_emplace(path, path).first->second;
}

FontFace::FontFace(const std::string& path) : _impl(std::make_unique<Impl>()) {
    if (FT_New_Face(library(), path.c_str(), 0, &_impl->face) != 0) {
        throw Error("Cannot read the font file " + path);
    }
    if (isColored()) {
        FT_Select_Size(_impl->face, 0);
    } else {
        _impl->findLiningDigits();
    }
}

FontFace::~FontFace() {
    FT_Done_Face(_impl->face);
}

bool FontFace::isColored() const {
    return FT_HAS_COLOR(_impl->face) && FT_HAS_FIXED_SIZES(_impl->face);
}

std::uint32_t FontFace::glyphOf(char32_t character) const {
    if (character >= U'0' && character <= U'9' && _impl->liningDigits[character - U'0'] != 0) {
        return _impl->liningDigits[character - U'0'];
    }
    const std::uint32_t glyph = FT_Get_Char_Index(_impl->face, character);
    if (glyph == 0 || isColored() || isDrawnAsNothing(character) || _impl->hasInk(glyph)) {
        return glyph;
    }
    return 0;
}

float FontFace::advance(std::uint32_t glyph) const {
    const auto [entry, isNew] = _impl->advances.try_emplace(glyph, 0.0f);
    if (!isNew) {
        return entry->second;
    }
    const FT_Face face = _impl->face;
    FT_Fixed units = 0;
    if (isColored()) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) == 0) {
            entry->second = float(face->glyph->advance.x) / kSubpixels / _impl->pictureSize();
        }
    } else if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = float(units) / face->units_per_EM;
    }
    return entry->second;
}

float FontFace::kerning(std::uint32_t left, std::uint32_t right) const {
    FT_Vector units{};
    if (!FT_HAS_KERNING(_impl->face) || FT_Get_Kerning(_impl->face, left, right, FT_KERNING_UNSCALED, &units) != 0) {
        return 0;
    }
    return float(units.x) / _impl->face->units_per_EM;
}

GlyphBitmap FontFace::rasterize(const GlyphRequest& request) const {
    const FT_Face face = _impl->face;
    if (isColored()) {
        const bool loaded = FT_Load_Glyph(face, request.glyph, FT_LOAD_COLOR) == 0;
        return loaded ? fromPicture(*face->glyph, request.size / _impl->pictureSize()) : GlyphBitmap{};
    }
    const FT_Glyph shape = _impl->shapeOf({request.glyph, request.size, request.outline > 0 ? request.outline : 0});
    if (!shape) {
        return {};
    }
    // Without taking the shape, the rasteriser moves it to the pen and back, by whole 64ths, so it is kept as it was.
    FT_Vector origin{toFixed(request.phase), 0};
    FT_Glyph image = shape;
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, &origin, false) == 0) {
        result = fromCoverage(*reinterpret_cast<FT_BitmapGlyph>(image));
    }
    if (image != shape) {
        FT_Done_Glyph(image);
    }
    return result;
}

} // namespace tw
