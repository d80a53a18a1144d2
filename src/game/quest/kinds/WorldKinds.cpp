// The kinds that follow the player's progress on the map, set the scene for a story beat, and drive sequences.

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/assets/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/Position.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IInteractChecker.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/sequences/SequencePlayer.h"

namespace tw {
namespace {

// Progress

struct CancelEncountersActionData : BaseActionData {
    // Matched as a substring, so one value can cover a whole family of missions: "raid" takes in
    // both "raid_north" and "raid_south".
    std::string missionNameTemplate;   // a part of the ids of the missions that may go
    std::string encounterNameTemplate; // a part of the id of the encounter to watch
    std::string battleNameTemplate;    // an episode of that encounter

    TW_RECORD(CancelEncountersActionData, BaseActionData);
};
TW_FIELDS(CancelEncountersActionData, missionNameTemplate, encounterNameTemplate, battleNameTemplate);

/// Once a chosen battle of an encounter has been won, cancels the missions that compete with it.
class CancelEncountersAction final : public BaseAction {
public:
    CancelEncountersAction(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(log), _gameModel(gameModel), _eventDispatcher(eventDispatcher) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The battle may have been won before this step began, and a subscription made now could
        // wait for a change that has already happened. The present state is therefore tested
        // first, and the listener is added only when no win is found.
        if (!getMissionWithCompleteBattle().empty()) {
            actionEnd();
            return;
        }
        // The handle is kept so that both ways out, actionEnd and shutdownActions, can drop the
        // listener. The weak binding keeps the event source from holding on to the action.
        _subscription = _eventDispatcher->addEventListener(GlobalEventsName::EncounterChanged,
                                                           bindWeak(this, &CancelEncountersAction::episodesChanged));
    }

private:
    const CancelEncountersActionData& settings() const { return data<CancelEncountersActionData>(); }

    // Returns the id of the first active mission whose id contains encounterNameTemplate and whose
    // episode battleNameTemplate has reached an l of at least 1. An empty string means that there
    // is none, and the callers use it as their "not yet" answer.
    std::string getMissionWithCompleteBattle() const {
        for (const auto& [id, mission] : _gameModel->activeMissions()) {
            if (!text::contains(id, settings().encounterNameTemplate)) {
                continue;
            }
            // An encounter that lacks this episode gives null here and counts as not won, so the
            // search goes on to the next mission.
            const Ptr<EncounterExtra> battle = mission->encounter.get(settings().battleNameTemplate);
            if (battle && battle->l >= 1) {
                return id;
            }
        }
        return {};
    }

    // The payload only says which mission changed, not that the battle was won. This filter skips
    // unrelated missions, and actionEnd then looks at the state itself. A payload without a string
    // is treated as an empty id.
    void episodesChanged(const Payload& mission) {
        if (text::contains(mission.valueOr(std::string()), settings().encounterNameTemplate)) {
            actionEnd();
        }
    }

    // Ending is conditional here: until a won battle is found the call returns with nothing
    // changed, and the listener stays in place for the next event. That is why episodesChanged may
    // call it after any change of a matching encounter.
    void actionEnd(std::optional<bool> result = std::nullopt) override {
        const std::string won = getMissionWithCompleteBattle();
        if (won.empty()) {
            return;
        }
        // The ids are gathered first and cancelled in a second loop, because cancelling may alter
        // the active missions while they are being walked.
        List<std::string> toCancel;
        for (const auto& [id, mission] : _gameModel->activeMissions()) {
            // A mission that has the won id among its episodes is spared. With the template "raid"
            // and the won id "enc_7", if raid_north has an episode "enc_7" and raid_south does
            // not, only raid_south is cancelled.
            if (text::contains(id, settings().missionNameTemplate) && !mission->episodes.contains(won)) {
                toCancel.push_back(id);
            }
        }
        for (const std::string& id : toCancel) {
            // A mission without a model is passed over, and the remaining ones are still
            // cancelled.
            if (const Ptr<IMissionModel> model = _gameModel->getMissionModel(id)) {
                model->missionCancel();
            }
        }
        // The handle is null when the win was found straight away in Execute. The exchange empties
        // the field before Dispose runs, so a later shutdownActions finds nothing left to release.
        if (_subscription) {
            std::exchange(_subscription, nullptr)->Dispose();
        }
        BaseAction::actionEnd(result);
    }

