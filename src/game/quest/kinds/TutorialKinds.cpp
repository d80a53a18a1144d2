// The kinds that teach by taking the player by the hand: the hand on a hero who hates the enemy, the lock that leaves
// one element to press, and the talks.

#include "base/Clock.h"
#include "base/Fields.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/Position.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGUIView.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/platform/stat/IStat.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/quest/kinds/TalkAction.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/windows/Talk.h"

namespace tw {
namespace {

// The hand on a hero who hates the enemy

struct BattlePrepareHateHandActionData : BaseActionData {
    std::string handId;
    TutorialHand::HandAnimation animationType = TutorialHand::HandAnimation::LongClick;
    Ptr<Position2D> handOffset = make<Position2D>();

    // The hand outlives the action's end report: loadHand() calls actionEnd() when the hand first
    // appears, and shutdownActions() is what takes it away.
    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(BattlePrepareHateHandActionData, BaseActionData);
};
TW_FIELDS(BattlePrepareHateHandActionData, handId, animationType, handOffset);

/// Keeps a hand on the portrait of a hero of the preparation whose hated faction the enemy brings, and follows that
/// portrait through every rebuild of the list, until "hand_remove" with its id or the end of its node.
class BattlePrepareHateHandAction final : public BaseAction {
public:
    static constexpr char PortraitPrefix[] = "HeroPortrait_";
    static constexpr double FirstTrySeconds = 0.01;

    BattlePrepareHateHandAction(Ptr<ILog> log, Ptr<IGlobalBuffer> globalBuffer, Ptr<IPlayerState> playerState,
                                Ptr<IGUILoader> guiLoader, Ptr<IEventDispatcher> eventDispatcher,
                                Ptr<IHomeThreadHelper> homeThread)
        : BaseAction(log),
          _globalBuffer(globalBuffer),
          _playerState(playerState),
          _guiLoader(guiLoader),
          _eventDispatcher(eventDispatcher),
          _homeThread(homeThread) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // The start is logged when the first placement is tried.
        keepData(actionData);
        _data = actionData.as<BattlePrepareHateHandActionData>();
        _loadRoutine = _homeThread->executeCoroutine(showHand());
        _removal = _eventDispatcher->addEventListener(
            GlobalEventsName::TutorialHandRemove, bindWeak(this, &BattlePrepareHateHandAction::onTutorialHandRemove));
    }

private:
    Routine showHand() {
        // Long enough for Execute() to return before the first try, so the removal listener is
        // already registered by then.
        co_await make<WaitSeconds>(FirstTrySeconds);
        BaseAction::Execute(_data);
        // A portrait that is not built yet is waited for frame by frame, or the node would hang.
        if (!loadHand()) {
            startRetry();
        }
    }

    // Waits a frame before each try, the first included, so a portrait that is just closing is not
    // looked up in the same frame.
    Routine tryLoadHand() {
        do {
            co_await nextFrame;
        } while (!loadHand());
    }

    // Keeps one search running at a time. When showHand() is the caller, the routine cancelled is
    // its own, which has nothing left to do; after a portrait closes, it is an earlier search that
    // may already have finished.
    void startRetry() {
        if (_loadRoutine) {
            _loadRoutine->cancel();
        }
        _loadRoutine = _homeThread->executeCoroutine(tryLoadHand());
    }

    // Gives true once the hand sits on a portrait and false when another try is needed. The first
    // success creates the hand and reports the end of the action, which lets the node go on; a
    // later call that still has the hand moves it to the new portrait and reports nothing.
    bool loadHand() {
        if (_shutdowned) {
            return false;
        }
        const Ref<SceneObject> portrait = getPortrait();
        if (!portrait) {
            // The portrait may be gone while the list is rebuilt, so the hand is hidden and kept
            // for the next one.
            if (_hand) {
                _hand->hide();
            }
            return false;
        }
        if (!_hand) {
            _hand = _guiLoader->loadWidget<TutorialHand>(portrait);
            if (!_hand) {
                return false;
            }
            _hand->show(_data->animationType, TutorialHand::AnchorsPosition::Center, _data->handOffset->toVector());
            _hand->object()->setName(_data->handId);
            actionEnd();
        } else {
            _hand->object()->setParent(portrait, false);
            // The base version is named because it takes no arguments: the animation and offset
            // were passed at the first showing and are not passed again.
            _hand->GUIView::show();
        }
        if (const Ref<IGUIView> view = portrait->getComponent<IGUIView>()) {
            // Removed before it is added, so that placing the hand again on the same view leaves
            // one subscription and a close starts one retry.
            view->onClosed -= bindWeak(this, &BattlePrepareHateHandAction::hero_onClosed);
            view->onClosed += bindWeak(this, &BattlePrepareHateHandAction::hero_onClosed);
        }
        return true;
    }

