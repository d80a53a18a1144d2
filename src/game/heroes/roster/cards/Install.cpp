/*
 * Registers the component classes of the hero cards and the hero collection, and the kind of
 * settings the cards use, in one call.
 */
#include "game/heroes/roster/cards/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/gui/core/style/SettingsAsset.h"
#include "game/heroes/roster/cards/HeroCarouselPortrait.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"
#include "game/heroes/roster/cards/PrepareCard.h"
#include "game/heroes/roster/collection/HeroCollectionCarouselHeroPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionWindow.h"

namespace tw {

void installHeroCards() {
    using ComponentClasses::add;
    // Templates find the classes through this registration, so it has to run before the first card
    // or collection window is loaded, and a new card class has to join one of these lists.
    add<HeroPortrait, HeroSmallPortrait, HeroPortraitExperience, HeroPortraitStamina>();
    add<HeroPortraitInfoMenu, HeroPortraitContextMenu>();
    add<HeroPortraitExtension, HeroCarouselPortrait, HeroCarouselSelectablePortrait,
        PrepareDefenderCarouselHeroPortrait, PrepareCard>();
    add<HeroCollectionWindow, HeroCollectionCarouselHeroPortrait>();
    addSettingsKind<HeroPortraitSettings>("cards");
}

} // namespace tw