    // Covers the case where the action is shut down before any win: actionEnd would return early
    // then and leave the listener subscribed.
    void shutdownActions(bool isHardShutdown) override {
        BaseAction::shutdownActions(isHardShutdown);
        if (_subscription) {
            std::exchange(_subscription, nullptr)->Dispose();
        }
    }

    Ptr<IGameModel> _gameModel;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IDisposable> _subscription;
};

struct MissionStartedTriggerData : BaseActionData {
    std::string missionId;

    TW_RECORD(MissionStartedTriggerData, BaseActionData);
};
TW_FIELDS(MissionStartedTriggerData, missionId);

// Compares the whole id, unlike the substring matching of CancelEncountersAction. The class reacts
// to the event alone and does not look up whether the mission is already loaded.
class MissionStartedTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::MissionLoaded; }

    void eventExecuted(const Payload& parameter) override {
        // The pointer is null when the payload holds no string, and such an event is ignored.
        const std::string* mission = parameter.find<std::string>();
        if (mission && *mission == data<MissionStartedTriggerData>().missionId) {
            actionEnd();
        }
    }
};

struct LevelReceivedTriggerData : BaseActionData {
    // Left out of the settings it stays 0, and then only an event that carries level 0 would
    // match.
    int level = 0;

    TW_RECORD(LevelReceivedTriggerData, BaseActionData);
};
TW_FIELDS(LevelReceivedTriggerData, level);

/// Ends at that level exactly: a level passed over in a jump does not count.
class LevelReceivedTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::LevelUp; }

    void eventExecuted(const Payload& parameter) override {
        const int* level = parameter.find<int>();
        if (level && *level == data<LevelReceivedTriggerData>().level) {
            actionEnd();
        }
    }
};

struct HeroesRecoveryTriggerData : BaseActionData {
    int heroesCount = 0; // 0 waits until none recovers

    TW_RECORD(HeroesRecoveryTriggerData, BaseActionData);
};
TW_FIELDS(HeroesRecoveryTriggerData, heroesCount);

// Can finish on the state found at the start or on a later event, and both paths use
// checkRecoveriedHeroes, so they agree on what counts as reached.
class HeroesRecoveryTrigger final : public BaseTrigger {
public:
    HeroesRecoveryTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGameModel> gameModel)
        : BaseTrigger(log, eventDispatcher), _gameModel(gameModel) {}

    /// Already there, it ends without a start, and listens to nothing.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        // The early test reads its settings through data<>, so they have to be stored before it.
        // BaseTrigger::Execute, which runs only if the test fails, comes too late for that.
        keepData(actionData);
        if (checkRecoveriedHeroes(getRecoveriedHeroesCount(), data<HeroesRecoveryTriggerData>().heroesCount)) {
            actionEnd();
            return;
        }
        BaseTrigger::Execute(actionData);
    }

private:
    std::string triggerName() const override { return GlobalEventsName::RecoveriedCountHeroesChanged; }

    // The new count is taken from the event itself; the heroes are not counted again. A payload
    // without an int is ignored.
    void eventExecuted(const Payload& parameter) override {
        const int* count = parameter.find<int>();
        if (count && checkRecoveriedHeroes(*count, data<HeroesRecoveryTriggerData>().heroesCount)) {
            actionEnd();
        }
    }

    int getRecoveriedHeroesCount() const {
        const Ptr<PlayerHeroes> heroes = _gameModel->player()->heroes;
        // A player with no heroes record counts as having none in recovery. With heroesCount 0 the
        // trigger therefore ends at once, and with a positive count it waits.
        if (!heroes) {
            return 0;
        }
        return heroes->by_id.values().countIf(
            [](const Ptr<PlayerHero>& hero) { return hero->status == GOHeroStatus::recovery; });
    }

    // Zero reverses the test. With needed 2, a current count of 2 or 3 passes and 1 fails; with
    // needed 0, only a current count of 0 passes, where a plain "at least" would accept every
    // count.
    static bool checkRecoveriedHeroes(int current, int needed) {
        return needed == 0 ? current == 0 : current >= needed;
    }

    Ptr<IGameModel> _gameModel;
};

