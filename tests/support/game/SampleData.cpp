/*
 * Gives a test the sample catalogues by copying the data folder into the client's writable storage
 * and then updating two libraries.
 */
#include "support/game/SampleData.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/quests/IQuestLibrary.h"
#include "standin/Options.h"

namespace tw {

void installSampleData() {
    using enum std::filesystem::copy_options;
    // Without `overwrite_existing`, a file already there would make the copy throw.
    std::filesystem::copy(standin::defaultContentRoots().front() / "data", service<IWritableStorage>()->writablePath(),
                          recursive | overwrite_existing);
    service<IHeroesLibrary>()->update();
    service<IQuestLibrary>()->update();
}

} // namespace tw
