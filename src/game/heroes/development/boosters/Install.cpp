#include "game/heroes/development/boosters/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/heroes/development/boosters/views/AvatarBooster.h"
#include "game/heroes/development/boosters/views/BoosterChest.h"
#include "game/heroes/development/boosters/views/BoosterChestSound.h"
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"
#include "game/heroes/development/boosters/views/BoosterScreen.h"
#include "game/heroes/development/boosters/views/BoosterStand.h"

namespace tw {

void installBoosterComponents() {
    ComponentClasses::add<BoosterScreen, BoosterChest, BoosterStand, BoosterOpenAnimation, AvatarBooster,
                          BoosterChestSound>();
}

} // namespace tw
