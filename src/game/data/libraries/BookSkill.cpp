/*
 * Lists the one field that a book's skill adds to its base ability.
 */
#include "game/data/libraries/BookSkill.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(BookSkill, type);

} // namespace tw
