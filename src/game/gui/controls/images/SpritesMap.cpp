#include "game/gui/controls/images/SpritesMap.h"

#include "base/Fields.h"
#include "engine/scene/Console.h"
#include "engine/ui/Sprite.h"

namespace tw {

TW_STRUCT_FIELDS(SpritesMap, _spritesMap);
TW_STRUCT_FIELDS(ImageMap, name, icon, size, positionCorn);
TW_FIELDS(IconMap, map);

// The ids are the keys of one map, so there is no list of id and sprite pairs to search, and no id twice. There is no
// editor here, so no fold-out flag either.
Ptr<Sprite> SpritesMap::GetSprite(const std::string& id) const {
    if (!_spritesMap.contains(id)) {
        Console::warning("No sprite with key: " + id);
    }
    return _spritesMap.get(id);
}

} // namespace tw
