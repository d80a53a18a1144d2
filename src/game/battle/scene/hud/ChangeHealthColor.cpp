/*
 * Writes the lost-health tint to the image material's `_HPColor`, choosing the poison or blood
 * colour afresh at each call.
 */
#include "game/battle/scene/hud/ChangeHealthColor.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace tw {

TW_FIELDS(ChangeHealthColor, _image, healthColor, bloodColor, poisonColor);

void ChangeHealthColor::updateColor(bool useBlinkEffect) {
    if (!_image || !_image->material()) {
        return;
    }
    Color color = isPoisoned ? poisonColor : bloodColor;
    // Blood keeps its red and poison its green, so the blink never hides which it is.
    if (useBlinkEffect) {
        (isPoisoned ? color.r : color.g) = healthColor.g;
        color.b = healthColor.b;
    }
    _image->material()->setColor("_HPColor", color);
}

} // namespace tw
