#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// RGBA pixels in main memory. Row 0 is the bottom one, as in texture and screen coordinates.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG file's bytes, or an SVG file's at its own size. Alpha is straight. Throws on anything else.
    static Bitmap decode(std::string_view bytes);
    /// Draws an SVG as large as fits the size with its proportions kept. Alpha is straight.
    static Bitmap rasterizeSvg(std::string_view svg, int width, int height);
    void savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    /// Throws outside the picture.
    Color32& at(int x, int y);
    const Color32& at(int x, int y) const;
    std::vector<Color32>& pixels() { return _pixels; }
    const std::vector<Color32>& pixels() const { return _pixels; }

    /// Overwrites the pixels under `patch`, whose bottom left corner goes to (x, y). It must fit.
    void paste(const Bitmap& patch, int x, int y);
    void premultiplyAlpha();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

} // namespace tw