struct InteractWithObjectTriggerData : BaseActionData {
    std::string objectName;

    TW_RECORD(InteractWithObjectTriggerData, BaseActionData);
};
TW_FIELDS(InteractWithObjectTriggerData, objectName);

/// Ends when the player taps a map object, whose own reaction it holds back meanwhile.
class InteractWithObjectTrigger final : public BaseAction {
public:
    InteractWithObjectTrigger(Ptr<ILog> log, Ptr<IInteractChecker> interactChecker)
        : BaseAction(log), _interactChecker(interactChecker) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // A copy of the name is kept so that shutdownActions lifts the block under exactly the
        // name it was added with.
        _objectName = data<InteractWithObjectTriggerData>().objectName;
        _interactChecker->addBlock(_objectName);
        // Set only once the block is in place, so that a shutdown without a preceding Execute does
        // not remove a block this action never added.
        _blocked = true;
        _interactChecker->notifyInteractionCheck += bindWeak(this, &InteractWithObjectTrigger::checkInteract);
    }

private:
    // Every checked object is reported here, so the name must match exactly. The block is not
    // lifted at this point; that is left to shutdownActions.
    void checkInteract(const std::string& objectName) {
        if (objectName == _objectName) {
            actionEnd();
        }
    }

    void shutdownActions(bool isHardShutdown) override {
        BaseAction::shutdownActions(isHardShutdown);
        // The exchange clears the flag as it reads it, so a repeated shutdown removes the block no
        // more than once.
        if (std::exchange(_blocked, false)) {
            _interactChecker->removeBlock(_objectName);
        }
        // The binding is built anew rather than stored, so it must name the same object and method
        // as the one added in Execute.
        _interactChecker->notifyInteractionCheck -= bindWeak(this, &InteractWithObjectTrigger::checkInteract);
    }

    Ptr<IInteractChecker> _interactChecker;
    std::string _objectName;
    bool _blocked = false;
};

// Presentation

struct ExecuteAudioEventActionData : BaseActionData {
    std::string audioGroupEvent;

    TW_RECORD(ExecuteAudioEventActionData, BaseActionData);
};
TW_FIELDS(ExecuteAudioEventActionData, audioGroupEvent);

/// Ends at once; the music changes two frames later.
class ExecuteAudioEventAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The coroutine is handed to a service rather than run by the action, because the action
        // ends on the next line while the event still has two frames to wait.
        service<IHomeThreadHelper>()->executeCoroutine(fireLater(data<ExecuteAudioEventActionData>().audioGroupEvent));
        actionEnd();
    }

private:
    // Static, and takes the name by value: the routine resumes after the action has ended, so it
    // must not depend on the action or on a reference into its data.
    static Routine fireLater(std::string eventName) {
        co_await nextFrame;
        co_await nextFrame;
        AudioHelper::fireAudioEvent(eventName, AudioHelper::AudioEventType::MusicEvent);
    }
};

// Shared base of the load and unload settings. Both actions read the name through this type, so
// one field serves the two kinds.
struct AudioGroupActionData : BaseActionData {
    std::string audioGroupName;

    TW_RECORD(AudioGroupActionData, BaseActionData);
};
TW_FIELDS(AudioGroupActionData, audioGroupName);

struct LoadAudioGroupActionData : AudioGroupActionData {
    TW_RECORD(LoadAudioGroupActionData, AudioGroupActionData);
};
// The list is empty because the one field belongs to AudioGroupActionData and is listed there.
TW_FIELDS(LoadAudioGroupActionData);

struct UnloadAudioGroupActionData : AudioGroupActionData {
    TW_RECORD(UnloadAudioGroupActionData, AudioGroupActionData);
};
TW_FIELDS(UnloadAudioGroupActionData);

