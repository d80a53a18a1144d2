/*
 * Turns the lists of a quest node's results and gestures into records, through parsers that the
 * two tables register for their types.
 */
#include "game/data/parsers/QuestNodeResults.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(QuestNodeResultHelper) {
    table.parser(&QuestNodeResultParser::parse);
}

TW_TABLE(GestureHelper) {
    table.parser(&GestureParser::parse);
}

Ptr<QuestNodeResultHelper> QuestNodeResultParser::parse(const Json& source) {
    if (!source.isArray()) {
        return nullptr;
    }
    const auto results = make<QuestNodeResultHelper>();
    for (const Json& entry : source.items()) {
        if (entry.isArray()) {
            // The counter stays unset when absent, which differs from 0: `[[1, 3], [0]]` gives
            // completed with counter 3, then not completed with none.
            const auto counter = entry.size() > 1 ? std::optional(entry[1].asInt()) : std::nullopt;
            results->parsed.push_back({entry[0].asInt() != 0, counter});
        }
    }
    return results;
}

Ptr<GestureHelper> GestureParser::parse(const Json& source) {
    return source.isArray() ? make<GestureHelper>() : nullptr;
}

} // namespace tw
