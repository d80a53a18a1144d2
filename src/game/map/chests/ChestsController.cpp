/*
 * Works out how many of a region's chests are due by now and holds back the rest. The due number
 * grows with each period of the quest's day; collected and lost chests are taken off it, and what
 * remains is handed out in pool order. The counts are kept remotely per region and start afresh
 * when the quest's start time changes.
 */
#include "game/map/chests/ChestsController.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/MapObject.h"
#include "game/quest/QuestHelper.h"

namespace tw {
namespace {

constexpr int kHoursInDay = 24;
constexpr int kSecondsInHour = 3600;
constexpr std::int64_t kNoStart = -1;

} // namespace

TW_FIELDS(ChestsSettings, period, chestsPerPeriod, maxChestsPerRegion);
TW_FIELDS(ChestsData, collectedChests, lostChests, questStartTime);

ChestsController::ChestsController(Ptr<IGameModel> gameModel, Ptr<ISimpleDiskStorage> storage)
    : _gameModel(gameModel), _settings(storage->readObject<ChestsSettings>(ChestsSettingsFileName)) {}

bool ChestsController::updateChestsData(const Ptr<MapObjectPooled<MapObjectChest>>& objects,
                                        const std::string& regionId, const Ptr<MissionWrapper>& missionWrapper) {
    using State = MapObjectChest::State;
    const std::optional<std::int64_t> start = questStart(*missionWrapper);
    if (!start) {
        return false;
    }
    const int due = currentPeriod(missionWrapper) * _settings->chestsPerPeriod;
    const int collected =
        objects->pooled.countIf([](const Ptr<MapObjectChest>& chest) { return chest->state == State::Finished; });
    int allowed = due - collected - updateCounts(regionId, *start, due, collected);
    for (const Ptr<MapObjectChest>& chest : objects->pooled) {
        // Only locked and active chests use up the allowance, as the state is tested before the
        // decrement. An allowance of zero or less makes all of them wait.
        if ((chest->state == State::Locked || chest->state == State::Active) && allowed-- <= 0) {
            chest->state = State::Waited;
        }
    }
    return true;
}

int ChestsController::currentPeriod(const Ptr<MissionWrapper>& mission) const {
    int remaining = 0;
    QuestHelper::hasPreliminaryEnd(mission, remaining);
    // Counts whole hours gone: with 37800 seconds left, 23 - 10 gives 13, which for a period of 6
    // hours is the third period. A remaining time of 0 counts as 23 hours gone, the day's last
    // period.
    const int hoursGone = kHoursInDay - 1 - remaining / kSecondsInHour;
    return hoursGone / (_settings->period > 0 ? _settings->period : kHoursInDay) + 1;
}

std::optional<std::int64_t> ChestsController::questStart(const MissionWrapper& mission) const {
    const std::string& questId = mission.missionTemplate->initial_quest;
    if (questId.empty()) {
        // A mission without a quest is not held back; its counts carry on as one run, because this
        // value equals itself at each comparison.
        return kNoStart;
    }
    const Ptr<GOPlayerQuests> quests = _gameModel->player()->quests;
    if (!quests || !quests->current.contains(questId)) {
        return std::nullopt;
    }
    const Ptr<GOPlayerQuest> quest = quests->current.get(questId);
    return quest ? quest->start_quest : kNoStart;
}

int ChestsController::updateCounts(const std::string& regionId, std::int64_t start, int due, int collected) {
    const std::string key = format(ChestsRemoteKey, regionId);
    const Ptr<ChestsData> stored = _gameModel->remoteLoad<ChestsData>(key);
    const bool sameRun = stored && stored->questStartTime == start;

    const auto counts = make<ChestsData>();
    counts->questStartTime = start;
    counts->collectedChests = collected;
    counts->lostChests = sameRun ? stored->lostChests : 0;
    if (_settings->maxChestsPerRegion.contains(regionId)) {
        const int beyondLimit = due - collected - _settings->maxChestsPerRegion.get(regionId);
        // Lost chests never decrease within a run. With 6 due, 1 collected and a limit of 4, 1 is
        // lost; collecting another brings the excess to 0, yet the loss stays 1, so no lost chest
        // comes back.
        counts->lostChests = std::max(counts->lostChests, beyondLimit);
    }
    // Saves only when something differs, so repeated updates cause no needless remote writes.
    if (!sameRun || stored->collectedChests != collected || stored->lostChests != counts->lostChests) {
        _gameModel->remoteSave(key, counts);
    }
    return counts->lostChests;
}

} // namespace tw