    /// The portrait of the first hero, in the order of the player's heroes, who hates a faction of the enemy party.
    Ref<SceneObject> getPortrait() const {
        const auto enemies = _globalBuffer->getDataOfType<List<Ptr<GOHero>>>(GlobalBufferType::LastEnemyParty);
        // Only the first entry is tested for GOHeroUnknown; if it is one, the party counts as
        // unknown and no hero is pointed at.
        if (!enemies || enemies->empty() || enemies->front().as<GOHeroUnknown>()) {
            return nullptr;
        }
        const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes;
        const Ref<RectTransform> canvas = GUICanvasGlobalContainer::windowsContainer();
        if (!heroes || !canvas) {
            return nullptr;
        }
        // A hero who hates the enemy but has no portrait on the screen is passed over, and the
        // search goes on with the next hero.
        for (const Ptr<PlayerHero>& hero : heroes->by_id.values()) {
            if (!hatesAnyOf(*hero, *enemies)) {
                continue;
            }
            const std::string prefix = PortraitPrefix + hero->id;
            Ref<SceneObject> found;
            // For a hero whose id is 12 the prefix is HeroPortrait_12; whatever follows it in an
            // object's name is not compared. The test of found keeps the first match, whatever the
            // walk does after the callback returns true.
            SceneUtils::executeForAllRecursive(canvas->object(), [&](SceneObject& object) {
                if (!found && object.name().starts_with(prefix)) {
                    found = Ref<SceneObject>(&object);
                }
                return static_cast<bool>(found);
            });
            if (found) {
                return found;
            }
        }
        return nullptr;
    }

    static bool hatesAnyOf(const PlayerHero& hero, const List<Ptr<GOHero>>& enemies) {
        if (!hero.goHero) {
            return false;
        }
        // Looks at one Faction ability and compares its target_faction with the faction of the
        // enemies. A hero without such an ability, like one without goHero, hates nobody.
        const Ptr<GOHeroAbility> hate = hero.goHero->HeroAbilities.find(
            [](const Ptr<GOHeroAbility>& ability) { return ability->AbilityType == AbilityType::Faction; });
        return hate && enemies.any([&](const Ptr<GOHero>& enemy) { return enemy->Faction == hate->target_faction; });
    }

    void hero_onClosed(Ref<IGUIView> portraitView) {
        if (portraitView) {
            portraitView->onClosed -= bindWeak(this, &BattlePrepareHateHandAction::hero_onClosed);
        }
        startRetry();
    }

    void onTutorialHandRemove(const Payload& handName) {
        if (handName.valueOr(std::string()) == _data->handId) {
            hardShutdown();
        }
    }

    // Can run more than once: each member is emptied as it is released, so a second call finds
    // nothing left to release. The flag goes up first, so a placement tried during or after the
    // shutdown stops at the first test in loadHand() and cannot bring the hand back.
    void shutdownActions(bool isHardShutdown) override {
        _shutdowned = true;
        BaseAction::shutdownActions(isHardShutdown);
        if (const Ref<TutorialHand> hand = std::exchange(_hand, nullptr)) {
            // The portrait is reached through the hand, so its subscription is dropped before the
            // hand is destroyed.
            const Ref<SceneObject> parent = hand->object()->parent();
            if (const Ref<IGUIView> view = parent ? parent->getComponent<IGUIView>() : nullptr) {
                view->onClosed -= bindWeak(this, &BattlePrepareHateHandAction::hero_onClosed);
            }
            hand->object()->destroy();
        }
        if (const Ptr<ICoroutineState> routine = std::exchange(_loadRoutine, nullptr)) {
            routine->cancel();
        }
        if (_removal) {
            std::exchange(_removal, nullptr)->Dispose();
        }
    }

