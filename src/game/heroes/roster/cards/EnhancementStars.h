#pragma once

#include "engine/ui/Image.h"
#include "game/data/heroes/HeroEnums.h"

/// The row of stars on large and small cards. The sprites are listed by rarity.
namespace tw::EnhancementStars {

inline void setRarity(const List<Ref<Image>>& stars, const List<Ptr<Sprite>>& sprites, GOHeroRarity rarity) {
    for (const Ref<Image>& star : stars) {
        star->setSprite(sprites[static_cast<int>(rarity)]);
    }
}

inline void show(const List<Ref<Image>>& stars, int count, const List<Ptr<Sprite>>& sprites, GOHeroRarity rarity) {
    for (int i = 0; i < stars.count(); ++i) {
        stars[i]->object()->setActive(i < count);
    }
    if (count > 0) {
        setRarity(stars, sprites, rarity);
    }
}

} // namespace tw::EnhancementStars
