#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace tw {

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
