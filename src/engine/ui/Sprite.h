#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Insets.h"

#include <memory>

namespace tw {

class AssetFile;
class Bitmap;
class Texture;
struct SvgDocument;

/// A picture for an `Image`, from an SVG or PNG file; it is rasterised at whatever size it is shown. A file of several
/// `<svg id="...">` elements is a sheet: `Assets::findAll<Sprite>` gives its sprites in order, and "sheet#id" names
/// one.
class Sprite : public Asset {
public:
    /// The sprites of a file.
    static List<Ptr<Sprite>> load(const AssetFile& file);
    static Ptr<Sprite> fromSvg(std::string_view svg);

    explicit Sprite(SvgDocument document);
    explicit Sprite(Bitmap bitmap);
    /// The same picture under another name.
    Sprite(const Sprite& original, std::string name);
    ~Sprite() override;

    /// In interface units.
    Vec2 size() const;
    /// The edges that keep their size when the sprite is stretched.
    Insets border() const;
    /// As fractions of the size, from the bottom left corner.
    Vec2 pivot() const;
    /// Never used again in this process.
    std::uint64_t id() const { return _id; }

    /// The picture alone in a texture, one texel to a unit and with straight alpha: for materials.
    Ptr<Texture> texture() const;
    Ptr<Texture> texture(int width, int height) const;
    /// The most pixels that are worth asking for.
    Vec2 largestRaster() const;
    Bitmap rasterize(int width, int height) const;

private:
    /// For a PNG it holds only the size.
    std::unique_ptr<SvgDocument> _document;
    std::unique_ptr<Bitmap> _bitmap;
    std::uint64_t _id;
    mutable List<Ptr<Texture>> _textures;
};

} // namespace tw
