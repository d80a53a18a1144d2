/*
 * Ties the generic library to the tactic records and their template file; it adds no behaviour of
 * its own to the base class.
 */
#pragma once

#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/data/libraries/SimpleLibrary.h"

namespace tw {

/// The tactics by name.
class TacticLibrary final : public SimpleLibrary<BattleTactic> {
public:
    static constexpr char TemplatesFilePath[] = "battle_tactics.json";

    TacticLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TemplatesFilePath) {}
};

} // namespace tw
