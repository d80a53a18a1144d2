#pragma once

#include "base/Object.h"

namespace tw {

/// Measures that the map's windows share.
namespace MapWindowsLook {

/// A lock button holds a whole sentence.
inline constexpr float LockButtonWidth = 760;

} // namespace MapWindowsLook

} // namespace tw
