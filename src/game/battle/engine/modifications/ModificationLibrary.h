#pragma once

#include "game/battle/engine/modifications/IModification.h"
#include "game/data/libraries/SimpleLibrary.h"

namespace tw {

/// The numbers of the modifications, by name.
class ModificationLibrary final : public SimpleLibrary<ModificationData> {
public:
    static constexpr char TemplatesFilePath[] = "battle_modifiers.json";

    ModificationLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage)
        : SimpleLibrary(log, storage, TemplatesFilePath) {}
};

} // namespace tw
