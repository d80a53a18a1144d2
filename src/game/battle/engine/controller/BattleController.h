#pragma once

#include "base/Event.h"

namespace tw {

/// Runs one battle from its start to its end window.
class BattleController : public virtual Object {
public:
    /// Raised by every controller, first thing as it starts its battle.
    static inline Event<> onBattleReady;

    /// The controller that was made last, until it shuts down.
    static Ptr<BattleController> instance();

    bool isBattleReady() const;
};

} // namespace tw
