#pragma once

#include "base/OrderedMap.h"
#include "base/Record.h"
#include "engine/math/Vec.h"

namespace tw {

class Sprite;

/// A template's own sprites by id: `_pictures: {spritesMap: {small: Shop/pouch, large: Shop/chest}}`.
struct SpritesMap {
    /// A missing id is warned of and gives none.
    Ptr<Sprite> GetSprite(const std::string& id) const;
    Ptr<Sprite> operator[](const std::string& id) const { return GetSprite(id); }

    StringMap<Ptr<Sprite>> _spritesMap;
};
TW_STRUCT(SpritesMap);

struct ImageMap {
    std::string name;
    Ptr<Sprite> icon;
    Vec2 size;
    Vec2 positionCorn;
};
TW_STRUCT(ImageMap);

/// An asset, "x.icons.yaml", that lists icons by name with their placement.
struct IconMap : Record {
    List<ImageMap> map;
    TW_RECORD(IconMap);
};

} // namespace tw
