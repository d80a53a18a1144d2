#pragma once

#include "models/crew/Looks.h"

namespace tw::models {

/// The face, hair and hat of a crew member, with the neck at the origin.
Shape headOf(const Look& look);

} // namespace tw::models
