#pragma once

#include "base/Object.h"

namespace tw {

enum class LadderType { Clan, Player };

/// Opens the ladder of players or of clans.
class LadderPresenter : public virtual Object {
public:
    void openLadder(LadderType type);
};

} // namespace tw
