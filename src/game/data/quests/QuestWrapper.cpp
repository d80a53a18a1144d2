/*
 * Classifies a player's quest from its template's tags, series and id, and searches its nodes. A
 * null template or quest is accepted.
 */
#include "game/data/quests/QuestWrapper.h"

#include "base/Text.h"

namespace tw {

bool QuestWrapperExtension::isAchievement(const Ptr<QuestTemplate>& quest) {
    return quest && quest->hasTag(QuestTags::achievement);
}

bool QuestWrapperExtension::isVisible(const Ptr<QuestTemplate>& quest) {
    return quest && quest->hasTag(QuestTags::interface_show);
}

QuestType QuestWrapper::type() const {
    if (!QuestWrapperExtension::isAchievement(template_)) {
        return QuestType::SimpleQuest;
    }
    return episode() ? QuestType::AchievementEpisode : QuestType::SimpleAchievement;
}

// The number after the last underscore: "ach_ships_12" gives 12, while "ach_ships12" gives nothing
// because a letter precedes the digits. An id of digits alone has no such position, and npos is
// tested before it is used as an index.
std::optional<int> QuestWrapper::episode() const {
    if (!QuestWrapperExtension::isAchievement(template_) || template_->series.empty()) {
        return std::nullopt;
    }
    const std::string& id = template_->id;
    const std::size_t beforeDigits = id.find_last_not_of("0123456789");
    const bool hasSuffix = beforeDigits != std::string::npos && id[beforeDigits] == '_';
    return hasSuffix ? text::tryParseInt(id.substr(beforeDigits + 1)) : std::nullopt;
}

bool QuestWrapper::isHardMode() const {
    return QuestWrapperExtension::isAchievement(template_) && text::contains(template_->id, "hardmode");
}

// Needs the player's own quest, not just the template, since the predicate sees the player's
// nodes.
std::string QuestWrapper::searchNode(const Delegate<bool(const Ptr<GOPlayerQuestNode>&)>& predicate) const {
    if (!quest) {
        return {};
    }
    return quest->nodes.keys().find([&](const std::string& id) { return predicate(quest->nodes.at(id)); });
}

} // namespace tw
