#pragma once

#include "base/Weak.h"

namespace tw {

class Button;

namespace ButtonWaitExtension {

/// Switches the button off for good and shows a loading indicator in place of all its children but the first. The
/// indicator is `sizeDiff` larger than the button's shorter side.
void activateButtonWait(const Ref<Button>& button, float sizeDiff);

} // namespace ButtonWaitExtension
} // namespace tw
