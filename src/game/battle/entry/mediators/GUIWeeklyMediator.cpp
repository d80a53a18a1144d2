/*
 * Opens the weekly battle from its map object. A finished object only gets its presenter.
 * Otherwise a new mediator looks up the day's mission and its next encounter episode, requests
 * that episode and goes on to the preparation screen, with a preview first if the parameters allow
 * one. Time runs on while these windows are open, so the remaining time is checked again before
 * the request, on leaving the preview and once the battle is prepared.
 */
#include "game/battle/entry/mediators/GUIWeeklyMediator.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/JsonMapper.h"
#include "game/core/log/ILog.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/events/weekly/WeeklyPresenter.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/objects/MapObject.h"
#include "game/quest/QuestHelper.h"
#include "game/quest/WeeklyQuestHelper.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "GUIWeeklyMediator";

// A mission matches when its id is that of a weekly day and also contains the faction's name. The
// name is worked out once, in the capture, and not for each id tested.
Ptr<MissionWrapper> dayMissionOf(WeeklyQuestHelper::Faction faction) {
    return service<IMissionHelper>()->getMission([name = enumName(faction)](const std::string& id) {
        return WeeklyQuestHelper::isWeeklyDay(id) && text::contains(id, name);
    });
}

} // namespace

void GUIWeeklyMediator::open(const Ptr<MapObjectWeekly>& mapObjectWeekly,
                             const Ptr<BattleFlowParameters>& battleParameters) {
    if (mapObjectWeekly->state == MapObjectWeekly::State::Finished) {
        IoCHelper::instantiate<WeeklyPresenter>()->init(mapObjectWeekly, {});
    } else {
        IoCHelper::instantiate<GUIWeeklyMediator>()->start(mapObjectWeekly, battleParameters);
    }
}

void GUIWeeklyMediator::start(const Ptr<MapObjectWeekly>& mapObjectWeekly,
                              const Ptr<BattleFlowParameters>& battleParameters) {
    _mapObjectWeekly = mapObjectWeekly;
    useParameters(battleParameters);
    if (const auto faction = WeeklyQuestHelper::getCurrentWeeklyFaction()) {
        _dayMission = dayMissionOf(*faction);
    }
    // Each lookup that fails leaves _episode null, so the one test below covers a missing faction,
    // day mission, mission or next episode.
    if (_dayMission && _dayMission->mission) {
        _episode = MissionWrapperExtension::getNextEncounterEpisode(*_dayMission);
    }
    if (!_episode) {
        _log->LogError(kLogTag, "tried to start locked weekly WTF!");
        abandon();
        return;
    }
    // The accessors below read _dayMission and _episode without a test, so they may be called only
    // once start has got this far.
    _missionId = _dayMission->mission->id;
    _episodeId = _episode->id;
    // The episode's state as the player document holds it, and its template by its key in the mission.
    const Json state = _episode->levelObject ? toJson(*_episode->levelObject) : Json();
    _log->LogFormat(kLogTag, "dayMission: {0} episode: {1} episodeTemplate: {2}", _dayMission->missionTemplate->id,
                    state.dump(), _episodeId);
    if (!isPreliminaryEnded()) {
        requestEpisode(_missionId, bind(this, &GUIWeeklyMediator::battleRequested));
    }
}

bool GUIWeeklyMediator::isPreliminaryEnded() {
    const int secondsLeft =
        QuestHelper::questMissionRemainTime(_dayMission->missionTemplate, _gameModel->player()->quests->current);
    // The comparison is strict: a remaining time equal to the limit already counts as ended.
    if (secondsLeft > QuestHelper::MissionPreliminaryEndTime) {
        return false;
    }
    abandonWith("dialog/message/description/pvp_site_maintenance");
    return true;
}

void GUIWeeklyMediator::battleRequested() {
    if (!_parameters->isPreviewWindowAvailable) {
        showPrepareScreen();
        return;
    }
    const auto presenter = IoCHelper::instantiate<WeeklyPresenter>();
    presenter->onNext += bind(this, [this] {
        if (!isPreliminaryEnded()) {
            showPrepareScreen();
        }
    });
    presenter->init(_mapObjectWeekly, firstWave());
    makeWindowModalIfAsked();
}

std::string GUIWeeklyMediator::getArena() {
    return _dayMission->missionTemplate->battle_arena;
}

std::string GUIWeeklyMediator::vipMultiplierType() const {
    return _episode->levelObjectTemplate->vip_multiplier_type;
}

void GUIWeeklyMediator::battlePrepared() {
    if (!isPreliminaryEnded()) {
        GUIMissionMediator::battlePrepared();
    }
}

// Goes back through open, so the object's state is read again: if it has become Finished the
// presenter appears, otherwise a new mediator looks up the mission and episode afresh.
void GUIWeeklyMediator::repeat() {
    open(_mapObjectWeekly, _parameters);
}

} // namespace tw
