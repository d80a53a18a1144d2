/*
 * Lists the fields of the avatar record, its requirements and rarity included.
 */
#include "game/data/libraries/AvatarTemplate.h"

#include "base/Fields.h"
#include "game/data/requirements/Requirement.h"

namespace tw {

TW_FIELDS(AvatarTemplate, image_id, dynamic_prefab, default_, open_message, group, reqs, rarity);

} // namespace tw
