#include "game/data/libraries/DirectoryLibrary.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(LibraryCatalogue, dir);

} // namespace tw