    Ptr<IGlobalBuffer> _globalBuffer;
    Ptr<IPlayerState> _playerState;
    Ptr<IGUILoader> _guiLoader;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<BattlePrepareHateHandActionData> _data;
    Ref<TutorialHand> _hand;
    bool _shutdowned = false;
    Ptr<ICoroutineState> _loadRoutine;
    Ptr<IDisposable> _removal;
};

// The lock that leaves one element to press

struct ToggleOnlyUIElementInteractiveActionData : BaseActionData {
    std::string target;
    Ptr<Position2D> effectOffset = make<Position2D>();

    TW_RECORD(ToggleOnlyUIElementInteractiveActionData, BaseActionData);
};
TW_FIELDS(ToggleOnlyUIElementInteractiveActionData, target, effectOffset);

/// Covers all of the interface but one element, which blinks; a tap on it ends the action and then reaches it.
class ToggleOnlyUIElementInteractiveAction final : public BaseAction {
public:
    static constexpr char BlinkParticleName[] = "Effects/GUI/TutorialHighlight_Base";
    static constexpr char BlockerName[] = "Blocker_for_all_but_{0}";

    ToggleOnlyUIElementInteractiveAction(Ptr<IHomeThreadHelper> homeThread, Ptr<ILog> log,
                                         Ptr<IEventDispatcher> eventDispatcher, Ptr<IParticlePlayer> particlePlayer,
                                         Ptr<IGameEffects> gameEffects)
        : BaseAction(log),
          _homeThread(homeThread),
          _eventDispatcher(eventDispatcher),
          _particlePlayer(particlePlayer),
          _gameEffects(gameEffects) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        _data = actionData.as<ToggleOnlyUIElementInteractiveActionData>();
        _routine = _homeThread->executeCoroutine(checkTargetPressed());
    }

private:
    // Runs the whole life of the lock, frame by frame: find the element, wait for a press on it,
    // follow the pointer to its release, then deliver the click. The blocker lies over the
    // windows, so the element is sent its pointer events by hand through PointerEvents::bubble().
    // Nothing in this class sets _target back to null; the tests after a frame are for an element
    // that has disappeared, and then lockOn() looks for it anew.
    Routine checkTargetPressed() {
        const auto pointer = make<PointerEventData>();
        bool in = false;
        while (true) {
            if (!_target) {
                lockOn();
                if (!_target) {
                    co_await nextFrame;
                    continue;
                }
            }
            if (!(Input::pointerDown() && isPointerOverTarget() && !_gameEffects->inputBlocked())) {
                co_await nextFrame;
                continue;
            }
            setHighlightVisible(false);
            PointerEvents::bubble(_target, PointerEvent::Down, *pointer);
            PointerEvents::bubble(_target, PointerEvent::Enter, *pointer);
            in = true;
            // The flag starts as true and is refreshed each frame until the release is seen, so
            // the verdict rests on the last position read before that frame. A press and release
            // seen in the same frame skip the loop and count as a tap, unless the input is
            // blocked.
            while (!Input::pointerUp()) {
                in = !_gameEffects->inputBlocked() && isPointerOverTarget();
                PointerEvents::bubble(_target, in ? PointerEvent::Enter : PointerEvent::Exit, *pointer);
                co_await nextFrame;
                if (!_target) {
                    break;
                }
            }
            // The element vanished during the press: the press is dropped, and the next pass
            // begins with lockOn().
            if (!_target) {
                continue;
            }
            PointerEvents::bubble(_target, PointerEvent::Up, *pointer);
            // Released elsewhere or while the input is blocked: the element has had its Up but
            // gets no Click, the highlight returns and the wait for a press starts over.
            if (!in || _gameEffects->inputBlocked()) {
                setHighlightVisible(true);
                continue;
            }
            // Kept apart from the member, because the steps after actionEnd() run when the action
            // has already been shut down.
            const Ref<SceneObject> target = _target;
            // The end releases the lock and starts the node's next entry before the element hears of the tap.
            actionEnd();
            PointerEvents::bubble(target, PointerEvent::Click, *pointer);
            if (const Ref<ButtonExtended> button = target ? target->getComponent<ButtonExtended>() : nullptr) {
                button->checkClickEventImmediately();
            }
            co_return;
        }
    }

