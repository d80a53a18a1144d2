/*
 * Keeps the drawing surface's size and density for the whole process.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace tw::Screen {

namespace {

int currentWidth = 1280;
int currentHeight = 720;
float currentDpi = 160;

} // namespace

int width() {
    return currentWidth;
}

int height() {
    return currentHeight;
}

Vec2 size() {
    return {static_cast<float>(currentWidth), static_cast<float>(currentHeight)};
}

float aspect() {
    return size().x / size().y;
}

float dpi() {
    return currentDpi;
}

void setSize(int width, int height) {
    // At least one pixel each way, so that aspect never divides by zero: 0 by 0 becomes 1 by 1.
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
}

void setDpi(float dpi) {
    currentDpi = dpi;
}

} // namespace tw::Screen
