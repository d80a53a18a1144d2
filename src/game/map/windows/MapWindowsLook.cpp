/*
 * Holds the look that several map windows share, so that a width or a colour is changed in one
 * place.
 */
#include "game/map/windows/MapWindowsLook.h"

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr float kLockButtonWidth = 760;

} // namespace

void MapWindowsLook::widenLockButton(const LockableContainer& locker) {
    GUIUtils::setWidth(locker.lockButton()->object()->getComponent<RectTransform>(), kLockButtonWidth);
}

Color MapWindowsLook::siteColor(bool isOwner, bool hasReward) {
    // A waiting reward outranks ownership: with both flags set the site gets the action colour,
    // and `isOwner` matters only without a reward.
    if (hasReward) {
        return GUIConstant::ColorAction();
    }
    return isOwner ? GUIConstant::ColorInfo() : GUIConstant::ColorWarning();
}

} // namespace tw