    // Leaves _target empty when the element is missing or inactive, which makes
    // checkTargetPressed() try again on the next frame. The old blocker and highlight go first, as
    // this also runs after an earlier target has disappeared.
    void lockOn() {
        removeBlocker();
        const Ref<SceneObject> element = SceneUtils::objectByFuzzyPath(_data->target);
        if (!element || !element->activeSelf() || !element->activeInHierarchy()) {
            return;
        }
        _target = element;
        _eventDispatcher->executeEventImmediately(GlobalEventsName::OneElementInteractiveLock, true);
        createBlocker();
        _particle = _particlePlayer->playUIParticle(BlinkParticleName, RectTransform::of(_target), true);
        if (_particle) {
            const Ref<RectTransform> holder = _particle->object()->getOrAddComponent<RectTransform>();
            holder->setAnchoredPosition(_data->effectOffset->toVector());
            // Keeps a layout group around the target from moving the highlight or making room for
            // it.
            _particle->object()->getOrAddComponent<LayoutElement>()->setIgnoreLayout(true);
        }
        // Collected before the target's own raycaster is switched off below: the filter keeps
        // enabled ones only, and isPointerOverTarget() needs that one in its list as well.
        _raycasters =
            Raycaster::all().filter([](const Ref<Raycaster>& each) { return each && each->isActiveAndEnabled(); });
        // Only a raycaster that was enabled is remembered, so shutdownActions() does not switch on
        // one that was off before the lock.
        if (const Ref<Raycaster> own = _target->getComponent<Raycaster>(); own && own->enabled()) {
            own->setEnabled(false);
            _ownRaycaster = own;
        }
    }

    // Set as the last sibling and stretched over the windows container, the blocker lies above the
    // windows already open there.
    void createBlocker() {
        _blocker =
            SceneObject::create(format(BlockerName, _target->name()), GUICanvasGlobalContainer::windowsContainer());
        _blocker->addComponent<RectTransform>();
        _blocker->addComponent<Text>();
        _blocker->setAsLastSibling();
        GUIUtils::fillParent(RectTransform::of(_blocker));
    }

    bool isPointerOverTarget() const { return _target && GUIUtils::isPointerOver(_raycasters, _target); }

    void setHighlightVisible(bool visible) {
        if (_particle) {
            _particle->object()->setActive(visible);
        }
    }

    void removeBlocker() {
        if (const Ref<SceneObject> blocker = std::exchange(_blocker, nullptr)) {
            blocker->destroy();
        }
        if (const Ref<ParticleSystem> particle = std::exchange(_particle, nullptr)) {
            particle->object()->destroy();
        }
    }

    // Undoes what lockOn() set up. It may also run before an element was found; there is then no
    // blocker, highlight or raycaster to restore, but the false event still goes out.
    void shutdownActions(bool isHardShutdown) override {
        _eventDispatcher->executeEventImmediately(GlobalEventsName::OneElementInteractiveLock, false);
        removeBlocker();
        if (const Ref<Raycaster> own = std::exchange(_ownRaycaster, nullptr)) {
            own->setEnabled(true);
        }
        if (const Ptr<ICoroutineState> routine = std::exchange(_routine, nullptr)) {
            routine->cancel();
        }
        BaseAction::shutdownActions(isHardShutdown);
    }

    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IParticlePlayer> _particlePlayer;
    Ptr<IGameEffects> _gameEffects;
    Ptr<ToggleOnlyUIElementInteractiveActionData> _data;
    Ref<SceneObject> _target;
    Ref<SceneObject> _blocker;
    Ref<ParticleSystem> _particle;
    Ref<Raycaster> _ownRaycaster;
    List<Ref<Raycaster>> _raycasters;
    Ptr<ICoroutineState> _routine;
};

