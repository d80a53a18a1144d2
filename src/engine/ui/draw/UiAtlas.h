#pragma once

#include "engine/ui/draw/UiMesh.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

namespace tw {

class Bitmap;
class FontFace;
class Sprite;
struct GlyphRequest;

/// A glyph in the atlas. `pixels` is where it lies from the pen, y up.
struct AtlasGlyph {
    TextureRegion region;
    Rect pixels;
};

/// Sprites and glyphs, each rasterised at the very size it is shown at and packed side by side as they are asked for,
/// with premultiplied alpha. Sharing the pages lets a whole screen be one draw.
class UiAtlas {
public:
    static UiAtlas& instance();

    TextureRegion sprite(const Sprite& sprite, int width, int height);
    /// The same picture with straight alpha, on pages of its own kind: masks and pictures that a material of their own
    /// repaints share a page, and so a draw.
    TextureRegion straightSprite(const Sprite& sprite, int width, int height);
    const AtlasGlyph& glyph(const FontFace& face, const GlyphRequest& request);
    /// For plain rectangles.
    TextureRegion white();

    /// Starts afresh once the pages hold much more than a screen needs. Call it between frames only.
    void trim();
    void clear();
    /// Changes with every fresh start; graphics then ask for their pictures again.
    int generation() const { return _generation; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        Ptr<Texture> texture;
        std::vector<Shelf> shelves;
    };
    struct GlyphKey {
        const FontFace* face;
        std::uint32_t glyph;
        float size;
        float phase;
        float outline;

        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    using SpriteKey = std::tuple<std::uint64_t, int, int>;

    TextureRegion add(Bitmap bitmap, std::vector<Page>& pages, int pageSize);
    /// A picture that already has its gutter, one pixel wide.
    TextureRegion pack(const Bitmap& patch, std::vector<Page>& pages, int pageSize);
    static Shelf* findShelf(Page& page, int width, int height, int pageSize);

    std::vector<Page> _pages;
    std::vector<Page> _straightPages;
    std::map<SpriteKey, TextureRegion> _sprites;
    std::map<SpriteKey, TextureRegion> _straightSprites;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> _glyphs;
    TextureRegion _white;
    std::int64_t _texels = 0;
    std::int64_t _texelsInUse = 0;
    int _generation = 0;
};

} // namespace tw
