#pragma once

#include "engine/render/Bitmap.h"

namespace tw::PictureBlur {

/// The picture softened by a 7 x 7 Gaussian, worked out once on the processor: for a still backdrop, such as the
/// figure behind an offer's card, which a blur pass on every frame would only repeat. Colours are weighed by their
/// alpha, so that transparent surroundings leave no dark fringe.
Bitmap gaussian7x7(const Bitmap& picture);

} // namespace tw::PictureBlur
