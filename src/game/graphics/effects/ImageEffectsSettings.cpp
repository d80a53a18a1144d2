/*
 * Lists through TW_FIELDS the fields of each settings group and of the record that holds them.
 */
#include "game/graphics/effects/ImageEffectsSettings.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(ImageEffectsSettings::Bloom, tint, treshold, intensity);
TW_FIELDS(ImageEffectsSettings::Dof, farStart, farEnd, farMaxCoC);
TW_FIELDS(ImageEffectsSettings::Lut, texture, contribution);
TW_FIELDS(ImageEffectsSettings, bloom, dof, lut);

} // namespace tw
