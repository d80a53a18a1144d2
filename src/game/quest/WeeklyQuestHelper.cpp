/*
 * Finds the weekly days, their factions and the current faction from quest ids and start days.
 * Nothing is cached: the library and the player state are asked through the service lookup at each
 * call. The faction is read out of the id by a substring search, so the naming of the quests
 * carries the data.
 */
#include "game/quest/WeeklyQuestHelper.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIWeeklyMediator.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/events/weekly/WeeklyPresenter.h"
#include "game/map/objects/MapObject.h"

namespace tw::WeeklyQuestHelper {
namespace {

List<Ptr<QuestTemplate>> weeklyDays() {
    return service<IQuestLibrary>()->getQuests([](const Ptr<QuestTemplate>& quest) { return isWeeklyDay(quest->id); });
}

} // namespace

bool isWeeklyDay(std::string_view id) {
    // "weekly_monitor" shares the prefix but is no day, so the ending rules it out.
    return id.starts_with("weekly") && !id.ends_with("monitor");
}

List<std::string> getOrderedWeekDays() {
    return {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

Ptr<QuestTemplate> getAnyWeeklyQuest() {
    const List<Ptr<QuestTemplate>> days = weeklyDays();
    return days.empty() ? nullptr : days.front();
}

List<Faction> getOrderedWeeklyFactions() {
    const List<std::string> weekDays = getOrderedWeekDays();
    List<Ptr<QuestTemplate>> days = weeklyDays();
    // Sorts by place in the week: "Monday" counts as 0 and "Sunday" as 6. The result keeps one
    // faction for each day, repeats included.
    days.sortBy([&](const Ptr<QuestTemplate>& day) { return weekDays.indexOf(day->start.front()); });
    return days.map(
        [](const Ptr<QuestTemplate>& day) { return getFactionNameFromQuest(day->id, enumValues<Faction>()); });
}

Faction getFactionNameFromQuest(const std::string& questName, const List<Faction>& factions) {
    const std::string lowerName = text::toLower(questName);
    // Only the id is lowered, so an enumeration name must itself be lower-case to match. When an
    // id holds several names, the order of `factions` decides.
    const int index = factions.findIndex([&](Faction faction) { return text::contains(lowerName, enumName(faction)); });
    if (index < 0) {
        throw Error(format("couldn't parse faction '{0}' in quest '{1}'", "", questName));
    }
    return factions[index];
}

std::optional<Faction> getCurrentWeeklyFaction(const List<Faction>& weeklyFactionsOrdered, bool& finished) {
    // Set before the first return, so the caller's flag is defined on every path.
    finished = false;
    const Ptr<GOPlayerQuests> quests = service<IPlayerState>()->state()->quests;
    if (!quests) {
        return std::nullopt;
    }
    // A running day wins over all completed ones and leaves `finished` false.
    if (const std::string today = quests->current.keys().find(isWeeklyDay); !today.empty()) {
        return getFactionNameFromQuest(today, enumValues<Faction>());
    }
    const List<std::string> pastDays = quests->completed.keys().filter(isWeeklyDay);
    // Walks back from the end of the week, so the latest completed day is found first. With Monday
    // and Wednesday completed out of seven days with different factions, indexes 6 to 3 miss and
    // index 2, Wednesday, is returned.
    for (int day = weeklyFactionsOrdered.count() - 1; day >= 0; --day) {
        const std::string name = enumName(weeklyFactionsOrdered[day]);
        if (pastDays.any([&](const std::string& id) { return text::contains(id, name); })) {
            finished = true;
            return weeklyFactionsOrdered[day];
        }
    }
    return std::nullopt;
}

// Drops the flag, so this form does not tell a running day from a finished one.
std::optional<Faction> getCurrentWeeklyFaction() {
    bool finished = false;
    return getCurrentWeeklyFaction(getOrderedWeeklyFactions(), finished);
}

void showWeekly(const Ptr<MapObjectWeekly>& data) {
    if (data->state == MapObjectWeekly::State::Locked) {
        IoCHelper::instantiate<WeeklyPresenter>()->init(data);
    } else {
        GUIWeeklyMediator::open(data, make<BattleFlowParameters>());
    }
}

} // namespace tw::WeeklyQuestHelper