// Talks

enum class TalkSide { Left, Right, Neutral };
TW_ENUM(TalkSide);
TW_ENUM_VALUES(TalkSide, Left, Right, Neutral);

enum class HeroAnimation { Angry, Asking, Breathe, Scolding, Calm, Thankfulness };
TW_ENUM(HeroAnimation);
TW_ENUM_VALUES(HeroAnimation, Angry, Asking, Breathe, Scolding, Calm, Thankfulness);

struct ShowTalkActionData : BaseActionData {
    std::string msgLocaleId;
    std::string portrait; // the speaker's hero; empty for one of the player's team
    TalkSide side = TalkSide::Left;
    bool isLast = false;
    HeroAnimation animation = HeroAnimation::Breathe;

    TW_RECORD(ShowTalkActionData, BaseActionData);
};
TW_FIELDS(ShowTalkActionData, msgLocaleId, portrait, side, isLast, animation);

/// Waits for a quiet moment on the region's map, then brings in the letterbox and zooms the camera for a talk.
class ShowTalkWaiter final : public GameModeWatcherInstance {
public:
    static constexpr float LetterboxSeconds = 0.5f;
    static constexpr float TalkFieldOfView = 15;

    ShowTalkWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IGUIManager> guiManager, Ptr<IGameEffects> gameEffects)
        : GameModeWatcherInstance(watcher), _guiManager(guiManager), _gameEffects(gameEffects) {}

    void init(Action<> onDone) {
        _onDone = std::move(onDone);
        GameModeWatcherInstance::init();
    }

    Order order() const override { return Order::CutsceneTalk; }

private:
    bool needUpdates() override { return true; }

    bool momentCame() override {
        const Ref<PlaneCameraController> camera = PlaneCameraController::instance();
        return _gameModeWatcher->regionScreenReady() && !_guiManager->currentWindow() &&
               !_gameEffects->inputBlocked() && camera && !_gameModeWatcher->cameraAnimated();
    }

    // Runs in two passes. The first slides in the bars and starts the zoom; when the bars are in,
    // their callback calls this method again, and the second pass finds the screen letterboxed and
    // hands over to _onDone. In between, _preparing turns away further calls. If the screen is
    // letterboxed from the start, the first pass is left out, zoom included.
    void onMomentCame() override {
        if (_preparing) {
            return;
        }
        if (!_gameEffects->letterboxed()) {
            _preparing = true;
            _gameEffects->letterboxing(LetterboxSeconds, true, bind(this, [this] {
                                           _preparing = false;
                                           onMomentCame();
                                       }));
            if (const Ref<PlaneCameraController> camera = PlaneCameraController::instance()) {
                // The w component carries the field of view; the rest of the position is passed
                // back as it was read.
                const Ptr<Position4D> position = camera->getPosition();
                position->w = TalkFieldOfView;
                camera->animateChangePosition(position, LetterboxSeconds, {}, TargetScreenPosition::Zoom);
            }
            return;
        }
        // Disposed first, so that the waiter has finished its own work before the callback opens
        // the talk's window.
        Dispose();
        _onDone.callIfSet();
    }

    Ptr<IGUIManager> _guiManager;
    Ptr<IGameEffects> _gameEffects;
    Action<> _onDone;
    bool _preparing = false;
};

/// What the lines of the conversation under way share.
struct Conversation {
    bool isTalk = false;
    int talkCount = 0;
    int talkSkipped = 0;
    DateTime startTalkTime;
};

// One instance for the whole program, made on first use. A ShowTalkAction lasts for one line, so
// what spans the lines is kept here.
Conversation& conversation() {
    static Conversation current;
    return current;
}

/// One line of a talk on the map. The first line of a conversation waits for the map to be quiet; the last lets it go
/// and reports the conversation; a double tap skips the lines that remain.
class ShowTalkAction final : public BaseAction {
public:
    static constexpr char SpeakerOfLastResort[] = "Tidewell_Tidewell";
    static constexpr char AnimationFormat[] = "Idle_{0}";
    static constexpr float LetterboxSeconds = 0.5f;

