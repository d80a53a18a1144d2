#pragma once

#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

/// Questions to ask of a rendered frame. Places are fractions of the picture from its bottom left corner.
namespace tw::pixels {

Color at(const Bitmap& picture, float x, float y);
testing::AssertionResult isNear(Color actual, Color expected, float tolerance = 0.03f);
Color average(const Bitmap& picture);
float brightness(Color color);
/// The mean difference of all channels, from 0 to 1.
float difference(const Bitmap& a, const Bitmap& b);
/// The mean squared step between neighbours: blurring lowers it.
float sharpness(const Bitmap& picture);

} // namespace tw::pixels
