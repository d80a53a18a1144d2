/*
 * Names the fields of a quest and its nodes, and sorts quests by marks in the id and by tags.
 */
#include "game/data/quests/QuestTemplate.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(QuestTags, interface_show, autostart, autocomplete, regular, refreshable, daily, story_main, story_side,
               achievement, burn_reward, daily_reward, resurrected, daily_quests_progress, bought_rewards);
// init and exit are left out, as the quest library fills them separately.
TW_FIELDS(GOQuestPhase, blockInput, reqs, goals);
TW_FIELDS(QuestTemplate, id, sort_id, autostart, autocomplete, region, picture, series, start, duration,
          resurrected_cooldown, stop, tags, reqs, rewards, nodes);

// A mark counts anywhere in the id and the first match in the table wins, so the order matters:
// "weekly_ach_2" is "backend_weekly", not "achievement". An id without a mark is "special".
std::string QuestTemplate::getQuestType() const {
    static constexpr std::pair<const char*, const char*> kTypesByMark[] = {{"weekly_", "backend_weekly"},
                                                                           {"daily_", "backend_daily"},
                                                                           {"dq_", "daily"},
                                                                           {"tutorial_", "tutor"},
                                                                           {"ach_", "achievement"}};
    for (const auto& [mark, type] : kTypesByMark) {
        if (text::contains(id, mark)) {
            return type;
        }
    }
    return "special";
}

// Tests only that the key exists, so a tag stored with 0 still counts.
bool QuestTemplate::hasTag(QuestTags tag) const {
    return tags.contains(enumName(tag));
}

} // namespace tw