    ShowTalkAction(Ptr<ILog> log, Ptr<IGUIManager> guiManager, Ptr<ILocalization> localization,
                   Ptr<IGameEffects> gameEffects, Ptr<IPlayerState> playerState, Ptr<IEventDispatcher> eventDispatcher,
                   Ptr<IGlobalBuffer> globalBuffer)
        : BaseAction(log),
          _guiManager(guiManager),
          _localization(localization),
          _gameEffects(gameEffects),
          _playerState(playerState),
          _eventDispatcher(eventDispatcher),
          _globalBuffer(globalBuffer) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // After a double tap the remaining lines end here without a window. They still go through
        // actionEndImpl(), because the last of them has to clear the flag and close the
        // conversation.
        if (_globalBuffer->getDataOfType<bool>(GlobalBufferType::SkipAllTalkActionsInSequience).value_or(false)) {
            actionEndImpl();
            return;
        }
        // The waiter needs a map camera before it lets a talk begin; with none, the line ends at
        // once instead of waiting.
        if (!PlaneCameraController::instance()) {
            actionEnd();
            return;
        }
        Conversation& talk = conversation();
        if (talk.isTalk) {
            showDialog();
            return;
        }
        // The members not named here go back to zero, so the counts of the previous conversation
        // do not carry over.
        talk = {.isTalk = true, .startTalkTime = service<IClock>()->localNow()};
        IoCHelper::instantiate<ShowTalkWaiter>()->init(bindWeak(this, &ShowTalkAction::showDialog));
    }

    // The end report and a hard shutdown alike give the input back.
    void shutdownActions(bool isHardShutdown) override {
        if (std::exchange(_holdsInput, false)) {
            _gameEffects->unblockInput(BlockSender::Talk);
        }
        BaseAction::shutdownActions(isHardShutdown);
    }

    // Covers an action dropped without a shutdown, which would otherwise leave the input blocked.
    // After a shutdown _holdsInput is false, so the input is not released twice.
    ~ShowTalkAction() override {
        if (_holdsInput) {
            _gameEffects->unblockInput(BlockSender::Talk);
        }
    }

