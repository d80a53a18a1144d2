#pragma once

#include "base/Record.h"

namespace tw {

/// One quest of the quest library.
struct QuestTemplate : Record {
    std::string id;
    int duration = 0; // seconds that a timed quest runs

    /// The quest's kind for statistics, by its id.
    std::string getQuestType() const;
};

} // namespace tw
