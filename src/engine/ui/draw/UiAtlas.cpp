#include "engine/ui/draw/UiAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstring>

namespace tw {
namespace {

constexpr int kPageSize = 2048;
/// Pictures with straight alpha are the few masks that materials of their own repaint.
constexpr int kStraightPageSize = 1024;
/// A larger picture, such as a backdrop, gets a texture of its own.
constexpr int kLargestPacked = 512;
constexpr int kShelfStep = 8;
constexpr std::int64_t kTexelBudget = std::int64_t(6) * kPageSize * kPageSize;
constexpr int kWhiteSize = 2;
/// The clear margin round a glyph, and the gutter round that, which repeats the margin and so is clear too.
constexpr int kGlyphMargin = 1;
constexpr int kGutter = 1;

/// Repeats the edge pixels all round, so that filtering never reaches a neighbour.
Bitmap withGutter(const Bitmap& source) {
    Bitmap result(source.width() + 2, source.height() + 2);
    for (int y = 0; y < result.height(); ++y) {
        const Color32* row = &source.at(0, std::clamp(y - 1, 0, source.height() - 1));
        Color32* target = &result.at(0, y);
        target[0] = row[0];
        std::copy_n(row, source.width(), target + 1);
        target[source.width() + 1] = row[source.width() - 1];
    }
    return result;
}

/// Bottom row first, and with a clear margin, which gives scaled and turned text its soft edge.
Bitmap toBitmap(const GlyphBitmap& glyph, int border) {
    Bitmap result(glyph.width + 2 * border, glyph.height + 2 * border);
    const std::size_t rowBytes = std::size_t(glyph.width) * sizeof(Color32);
    for (int row = 0; row < glyph.height; ++row) {
        std::memcpy(static_cast<void*>(&result.at(border, glyph.height - 1 - row + border)),
                    &glyph.rgba[row * rowBytes], rowBytes);
    }
    return result;
}

} // namespace

std::size_t UiAtlas::GlyphKeyHash::operator()(const GlyphKey& key) const {
    constexpr std::size_t kMultiplier = 1000003;
    std::size_t hash = std::hash<const void*>()(key.face) * kMultiplier + key.glyph;
    for (const float length : {key.size, key.phase, key.outline}) {
        hash = hash * kMultiplier + std::size_t(length * 16);
    }
    return hash;
}

UiAtlas& UiAtlas::instance() {
    static UiAtlas atlas;
    return atlas;
}

TextureRegion UiAtlas::sprite(const Sprite& sprite, int width, int height) {
    TextureRegion& region = _sprites[{sprite.id(), width, height}];
    if (!region.texture) {
        Bitmap bitmap = sprite.rasterize(width, height);
        bitmap.premultiplyAlpha();
        region = add(std::move(bitmap), _pages, kPageSize);
    }
    return region;
}

TextureRegion UiAtlas::straightSprite(const Sprite& sprite, int width, int height) {
    TextureRegion& region = _straightSprites[{sprite.id(), width, height}];
    if (!region.texture) {
        region = add(sprite.rasterize(width, height), _straightPages, kStraightPageSize);
    }
    return region;
}

const AtlasGlyph& UiAtlas::glyph(const FontFace& face, const GlyphRequest& request) {
    const auto [entry, isNew] =
        _glyphs.try_emplace({&face, request.glyph, request.size, request.phase, request.outline});
    if (isNew) {
        const GlyphBitmap glyph = face.rasterize(request);
        if (!glyph.rgba.empty()) {
            const Rect pixels(float(glyph.left - 1), float(glyph.top - glyph.height - 1), float(glyph.width + 2),
                              float(glyph.height + 2));
            // The glyph goes on its page with its margin and gutter in one copy.
            const bool packs = std::max(glyph.width, glyph.height) + 2 * kGlyphMargin <= kLargestPacked;
            entry->second = {packs ? pack(toBitmap(glyph, kGlyphMargin + kGutter), _pages, kPageSize)
                                   : add(toBitmap(glyph, kGlyphMargin), _pages, kPageSize),
                             pixels};
        }
    }
    return entry->second;
}

TextureRegion UiAtlas::white() {
    if (!_white.texture) {
        _white = add(Bitmap(kWhiteSize, kWhiteSize, Color::white().toBytes()), _pages, kPageSize);
    }
    return _white;
}

UiAtlas::Shelf* UiAtlas::findShelf(Page& page, int width, int height, int pageSize) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : page.shelves) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight + shelfHeight / 2;
        if (suits && shelf.used + width <= pageSize) {
            return &shelf;
        }
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    return top + shelfHeight <= pageSize ? &page.shelves.emplace_back(Shelf{top, shelfHeight}) : nullptr;
}

TextureRegion UiAtlas::add(Bitmap bitmap, std::vector<Page>& pages, int pageSize) {
    if (std::max(bitmap.width(), bitmap.height()) > kLargestPacked) {
        _texels += std::int64_t(bitmap.width()) * bitmap.height();
        return {make<Texture>(std::move(bitmap))};
    }
    return pack(withGutter(bitmap), pages, pageSize);
}

TextureRegion UiAtlas::pack(const Bitmap& patch, std::vector<Page>& pages, int pageSize) {
    const Vec2 size(float(patch.width() - 2 * kGutter), float(patch.height() - 2 * kGutter));
    _texels += std::int64_t(size.x) * std::int64_t(size.y);
    for (std::size_t index = 0;; ++index) {
        if (index == pages.size()) {
            pages.push_back({make<Texture>(Bitmap(pageSize, pageSize)), {}});
        }
        Page& page = pages[index];
        if (Shelf* shelf = findShelf(page, patch.width(), patch.height(), pageSize)) {
            page.texture->paste(patch, shelf->used, shelf->y);
            const Vec2 corner(float(shelf->used + kGutter), float(shelf->y + kGutter));
            shelf->used += patch.width();
            return {page.texture, Rect(corner / float(pageSize), size / float(pageSize))};
        }
    }
}

void UiAtlas::trim() {
    // What the first frame after a fresh start asks for is in use; a screen over the budget must not restart forever.
    if (_texelsInUse == 0) {
        _texelsInUse = _texels;
    } else if (_texels > _texelsInUse + kTexelBudget) {
        clear();
    }
}

void UiAtlas::clear() {
    const int next = _generation + 1;
    *this = {};
    _generation = next;
}

} // namespace tw
