/*
 * Looks up a colour by key and always returns one, so callers need no branch for a missing key.
 */
#include "game/gui/core/style/ColorsMap.h"

#include "engine/scene/Console.h"

namespace tw {

Color ColorsMap::GetColor(const std::string& id, std::optional<Color> defaultColor) const {
    if (const Color* color = colors.find(id)) {
        return *color;
    }
    Console::warning("No color with key: " + id);
    return defaultColor.value_or(Color::white());
}

} // namespace tw
