#pragma once

namespace tw {

/// Runs the sea scene of a clan war.
class ShipsBattleController {
public:
    /// Forgets the sea battle that was under way.
    static void clear();
};

} // namespace tw