/// Loads a sound group once, for the rest of the run. The name only selects a template of "Audio/".
class LoadAudioGroupAction final : public BaseAction {
public:
    static constexpr char AudioFolder[] = "Audio/{0}";

    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const std::string& name = data<AudioGroupActionData>().audioGroupName;
        // The name is the only record that a group is loaded. If an object with that name is
        // found, no second copy is made, so repeated loads do not stack up.
        if (!SceneUtils::objectByNameFromAll(name, true)) {
            // The group "Battle" is looked up as "Audio/Battle". When there is no such template
            // nothing is created, and the action still ends so that the quest can go on.
            if (const Ref<SceneObject> pattern = Templates::find(format(AudioFolder, name))) {
                const Ref<SceneObject> group = instantiate(pattern);
                // The copy must bear the plain group name, without the folder: the check above and
                // UnloadAudioGroupAction both search for it by that name.
                group->setName(name);
                group->keepAcrossScenes();
            }
        }
        actionEnd();
    }
};

// Counterpart of LoadAudioGroupAction. As a loaded group outlives scene changes, it has to be
// destroyed explicitly. If no object has the name, the action just ends.
class UnloadAudioGroupAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        if (const Ref<SceneObject> group =
                SceneUtils::objectByNameFromAll(data<AudioGroupActionData>().audioGroupName, true)) {
            group->destroy();
        }
        actionEnd();
    }
};

struct CameraFlyActionData : BaseActionData {
    std::string objectName; // a dotted path
    float time = 0.5f;      // not read: the flight always takes the same time

    TW_RECORD(CameraFlyActionData, BaseActionData);
};
TW_FIELDS(CameraFlyActionData, objectName, time);

/// Flies the region's camera to an object at the first idle moment.
class CameraFlyWaiter final : public GameModeWatcherInstance {
public:
    static constexpr char LogTag[] = "CameraFlyController";
    static constexpr float FlightSeconds = 0.5f;

    CameraFlyWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<ILog> log)
        : GameModeWatcherInstance(watcher), _log(log) {}

    // The callback and target are stored before the base init, so that they are ready should the
    // moment come as soon as watching begins.
    void init(Action<> onCameraMoveDone, Ref<SceneObject> target) {
        _onCameraMoveDone = std::move(onCameraMoveDone);
        _target = std::move(target);
        GameModeWatcherInstance::init();
    }

    Order order() const override { return Order::CameraFly; }

private:
    bool needUpdates() override { return true; }
    bool momentCame() override { return _gameModeWatcher->idleMoment(); }

    void onMomentCame() override {
        // Both outcomes go through this one function, so the waiter is disposed of and the caller
        // is told whether or not the flight took place. Disposal comes first, so the waiter has
        // finished its work before the quest moves on.
        const Action<> done = bind(this, [this] {
            Dispose();
            _onCameraMoveDone.callIfSet();
        });
        const Ref<PlaneCameraController> camera = PlaneCameraController::instance();
        // The wait can be long enough for the target to be destroyed or the camera to go away, so
        // both are checked now rather than in init. Calling done here keeps the quest step from
        // waiting for a flight that will not start.
        if (!_target || !camera) {
            _log->LogError(LogTag, "_target disappered while I was waiting for my turn ><");
            done();
            return;
        }
        camera->animateChangePosition(make<Position4D>(_target->transform()->position()), FlightSeconds, done,
                                      TargetScreenPosition::Center);
    }

    Ptr<ILog> _log;
    Action<> _onCameraMoveDone;
    Ref<SceneObject> _target;
};

// Finds the target at once but leaves the flight to a CameraFlyWaiter, and ends when the waiter
// reports back. A path that leads to no object is logged and ends the action immediately.
class CameraFlyAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const std::string& path = data<CameraFlyActionData>().objectName;
        const Ref<SceneObject> target = SceneUtils::objectByFuzzyPath(path);
        if (!target) {
            _log->LogErrorFormat(LogTag, "object with path '{0}' not found", path);
            actionEnd();
            return;
        }
        // The binding is weak because the waiter can outlast the action; if the action is gone by
        // then, the report has no effect.
        IoCHelper::instantiate<CameraFlyWaiter>()->init(bindWeak(this, [this] { actionEnd(); }), target);
    }
};

