#pragma once

#include "models/Shape.h"

#include <filesystem>

namespace tw::models {

/// A small software rasteriser, so that a portrait always shows its model and the build needs no GL.
class Picture {
public:
    Picture(int width, int height);

    /// Fills the picture with a glow that fades from `middle` to `edge`.
    void paintBackdrop(Color middle, Color edge);
    /// Draws a lit shape as seen along -z; `middle` comes to the picture's middle and `span` units fill its height.
    void draw(const Shape& shape, Vec2 middle, float span);
    void savePng(const std::filesystem::path& path) const;

private:
    void fill(const std::array<Vec3, 3>& corners, Color color);
    Color32 averageAt(int x, int y) const;

    int _width;
    int _height;
    List<Color> _samples;
    List<float> _depths;
};

} // namespace tw::models