private:
    const ShowTalkActionData& line() const { return data<ShowTalkActionData>(); }

    void showDialog() {
        const Ref<Talk> window = _guiManager->loadWindow<Talk>();
        if (!window) {
            actionEndImpl();
            return;
        }
        window->onClosing += bindWeak(this, [this](Ref<IGUIDialog>) { actionEndImpl(); });
        window->onSkipped += [] { ++conversation().talkSkipped; };
        window->onSkippedAll += bindWeak(
            this, [this] { _globalBuffer->setDataOfType(GlobalBufferType::SkipAllTalkActionsInSequience, true); });
        // HeroAnimation::Angry, for example, becomes Idle_angry.
        const std::string animation = format(AnimationFormat, text::toLower(enumName(line().animation)));
        // The window is told left or not left, so Neutral is passed the same way as Right.
        window->show(line().side == TalkSide::Left, animation, speaker(),
                     _localization->localizedOrKey(line().msgLocaleId));
        // Counts the lines that got a window. Lines ended by the skip flag do not come here, so
        // they enter neither this count nor talkSkipped.
        ++conversation().talkCount;
    }

    Ptr<GOHero> speaker() const {
        if (!line().portrait.empty()) {
            return named(line().portrait);
        }
        const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes;
        if (heroes && !heroes->team.empty()) {
            // Seeded afresh from the clock's milliseconds for each line without a portrait, so the
            // speaker can change from one such line to the next.
            Random random(static_cast<std::uint64_t>(service<IClock>()->localNow().millisecond()));
            const Ptr<PlayerHero> hero = heroes->by_id.get(heroes->team[random.next(heroes->team.count())]);
            if (hero && hero->goHero) {
                return hero->goHero;
            }
        }
        return named(SpeakerOfLastResort);
    }

    static Ptr<GOHero> named(const std::string& heroName) {
        const auto hero = make<GOHero>();
        hero->HeroName = heroName;
        return hero;
    }

    // Reached from a closing window, from a line skipped unseen and from a window that failed to
    // load; _ended lets only the first call through. For the last line, actionEnd() waits until
    // the bars have slid out, while isTalk drops at once, so a line started from then on opens a
    // new conversation.
    void actionEndImpl() {
        if (_ended) {
            return;
        }
        _ended = true;
        if (!line().isLast) {
            actionEnd();
            return;
        }
        _globalBuffer->setDataOfType(GlobalBufferType::SkipAllTalkActionsInSequience, false);
        // While the bars slide out no window is open, and a tap that follows the one closing the last line would reach
        // the map: in a lesson it would open the very place that the lesson is about to point at, and the lesson's
        // hand would then point beneath that window. So the conversation keeps the input until it has ended.
        if (_gameEffects->letterboxed() && !std::exchange(_holdsInput, true)) {
            _gameEffects->blockInput(true, std::nullopt, BlockSender::Talk);
        }
        _gameEffects->unLetterboxing(LetterboxSeconds, bindWeak(this, [this] { actionEnd(); }));
        _eventDispatcher->executeEvent(GlobalEventsName::InteractWithZoomedTargetStop);
        conversation().isTalk = false;
        sendStatistics();
    }

    /// The id is the key up to its first "start", or else its first "end"; a key with neither is not reported.
    void sendStatistics() const {
        const std::string& key = line().msgLocaleId;
        std::string id;
        // The order of the marks decides, not their place in the key: legend_start_2 gives
        // legend_start, though "end" occurs earlier in it, and harbour_end_1 gives harbour_end.
        for (const char* mark : {"start", "end"}) {
            if (const std::size_t at = key.find(mark); at != std::string::npos) {
                id = key.substr(0, at + std::string_view(mark).size());
                break;
            }
        }
        if (id.empty()) {
            return;
        }
        // Both counts are still those of the conversation just ended; they are reset when the next
        // one begins. With 1 of 3 shown lines skipped, 100.0 * 1 / 3 is cut to 33; with no line
        // shown the share is 0, which avoids a division by zero.
        const Conversation& talk = conversation();
        // Multiplied first, so that a share of exactly 29 in 100 is not cut to 28 by the rounding of 0.29.
        const int missed = talk.talkCount < 1 ? 0 : static_cast<int>(100.0 * talk.talkSkipped / talk.talkCount);
        const auto seconds = (service<IClock>()->localNow() - talk.startTalkTime).totalSeconds();
        try {
            service<IStat>()->sendEvent({StatEventType::cutscenes,
                                         {{"id", EventFieldType::pd, id},
                                          {"reason", EventFieldType::pd, "dialog"},
                                          {"missed_percent", EventFieldType::ui8, missed},
                                          {"duration", EventFieldType::ui8, static_cast<int>(seconds)}}},
                                        {FieldGroups::Global});
        } catch (const std::exception&) {
            // The report must not keep the conversation from ending.
        }
    }

    Ptr<IGUIManager> _guiManager;
    Ptr<ILocalization> _localization;
    Ptr<IGameEffects> _gameEffects;
    Ptr<IPlayerState> _playerState;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IGlobalBuffer> _globalBuffer;
    bool _ended = false;
    bool _holdsInput = false;
};

} // namespace

// Afterwards isTalk is false and the counts are zero, so the next line starts a new conversation
// and waits for a quiet map again.
void TalkAction::staticReset() {
    conversation() = {.startTalkTime = service<IClock>()->localNow()};
    // A conversation cut short by a double tap must not leave the next one skipped unseen.
    service<IGlobalBuffer>()->removeFromBuffer(GlobalBufferType::SkipAllTalkActionsInSequience);
}

// Each record type must stay paired with the action that reads it, since the actions cast their
// data to that type and use the result without testing it.
void addTutorialKinds(QuestKinds& kinds) {
    kinds.client<BattlePrepareHateHandActionData, BattlePrepareHateHandAction>("prepare_hate_hand");
    kinds.client<ToggleOnlyUIElementInteractiveActionData, ToggleOnlyUIElementInteractiveAction>(
        "ui_elem_only_interactive");
    kinds.client<ShowTalkActionData, ShowTalkAction>("show_talk");
}

} // namespace tw