struct FadeActionData : BaseActionData {
    bool isFadeIn = false; // covers the screen
    float time = 0;        // not read: the faders keep their own time

    TW_RECORD(FadeActionData, BaseActionData);
};
TW_FIELDS(FadeActionData, isFadeIn, time);

// Ends from the fader's callback, not from Execute, so the quest step lasts as long as the effect
// does.
class FadeAction final : public BaseAction {
public:
    FadeAction(Ptr<ILog> log, Ptr<IGameEffects> gameEffects) : BaseAction(log), _gameEffects(gameEffects) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const Action<> done = bindWeak(this, [this] { actionEnd(); });
        if (data<FadeActionData>().isFadeIn) {
            // Fading in here means bringing the cover up, and the other branch takes it away. As
            // isFadeIn defaults to false, settings that omit it uncover the screen.
            _gameEffects->showFader(true, std::nullopt, done);
        } else {
            _gameEffects->hideFaders(std::nullopt, done);
        }
    }

private:
    Ptr<IGameEffects> _gameEffects;
};

struct ChangeMaterialKeywordActionData : BaseActionData {
    std::string materialKeywordName;
    bool isEnable = false;

    TW_RECORD(ChangeMaterialKeywordActionData, BaseActionData);
};
TW_FIELDS(ChangeMaterialKeywordActionData, materialKeywordName, isEnable);

/// Switches a keyword of the sea's shader. The keyword only selects a variant of that shader: it names no resource.
class ChangeMaterialKeywordAction final : public BaseAction {
public:
    static constexpr char OceanName[] = "PlaneOcean";

    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const Ref<SceneObject> ocean = findOcean();
        const Ref<MeshRenderer> renderer = ocean ? ocean->getComponent<MeshRenderer>() : nullptr;
        // The sea, its renderer or its material may be absent, as in a scene with no sea. The
        // switch is then skipped, and the action ends as usual.
        if (renderer && renderer->material()) {
            const auto& keyword = data<ChangeMaterialKeywordActionData>();
            renderer->material()->setKeyword(keyword.materialKeywordName, keyword.isEnable);
        }
        actionEnd();
    }

private:
    /// A sea placed under its template's name, or else the sea of the scenes shown: the maps name theirs "Ocean".
    static Ref<SceneObject> findOcean() {
        // The named object takes precedence, and the search by component type runs only when the
        // name finds nothing.
        if (const Ref<SceneObject> named = SceneUtils::objectByNameFromAll(OceanName, true)) {
            return named;
        }
        const Ref<PlaneOcean> sea = SceneObject::findOfType<PlaneOcean>();
        return sea ? sea->object() : nullptr;
    }
};

// Sequences

struct PlaySequenceActionData : BaseActionData {
    std::string sequenceName;

    TW_RECORD(PlaySequenceActionData, BaseActionData);
};
TW_FIELDS(PlaySequenceActionData, sequenceName);

/// Starts a named sequence on the scene's player, and does not wait for it.
class PlaySequenceAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        if (const Ref<SequencePlayer> player = SceneObject::findOfType<SequencePlayer>()) {
            // playNewSequence takes no argument and works from this field, so the name has to be
            // set before the call.
            player->sequenceToPlay = {data<PlaySequenceActionData>().sequenceName};
            player->playNewSequence();
        } else {
            // A missing player is logged but does not hold up the quest, since the action ends
            // below either way.
            _log->LogError(SubTag(), "no sequence player in the scene");
        }
        actionEnd();
    }
};

/// Raises a bus event and ends.
template <const char* EventName>
class RaiseEventAction : public BaseAction {
public:
    // The event name is a template argument, so it has to be a constant with static storage, such
    // as the members of GlobalEventsName; a string literal cannot be passed there. Each subclass
    // fixes one name and inherits this constructor.
    RaiseEventAction(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(log), _eventDispatcher(eventDispatcher) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        _eventDispatcher->executeEvent(EventName);
        actionEnd();
    }

private:
    Ptr<IEventDispatcher> _eventDispatcher;
};

