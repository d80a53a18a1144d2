/*
 * Leads a battle for one episode of an active mission, from the moment it is asked for to the
 * preparation screen. The static open functions build a mediator through the container and hand
 * over to start, which looks the mission up and requests the episode with battleRequested as the
 * callback. That step then shows the preview or goes straight to the preparation. The arena,
 * attack probability and VIP multiplier are read from the mission's template, so they need the
 * mission that start stored.
 */
#include "game/battle/entry/mediators/GUIBattleMediator.h"

#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/preview/BattlePresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/missions/IMissionHelper.h"

namespace tw {

void GUIBattleMediator::open(BattleType type, const std::string& missionId, const std::string& battleId,
                             const Ptr<BattleFlowParameters>& battleParameters) {
    IoCHelper::instantiate<GUIBattleMediator>()->start(type, missionId, battleId, battleParameters);
}

void GUIBattleMediator::start(BattleType type, const std::string& missionId, const std::string& battleId,
                              const Ptr<BattleFlowParameters>& battleParameters) {
    _type = type;
    _missionId = missionId;
    _episodeId = battleId;
    useParameters(battleParameters);
    _missionWrapper = service<IMissionHelper>()->getActiveMission(missionId);
    // The episode and arena lookups go through this wrapper without a null check, so an inactive
    // mission has to end the attempt here, before the request.
    if (!_missionWrapper) {
        _log->LogErrorFormat(logTag(), "Mission '{0}' hasn't been started!", missionId);
        abandon();
        return;
    }
    requestEpisode(_missionWrapper->mission->id, bind(this, &GUIBattleMediator::battleRequested));
}

// Looks the episode up by its id on each call. The id must name an episode of this mission's
// template, as the callers use the result unchecked.
Ptr<GOLevelObject> GUIBattleMediator::episode() const {
    return _missionWrapper->missionTemplate->episodes.get(_episodeId);
}

void GUIBattleMediator::battleRequested() {
    if (_parameters->isPreviewWindowAvailable) {
        showPreview();
    } else {
        showPrepareScreen();
    }
}

Ptr<BattlePresenter> GUIBattleMediator::showPreview() {
    const Ptr<GOLevelObjectAction> win = episode()->actions.get("win");
    const auto presenter = IoCHelper::instantiate<BattlePresenter>();
    presenter->onNext += bind(this, &GUIBattleMediator::showPrepareScreen);
    // An episode without a "win" action is still previewed, with null in place of the rewards.
    presenter->init(_type, _episodeId, firstWave(), win ? win->rewards : nullptr);
    makeWindowModalIfAsked();
    return presenter;
}

// An encounter has one arena for the whole mission; for other types each episode names its own.
std::string GUIBattleMediator::getArena() {
    const Ptr<GOMissionTemplate> mission = _missionWrapper->missionTemplate;
    return mission->type == "encounter" ? mission->battle_arena : episode()->battle_arena;
}

int GUIBattleMediator::currentAttackProbability() const {
    // A difficulty of 0 has the same effect as the base's default: the server decides.
    return episode()->battle_difficulty;
}

std::string GUIBattleMediator::vipMultiplierType() const {
    return episode()->vip_multiplier_type;
}

// Starts over with a new mediator and the same parameters, so the mission is looked up again and
// must still be active.
void GUIBattleMediator::repeat() {
    open(_type, _missionId, _episodeId, _parameters);
}

void GUIShipMediator::open(const std::string& missionId, const std::string& battleId,
                           const Ptr<BattleFlowParameters>& battleParameters) {
    IoCHelper::instantiate<GUIShipMediator>()->start(BattleType::PvPShip, missionId, battleId, battleParameters);
}

// The preview is shown whatever the parameters say. Its captain comes from the episode's name and
// avatar, with -1 as the id because no player stands behind it.
void GUIShipMediator::battleRequested() {
    constexpr std::int64_t kNobody = -1;
    showPreview()->setCaptain(kNobody, episode()->player_avatar, episode()->player_name, ProfileStatus::offline, 0,
                              true);
}

} // namespace tw
