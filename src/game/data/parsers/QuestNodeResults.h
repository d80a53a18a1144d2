#pragma once

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

struct QuestNodeResult {
    bool completed = false;
    std::optional<int> counter;
};

/// The results of a quest node's conditions: `[[completed, counter], ...]`.
struct QuestNodeResultHelper : Record {
    List<QuestNodeResult> parsed;

    TW_RECORD(QuestNodeResultHelper);
};

/// Stands for a list of gestures, of which only the presence matters.
struct GestureHelper : Record {
    TW_RECORD(GestureHelper);
};

// Both give nothing for a source that is no list.
namespace QuestNodeResultParser {
Ptr<QuestNodeResultHelper> parse(const Json& source);
} // namespace QuestNodeResultParser

namespace GestureParser {
Ptr<GestureHelper> parse(const Json& source);
} // namespace GestureParser

} // namespace tw