// Only raises the event. Whatever pauses the battle does so by listening for it, and
// ResumeBattleAction raises the matching event to continue.
class PauseBattleAction final : public RaiseEventAction<GlobalEventsName::ShotPaused> {
public:
    using RaiseEventAction::RaiseEventAction;
};

class ResumeBattleAction final : public RaiseEventAction<GlobalEventsName::ShotPlayed> {
public:
    using RaiseEventAction::RaiseEventAction;
};

// Has no settings of its own, but registration pairs every action with a data type, so the kind
// still needs one.
struct PauseBattleActionData : BaseActionData {
    TW_RECORD(PauseBattleActionData, BaseActionData);
};
TW_FIELDS(PauseBattleActionData);

struct ResumeBattleActionData : BaseActionData {
    TW_RECORD(ResumeBattleActionData, BaseActionData);
};
TW_FIELDS(ResumeBattleActionData);

struct SequenceEndTriggerData : BaseActionData {
    TW_RECORD(SequenceEndTriggerData, BaseActionData);
};
TW_FIELDS(SequenceEndTriggerData);

// Defines only which event to wait for. With no eventExecuted of its own, the response to the
// event is the one inherited from BaseTrigger.
class SequenceEndTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::SequencesEnd; }
};

struct ShotPlayedTriggerData : BaseActionData {
    std::string shotName; // must contain the name of the shot played

    TW_RECORD(ShotPlayedTriggerData, BaseActionData);
};
TW_FIELDS(ShotPlayedTriggerData, shotName);

class ShotPlayedTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::OnNewShotPlayed; }

    void eventExecuted(const Payload& parameter) override {
        const std::string* shot = parameter.find<std::string>();
        // The match runs opposite to the usual direction: the setting is searched for the played
        // name. A shotName of "intro_1,intro_2" ends on either of those shots, while "intro" does
        // not end on "intro_1". The test for an empty name is needed because an empty text is
        // contained in any other.
        if (shot && !shot->empty() && text::contains(data<ShotPlayedTriggerData>().shotName, *shot)) {
            actionEnd();
        }
    }
};

} // namespace

// The only way out of this file for the types above, which sit in an unnamed namespace. A new kind
// has to be added here to be usable.
void addWorldKinds(QuestKinds& kinds) {
    // Each call ties an id to a data type and the action that reads it. The two types must belong
    // together, because the action fetches its settings with data<> as that type or, for the audio
    // groups, as its base.
    kinds.client<CancelEncountersActionData, CancelEncountersAction>("cancel_encounters");
    kinds.client<MissionStartedTriggerData, MissionStartedTrigger>("mission_started_trigger");
    kinds.client<LevelReceivedTriggerData, LevelReceivedTrigger>("level_received_trigger");
    kinds.client<HeroesRecoveryTriggerData, HeroesRecoveryTrigger>("heroes_recovery_trigger");
    kinds.client<InteractWithObjectTriggerData, InteractWithObjectTrigger>("interact_with_object_trigger");

    kinds.client<ExecuteAudioEventActionData, ExecuteAudioEventAction>("execute_audio_event");
    kinds.client<LoadAudioGroupActionData, LoadAudioGroupAction>("load_audio_group");
    kinds.client<UnloadAudioGroupActionData, UnloadAudioGroupAction>("unload_audio_group");
    kinds.client<CameraFlyActionData, CameraFlyAction>("camera_fly");
    kinds.client<FadeActionData, FadeAction>("fade");
    kinds.client<ChangeMaterialKeywordActionData, ChangeMaterialKeywordAction>("change_material_keyword");

    kinds.client<PlaySequenceActionData, PlaySequenceAction>("play_sequence");
    kinds.client<PauseBattleActionData, PauseBattleAction>("pause_battle");
    kinds.client<ResumeBattleActionData, ResumeBattleAction>("resume_battle");
    kinds.client<SequenceEndTriggerData, SequenceEndTrigger>("sequence_end_trigger");
    // This id has no "_trigger" ending, unlike the other triggers registered here, so it must be
    // written exactly as it stands.
    kinds.client<ShotPlayedTriggerData, ShotPlayedTrigger>("shot_played");
}

} // namespace tw
