/*
 * Plays the chest's open, drop and hide sounds, all from the default booster sound group, which
 * BoosterScreen loads when it is created and unloads when it is destroyed.
 */
#include "game/heroes/development/boosters/views/BoosterChestSound.h"

#include "base/Fields.h"
#include "game/graphics/audio/AudioHelper.h"

namespace tw {

TW_FIELDS(BoosterChestSound, playChestOpen, playChestDrop, playChestHide);

void BoosterChestSound::playChestOpen() {
    AudioHelper::playSound(AudioHelper::DefaultBoosterSound, AudioHelper::OpenChest);
}

void BoosterChestSound::playChestDrop() {
    AudioHelper::playSound(AudioHelper::DefaultBoosterSound, AudioHelper::DropChest);
}

void BoosterChestSound::playChestHide() {
    AudioHelper::playSound(AudioHelper::DefaultBoosterSound, AudioHelper::HideChest);
}

} // namespace tw
