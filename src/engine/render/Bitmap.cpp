/*
 * Converts between pictures kept bottom row first and SDL surfaces, which start at the top.
 * Decoding opens the bytes as a stream, loads a surface, converts it to RGBA and copies it row by
 * row in reverse; saving goes the same way back. SDL handles sit in owning pointers, so an error
 * thrown midway still frees them.
 */
#include "engine/render/Bitmap.h"

#include "base/Error.h"
#include "base/Format.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tw {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface checked(SDL_Surface* surface) {
    if (!surface) {
        throw Error(format("Not a usable picture: {0}", SDL_GetError()));
    }
    return {surface, SDL_FreeSurface};
}

// The bytes are not copied, so they must outlive the stream.
Stream open(std::string_view bytes) {
    if (bytes.empty()) {
        throw Error("Not a usable picture: it is empty");
    }
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Surfaces store their top row first.
char* rowOf(SDL_Surface& surface, int y) {
    // In a picture 4 high, row 0 is the surface's row 3. Rows are stepped by pitch because they
    // may be padded.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Bitmap toBitmap(const Surface& source) {
    const Surface rgba = checked(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    // A picture of no width has no pixel at (0, y), and asking for one would throw.
    for (int y = 0; y < rgba->h && !bitmap.empty(); ++y) {
        std::memcpy(&bitmap.at(0, y), rowOf(*rgba, y), sizeof(Color32) * rgba->w);
    }
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw Error(format("A picture cannot measure {0} x {1}", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::decode(std::string_view bytes) {
    const Stream stream = open(bytes);
    // The PNG test leaves the stream where it was, so the loader reads from the start; all other
    // bytes are tried as SVG.
    return toBitmap(checked(IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadSVG_RW(stream.get())));
}

Bitmap Bitmap::rasterizeSvg(std::string_view svg, int width, int height) {
    // The temporary stream lives to the end of the statement, past the load.
    return toBitmap(checked(IMG_LoadSizedSVG_RW(open(svg).get(), width, height)));
}

void Bitmap::savePng(const std::string& path) const {
    const Surface surface = checked(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < _height; ++y) {
        std::memcpy(rowOf(*surface, y), &at(0, y), sizeof(Color32) * _width);
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error(format("Cannot write {0}: {1}", path, SDL_GetError()));
    }
}

const Color32& Bitmap::at(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw Error(format("({0}, {1}) is outside a picture of {2} x {3}", x, y, _width, _height));
    }
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

Color32& Bitmap::at(int x, int y) {
    return const_cast<Color32&>(std::as_const(*this).at(x, y));
}

void Bitmap::paste(const Bitmap& patch, int x, int y) {
    if (patch.empty()) {
        return;
    }
    // Checked before the first row is copied, so a patch that does not fit changes nothing.
    if (x < 0 || y < 0 || x + patch._width > _width || y + patch._height > _height) {
        throw Error("The patch does not fit into the picture");
    }
    for (int row = 0; row < patch._height; ++row) {
        std::copy_n(&patch.at(0, row), patch._width, &at(x, y + row));
    }
}

void Bitmap::premultiplyAlpha() {
    for (Color32& pixel : _pixels) {
        // Adding 127 rounds to nearest: 100 at alpha 129 is 50.6 and becomes 51. A second call
        // would darken the pixels again.
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

} // namespace tw
