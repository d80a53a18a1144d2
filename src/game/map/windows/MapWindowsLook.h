#pragma once

#include "engine/math/Color.h"

namespace tw {

class LockableContainer;

/// Looks that the map's windows share.
namespace MapWindowsLook {

/// Gives the button of a locked window room for a whole sentence.
void widenLockButton(const LockableContainer& locker);
/// Says at a glance whether a site has a reward waiting, is the player's, or is a rival's.
Color siteColor(bool isOwner, bool hasReward);

} // namespace MapWindowsLook

} // namespace tw
