/*
 * Derives a quest's statistics kind from the first table mark found anywhere in its id.
 */
#include "game/quest/QuestTemplate.h"

#include "base/Text.h"

namespace tw {

std::string QuestTemplate::getQuestType() const {
    constexpr std::pair<const char*, const char*> kTypes[] = {
        {"weekly_", "backend_weekly"}, {"daily_", "backend_daily"}, {"dq_", "daily"},
        {"tutorial_", "tutor"},        {"ach_", "achievement"},
    };
    // Table order settles double matches: "dq_weekly_1" gives "backend_weekly", not "daily".
    for (const auto& [mark, type] : kTypes) {
        if (text::contains(id, mark)) {
            return type;
        }
    }
    return "special";
}

} // namespace tw
