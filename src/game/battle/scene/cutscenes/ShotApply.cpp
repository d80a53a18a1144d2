/*
 * Registers `ShotApply` with an empty table, as it has no fields.
 */
#include "game/battle/scene/cutscenes/ShotApply.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(ShotApply) {}

} // namespace tw
