#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace tw {

/// Opens the treasure hunt as it is made.
class TreasureHuntPresenter : public virtual Object {
public:
    TreasureHuntPresenter();
};

/// Opens the reward of a treasure hunt as it is made.
class TreasureHuntWinPresenter : public virtual Object {
public:
    TreasureHuntWinPresenter();

    Event<> onClose;
};

/// Opens the faction event as it is made.
class FactionEventPresenter : public virtual Object {
public:
    FactionEventPresenter();
};

/// Runs the window of the pair hero event.
class EventHeroTaskPresenter : public virtual Object {
public:
    void openEventHeroTask();
};

} // namespace tw
