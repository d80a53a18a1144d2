/*
 * Switches a stand's own scene object and its portrait canvas on or off together, so that the
 * model and the card never show separately through `setShown`.
 */
#include "game/heroes/development/boosters/views/BoosterStand.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"

namespace tw {

TW_FIELDS(BoosterStand, _cameraPosition, _portraitCanvas, _stand, _openAnimation, _cardHolder);

void BoosterStand::setShown(bool shown) {
    object()->setActive(shown);
    _portraitCanvas->setActive(shown);
}

} // namespace tw
