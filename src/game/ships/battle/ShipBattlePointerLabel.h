#pragma once

#include "game/map/labels/LabelWithPointer.h"

namespace tw {

/// The arrow at the screen's edge of the clan war's sea that leads back to the player's own fleet while it is out of
/// sight, for a player who has no ship of his own there.
class ShipBattlePointerLabel : public Labels::LabelWithPointer {
    TW_CLASS(ShipBattlePointerLabel, Labels::LabelWithPointer);

protected:
    void whenStarted() override;

private:
    bool showParts() override;
    bool sharesTheMap() const override { return false; }

    /// What the arrow leads to.
    Ref<SceneObject> _pointerTarget;
    /// Says what the arrow leads to; shown only while that is out of sight.
    Ref<SceneObject> _label;
};

} // namespace tw
