#pragma once

// What one card of the treasure hunt window shows and offers.

#include "base/Event.h"
#include "base/Record.h"

namespace tw {

struct TreasureHuntEventWrapper;

struct TreasureHuntEventElementViewInfo {
    enum class LockStatus { None, AlreadyChoosed, Requarements, TurnsLimit, IsDone };

    bool isFightButtonActive = false;
    LockStatus lockStatus = LockStatus::None;
    int max_turn_count = 0;
    /// At most `max_turn_count`.
    int turn_count = 0;

    bool isDone() const { return lockStatus == LockStatus::IsDone; }
    bool isTurnsOut() const { return lockStatus == LockStatus::TurnsLimit; }
    /// The tooltip state that explains the lock; empty for a card that is not locked.
    std::string getToolTip() const;
};

/// One hunt event in the list. Its view info is worked out on every read, from the document as it stands then.
struct TreasureHuntEventElementInfo : Record {
    std::string itemId;
    Ptr<TreasureHuntEventWrapper> wrapper;
    Delegate<TreasureHuntEventElementViewInfo(const Ptr<TreasureHuntEventWrapper>&)> getViewMethod;
    bool isPremium = false;

    TreasureHuntEventElementViewInfo viewInfo() const { return getViewMethod(wrapper); }
};

} // namespace tw
