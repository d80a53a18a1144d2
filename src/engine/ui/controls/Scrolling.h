#pragma once

#include "engine/math/Rect.h"

namespace tw {
class RectTransform;
}

/// The geometry that all scroll views share.
namespace tw::Scrolling {

/// In units a second, and in units: less than these is rest.
inline constexpr float kRestingSpeed = 1;
inline constexpr float kRestingDistance = 0.01f;
/// How quickly the measured speed follows the finger, per second.
inline constexpr float kSpeedResponse = 10;

/// How far the content follows a finger that is `overshoot` past the end: ever less, and never a whole view.
float rubber(float overshoot, float viewLength);
/// A descendant's rectangle in the view's space. It stays exact while the window round the view is scaled, even to
/// nothing.
Rect boundsIn(const RectTransform& view, const RectTransform& inner);
/// The same, but content smaller than the view counts as filling it, and lies where its pivot says.
Rect contentBounds(const RectTransform& view, const RectTransform& content);
/// How far the content is past an end of the view.
Vec2 overshoot(const Rect& view, const Rect& content);
/// (0, 0) shows the content's bottom left corner, (1, 1) its top right.
Vec2 normalizedPosition(const Rect& view, const Rect& content);
/// How far the content must move to come to that normalized position.
float shiftTo(const Rect& view, const Rect& content, int axis, float position);

} // namespace tw::Scrolling
