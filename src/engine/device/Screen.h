#pragma once

#include "engine/math/Vec.h"

/// The surface that the game draws on. There is one pixel space: these pixels, counted from the bottom left corner, are
/// those of the frame buffer, of cameras and of touches, whatever the desktop's scaling.
namespace tw::Screen {

int width();
int height();
Vec2 size();
float aspect();
float dpi();

/// For the window, and for tests that try another shape.
void setSize(int width, int height);
void setDpi(float dpi);

} // namespace tw::Screen
