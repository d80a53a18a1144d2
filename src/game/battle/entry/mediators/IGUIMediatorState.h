#pragma once

// What the mediators and the presenters on the way to a battle know of each other.

#include "base/Event.h"

namespace tw {

/// A presenter that leads its mediator to the next step.
class IGUIMediatorState : public virtual Object {
public:
    Event<> onNext;
};

/// Has the last word before an attack.
class IGUIBattleAttackConfirm : public virtual Object {
public:
    /// Calls back if the attack is to go on.
    virtual void confirmAttack(Action<> callback) = 0;
};

} // namespace tw
