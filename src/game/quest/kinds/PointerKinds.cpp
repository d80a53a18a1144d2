// The kinds that put the tutorial's pointers on the interface: arrows, tips and hands that follow their targets, the
// hand over the battle's portraits, and hints.

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/Position.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/map/sites/windows/PVPBuildingWindow.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/quest/tutorial/TutorialArrow.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialHint.h"
#include "game/quest/tutorial/TutorialTip.h"

namespace tw {
namespace {

// Pointers that follow their targets

/// A pointer on an element that the quest names by path. It reports its end at once and lives on with its node: at
/// every window or screen that becomes ready, window that closes and panel that refreshes, it looks for its target
/// again, and moves there. Its removal event with its id takes it away.
class ShowTutorialObjectAction : public BaseTrigger {
public:
    static constexpr char LogTag[] = "ShowTutorialObjectAction";

    ShowTutorialObjectAction(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager,
                             Ptr<IGUILoader> guiLoader)
        : BaseTrigger(log, eventDispatcher), _guiManager(guiManager), _guiLoader(guiLoader) {}

    // Puts the pointer up in two ways with the same code: once by hand here, and later whenever
    // one of the events in triggersName() fires. The step ends whether or not a target was found,
    // so the quest's list goes on while this object keeps listening.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        _removal = _eventDispatcher->addEventListener(destroyEventName(),
                                                      bindWeak(this, &ShowTutorialObjectAction::onObjectRemove));
        _log->Log(LogTag, SubTag());
        // The target may already be on screen, in which case no event would announce it, so the
        // first search runs at once. The payload is empty, and the kinds below ignore it.
        eventExecuted({});
        actionEnd();
    }

protected:
    // The id serves twice: adopt() gives it to the pointer's node as its name, and
    // onObjectRemove() compares it with the id that a removal event carries.
    virtual std::string objectName() const = 0;
    // Arrows, tips and hands each listen to a removal event of their own, so an arrow and a tip
    // may share an id without taking each other away.
    virtual std::string destroyEventName() const = 0;

    // The moments at which a target can appear, vanish or be built anew. A target that changes
    // without one of these events is noticed at the next of them.
    List<std::string> triggersName() const override {
        return {GlobalEventsName::DialogReady, GlobalEventsName::DialogClosed, GlobalEventsName::ScreenReady,
                GlobalEventsName::OtherUIRefreshed};
    }

    /// The target for the view on top: a window's paths while a window shows, else the screen's. `resultPath` is the
    /// path that found it.
    Ref<SceneObject> findObjectFromLists(const List<std::string>& screenObjects, const List<std::string>& dialogObjects,
                                         std::string& resultPath, const std::string& otherObject,
                                         bool onlyActive) const {
        // An empty path is how a failed search shows, and getTipData() relies on it, so a path
        // left by the caller must not survive.
        resultPath.clear();
        // A path given in `otherObject` is searched for by itself: neither the view on top nor the
        // two lists have a say, and a miss does not fall back on them.
        if (!otherObject.empty()) {
            const Ref<SceneObject> found = SceneUtils::objectByFuzzyPath(otherObject, nullptr, onlyActive);
            if (found) {
                resultPath = otherObject;
            }
            return found;
        }
        const Ref<IGUIDialog> window = _guiManager->currentWindow();
        // A window that is current but not showing does not count, and the search then goes by the
        // screen and its list.
        const bool windowMode = window && window->isShowed();
        const Ref<IGUIView> view = windowMode ? Ref<IGUIView>(window) : Ref<IGUIView>(_guiManager->currentScreen());
        if (!view) {
            return nullptr;
        }
        // The order in the quest's data is the order of preference: the first path that belongs to
        // this view and finds an object wins.
        for (const std::string& path : windowMode ? dialogObjects : screenObjects) {
            // A list may hold paths for several views. Those with another root are passed over, so
            // an object of a view underneath is not taken for the target.
            if (!SceneUtils::isRootOfPath(view, path)) {
                continue;
            }
            std::string searched = path;
            if (!windowMode) {
                // A screen's path is searched for without its root. If nothing is left below the
                // root, the path means the screen itself, and the whole view is the target.
                const std::optional<std::string> below = SceneUtils::subPath(path);
                if (!below) {
                    resultPath = path;
                    return view->viewObject();
                }
                searched = *below;
            }
            if (const Ref<SceneObject> found = SceneUtils::objectByFuzzyPath(searched, nullptr, onlyActive)) {
                // This is the path as it was searched, not as the quest wrote it. If subPath()
                // turns "Main/Panel/Button" into "Panel/Button", the caller gets "Panel/Button"
                // for a screen, while a window's path comes back whole.
                resultPath = searched;
                return found;
            }
        }
        return nullptr;
    }

    /// Moves the pointer to a new target; false when the target is the same, or there is none.
    bool retarget(const Ref<SceneObject>& target) {
        // The same live target leaves the pointer alone, so that a refresh does not make it start
        // over. Two nulls do not count as the same and go on to the clean-up below. Going from A
        // to A keeps the pointer and gives false, from A to none removes it and gives false, and
        // from none to A gives true.
        if (target == _target && target) {
            return false;
        }
        // The target is remembered apart from the pointer. A pointer that has gone by itself is
        // therefore not put up again while the search keeps finding the same target.
        _target = target;
        destroyObject();
        return static_cast<bool>(target);
    }

    // Makes a freshly loaded pointer the one that destroyObject() will take away. Call it after
    // retarget() has returned true, since by then the previous pointer has been let go and the
    // field can be overwritten.
    void adopt(const Ref<SceneObject>& pointer) {
        _currentTutorialObject = pointer;
        if (pointer) {
            pointer->setName(objectName());
        }
    }

    // Stops both sources of calls, the triggers through the base and the removal event here,
    // before the pointer goes, so that no event puts up a new one afterwards. The handle is
    // swapped for null, so a second shutdown does not dispose of it twice.
    void shutdownActions(bool isHardShutdown) override {
        BaseTrigger::shutdownActions(isHardShutdown);
        if (_removal) {
            std::exchange(_removal, nullptr)->Dispose();
        }
        destroyObject();
    }

    const Ptr<IGUIManager> _guiManager;
    const Ptr<IGUILoader> _guiLoader;
    Ref<SceneObject> _target;

private:
    // Only a removal that names its pointer counts, so that one without a name spares the pointers that have none.
    void onObjectRemove(const Payload& parameter) {
        if (const std::string* id = parameter.find<std::string>(); id && *id == objectName()) {
            hardShutdown();
        }
    }

    /// A visible tip fades out; every other pointer goes at once.
    void destroyObject() {
        // The field is emptied first. A tip that is still fading out is then no longer held here,
        // and a new pointer can be adopted beside it.
        const Ref<SceneObject> pointer = std::exchange(_currentTutorialObject, nullptr);
        if (!pointer) {
            return;
        }
        const Ref<TutorialTip> tip = pointer->getComponent<TutorialTip>();
        if (tip && pointer->activeInHierarchy()) {
            tip->hide();
        } else {
            pointer->destroy();
        }
    }

    Ref<SceneObject> _currentTutorialObject;
    Ptr<IDisposable> _removal;
};

struct ShowArrowActionData : BaseActionData {
    List<std::string> targetInScreens;
    List<std::string> targetInWindows;
    bool autoEnd = false; // not read
    std::string arrowId;
    int priority = -1;

    // The action calls actionEnd() itself as soon as it has started, whatever `autoEnd` says in
    // the data.
    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(ShowArrowActionData, BaseActionData);
};
TW_FIELDS(ShowArrowActionData, targetInScreens, targetInWindows, autoEnd, arrowId, priority);

class ShowArrowAction final : public ShowTutorialObjectAction {
public:
    using ShowTutorialObjectAction::ShowTutorialObjectAction;

private:
    const ShowArrowActionData& settings() const { return data<ShowArrowActionData>(); }
    std::string objectName() const override { return settings().arrowId; }
    std::string destroyEventName() const override { return GlobalEventsName::TutorialArrowRemove; }

    // Looks among active objects, so an arrow whose target has been hidden goes at the next event
    // and comes back when the target is found again.
    void eventExecuted(const Payload&) override {
        std::string path;
        const Ref<SceneObject> target =
            findObjectFromLists(settings().targetInScreens, settings().targetInWindows, path, {}, true);
        // Past this check the target is known to exist, which the use of its name below needs.
        if (!retarget(target)) {
            return;
        }
        _log->LogFormat(BaseAction::LogTag, "[{1}] show arrow for '{0}'", target->name(), SubTag());
        const Ref<TutorialArrow> arrow = _guiLoader->loadWidget<TutorialArrow>(target);
        if (!arrow) {
            return;
        }
        arrow->priority = settings().priority;
        // For a target on a screen this is the shortened path, without the screen's root.
        arrow->targetElem = path;
        adopt(arrow->object());
    }
};

// Pairs a path with the place of the tip, so that the same tip can stand differently on each of
// its possible targets.
struct TipData : Record {
    std::string targetName;
    TutorialTip::ScreenPosition position = TutorialTip::ScreenPosition::Center;

    TW_RECORD(TipData);
};
TW_FIELDS(TipData, targetName, position);

struct ShowTipActionData : BaseActionData {
    std::string descriptionLocale;
    List<Ptr<TipData>> targetInScreens;
    List<Ptr<TipData>> targetInWindows;
    bool autoEnd = false; // not read
    std::string tipId;
    // Filled in from the start, because the offset is used without a null check even when the
    // quest leaves it out.
    Ptr<Position2D> positionOffset = make<Position2D>();
    int priority = -1;
    bool hideOnClick = true;
    bool linkToObject = false; // a child of its target, or else of the global canvas
    std::string linkedTutorObjName;

    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(ShowTipActionData, BaseActionData);
};
TW_FIELDS(ShowTipActionData, descriptionLocale, targetInScreens, targetInWindows, autoEnd, tipId, positionOffset,
          priority, hideOnClick, linkToObject, linkedTutorObjName);

class ShowTipAction final : public ShowTutorialObjectAction {
public:
    ShowTipAction(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager,
                  Ptr<IGUILoader> guiLoader, Ptr<ILocalization> localization)
        : ShowTutorialObjectAction(log, eventDispatcher, guiManager, guiLoader), _localization(localization) {}

    // The paths are kept before the base starts listening, which is where the tip's start would take them.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        // The cast is not checked. It holds because addPointerKinds() registers this action
        // together with this type of data.
        const auto& tip = *actionData.as<ShowTipActionData>();
        const auto pathOf = [](const Ptr<TipData>& entry) { return entry->targetName; };
        // The shared search takes plain paths, so the entries are reduced to their names here, in
        // the same order. getTipData() later finds the way back from a path to its entry.
        _screenPaths = tip.targetInScreens.map(pathOf);
        _windowPaths = tip.targetInWindows.map(pathOf);
        ShowTutorialObjectAction::Execute(actionData);
    }

private:
    const ShowTipActionData& settings() const { return data<ShowTipActionData>(); }
    std::string objectName() const override { return settings().tipId; }
    std::string destroyEventName() const override { return GlobalEventsName::TutorialTipRemove; }

    void eventExecuted(const Payload&) override {
        std::string path;
        const Ref<SceneObject> target = findObjectFromLists(_screenPaths, _windowPaths, path, {}, true);
        // Also when the old target is gone: a tip that is not its child would outlive it.
        if (!retarget(target)) {
            return;
        }
        // The search returns an object and a path but not the entry, and the entry is needed for
        // the tip's position.
        const Ptr<TipData> entry = getTipData(path);
        if (!entry) {
            return;
        }
        _log->LogFormat(BaseAction::LogTag, "[{3}] show on '{0}' at '{1}' with '{2}'", entry->targetName,
                        entry->position, settings().descriptionLocale, SubTag());
        const Ref<TutorialTip> tip = _guiLoader->loadWidget<TutorialTip>(settings().linkToObject ? target : nullptr);
        if (!tip) {
            return;
        }
        tip->priority = settings().priority;
        tip->hideOnClick = settings().hideOnClick;
        tip->linkedTutorObjName = settings().linkedTutorObjName;
        tip->show(entry->position, _localization->localizedOrKey(settings().descriptionLocale),
                  settings().positionOffset->toVector());
        adopt(tip->object());
    }

    /// A window's entry of exactly that path first; failing that, a screen's that contains it.
    Ptr<TipData> getTipData(const std::string& path) const {
        // An empty string is contained in any other, so without this check a failed search would
        // match the first screen entry below.
        if (path.empty()) {
            return nullptr;
        }
        // Windows' paths are searched for whole, so the path that was found equals the entry's
        // name exactly.
        if (const Ptr<TipData> entry = settings().targetInWindows.find(
                [&](const Ptr<TipData>& candidate) { return candidate->targetName == path; })) {
            return entry;
        }
        // Screens' paths lose their root in the search, so equality would fail: "Panel/Button" has
        // to find the entry "Main/Panel/Button", which contains it.
        return settings().targetInScreens.find(
            [&](const Ptr<TipData>& candidate) { return text::contains(candidate->targetName, path); });
    }

    Ptr<ILocalization> _localization;
    List<std::string> _screenPaths;
    List<std::string> _windowPaths;
};

struct ShowTutorialHandActionData : BaseActionData {
    std::string tutorialHandId;
    std::string parentObjectName; // the target's path
    TutorialHand::HandAnimation animationType = TutorialHand::HandAnimation::Click;
    Ptr<Position2D> offset = make<Position2D>();
    TutorialHand::AnchorsPosition position = TutorialHand::AnchorsPosition::Center;
    int priority = -1;

    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(ShowTutorialHandActionData, BaseActionData);
};
TW_FIELDS(ShowTutorialHandActionData, tutorialHandId, parentObjectName, animationType, offset, position, priority);

// Unlike the arrow and the tip, the hand has a single path that is searched for by itself,
// whichever window or screen is on top.
class ShowTutorialHandAction final : public ShowTutorialObjectAction {
public:
    using ShowTutorialObjectAction::ShowTutorialObjectAction;

private:
    const ShowTutorialHandActionData& settings() const { return data<ShowTutorialHandActionData>(); }
    std::string objectName() const override { return settings().tutorialHandId; }
    std::string destroyEventName() const override { return GlobalEventsName::TutorialHandRemove; }

    void eventExecuted(const Payload&) override {
        std::string path;
        // An active object is preferred. The second search accepts an inactive one, so the hand
        // can already be in place before its target shows. If an active match turns up at a later
        // event, the hand moves over to it.
        Ref<SceneObject> target = findObjectFromLists({}, {}, path, settings().parentObjectName, true);
        if (!target) {
            target = findObjectFromLists({}, {}, path, settings().parentObjectName, false);
        }
        if (!retarget(target)) {
            return;
        }
        _log->LogFormat(SubTag(), "show hand for '{0}'", target->name());
        const Ref<TutorialHand> hand = _guiLoader->loadWidget<TutorialHand>(target);
        if (!hand) {
            return;
        }
        hand->priority = settings().priority;
        hand->show(settings().animationType, settings().position, settings().offset->toVector());
        adopt(hand->object());
    }
};

// The hand over the battle's portraits

struct ShowBattlePortraitHandActionData : BaseActionData {
    std::string handId;
    HeroSide side = HeroSide::Player;
    TutorialHand::HandAnimation animationType = TutorialHand::HandAnimation::Click;
    // Chooses between the two rules in suits(): hated portraits alone, or those whose special is
    // not active.
    bool onlyHatedPortraits = false;

    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(ShowBattlePortraitHandActionData, BaseActionData);
};
TW_FIELDS(ShowBattlePortraitHandActionData, handId, side, animationType, onlyHatedPortraits);

/// Keeps a hand on the first suitable portrait of the battle, and moves it on as portraits die or change.
class ShowBattlePortraitHandAction final : public BaseAction {
public:
    ShowBattlePortraitHandAction(Ptr<ILog> log, Ptr<IGUILoader> guiLoader, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(log), _guiLoader(guiLoader), _eventDispatcher(eventDispatcher) {}

    // Without a health panel the list of portraits stays empty, no hand is shown, and the step
    // still ends. The hand then lives on by itself, driven by the events of its portrait.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        if (const Ref<HeroesHealthPanel> panel = SceneObject::findOfType<HeroesHealthPanel>()) {
            _battlePortraits = panel->getBattlePortraits(settings().side);
        }
        _removal = _eventDispatcher->addEventListener(GlobalEventsName::TutorialHandRemove,
                                                      bindWeak(this, &ShowBattlePortraitHandAction::onHandRemove));
        showHand();
        actionEnd();
    }

private:
    const ShowBattlePortraitHandActionData& settings() const { return data<ShowBattlePortraitHandActionData>(); }

    // A dying portrait stays in the panel until its animation ends, and the list is taken once.
    bool suits(const Ref<BattlePortrait>& portrait) const {
        if (!portrait || portrait->isDestroyed()) {
            return false;
        }
        // The two rules exclude each other. A hated portrait whose special is active suits when
        // `onlyHatedPortraits` is set, because its special is not looked at, but does not suit
        // otherwise.
        if (settings().onlyHatedPortraits ? !portrait->isHated() : portrait->isSpecialActive()) {
            return false;
        }
        // Being active matters on the player's side alone; a portrait of another side passes
        // without it.
        return settings().side != HeroSide::Player || portrait->isPortraitActive();
    }

    // Starts from the top of the list each time, not from the portrait after the current one, so
    // an earlier portrait that suits again gets the hand back.
    void showHand() {
        destroyHand();
        _currentPortrait =
            _battlePortraits.find([this](const Ref<BattlePortrait>& portrait) { return suits(portrait); });
        // With no suitable portrait there is nothing to subscribe to, and the action rests without
        // a hand.
        if (!_currentPortrait) {
            return;
        }
        _hand = _guiLoader->loadWidget<TutorialHand>(_currentPortrait->object());
        // The portrait is watched below even if the hand did not load, so the next move makes
        // another attempt.
        if (_hand) {
            _hand->show(settings().animationType, TutorialHand::AnchorsPosition::Center, {});
            _hand->object()->setName(settings().handId);
        }
        // These three events are the ones that can make the chosen portrait unsuitable.
        // unsubscribe() has to list the same three.
        _currentPortrait->onAnimateDestroy += bindWeak(this, &ShowBattlePortraitHandAction::portraitDestroying);
        _currentPortrait->onSetIsPortraitActive += bindWeak(this, &ShowBattlePortraitHandAction::activeChanged);
        _currentPortrait->onSetSpecialActive += bindWeak(this, &ShowBattlePortraitHandAction::specialChanged);
    }

    void portraitDestroying(Ref<BattlePortrait>) { moveOn(); }

    // Follows the last condition in suits(): losing the active state matters on the player's side,
    // and gaining it changes nothing for the portrait already chosen.
    void activeChanged(Ref<BattlePortrait>, bool isActive) {
        if (settings().side == HeroSide::Player && !isActive) {
            moveOn();
        }
    }

    // Follows the special's condition in suits(), which does not apply when hated portraits are
    // asked for.
    void specialChanged(Ref<BattlePortrait>, bool isActive) {
        if (!settings().onlyHatedPortraits && isActive) {
            moveOn();
        }
    }

    // The order matters: showHand() overwrites `_currentPortrait`, and the old portrait could then
    // no longer be unsubscribed and would go on moving the hand.
    void moveOn() {
        unsubscribe();
        showHand();
    }

    // Each removal names the same object and method as its subscription in showHand(), which is
    // how the handler is found. The portrait is cleared at the same time, so a second call does
    // nothing.
    void unsubscribe() {
        if (const Ref<BattlePortrait> portrait = std::exchange(_currentPortrait, nullptr)) {
            portrait->onAnimateDestroy -= bindWeak(this, &ShowBattlePortraitHandAction::portraitDestroying);
            portrait->onSetIsPortraitActive -= bindWeak(this, &ShowBattlePortraitHandAction::activeChanged);
            portrait->onSetSpecialActive -= bindWeak(this, &ShowBattlePortraitHandAction::specialChanged);
        }
    }

    void destroyHand() {
        if (const Ref<TutorialHand> hand = std::exchange(_hand, nullptr)) {
            hand->object()->destroy();
        }
    }

    // The event is shared with ShowTutorialHandAction, so the id decides whose hand is meant.
    void onHandRemove(const Payload& parameter) {
        if (parameter.valueOr(std::string()) == settings().handId) {
            hardShutdown();
        }
    }

    // Both the hand and the subscriptions have to go: a portrait left subscribed would call
    // moveOn() and put up a new hand after the end.
    void shutdownActions(bool isHardShutdown) override {
        BaseAction::shutdownActions(isHardShutdown);
        destroyHand();
        unsubscribe();
        if (_removal) {
            std::exchange(_removal, nullptr)->Dispose();
        }
    }

    Ptr<IGUILoader> _guiLoader;
    Ptr<IEventDispatcher> _eventDispatcher;
    // Taken once in Execute() and not refreshed, so it can hold portraits that have since been
    // destroyed; suits() sorts them out.
    List<Ref<BattlePortrait>> _battlePortraits;
    // Set exactly while the three handlers are attached to it, and null otherwise.
    Ref<BattlePortrait> _currentPortrait;
    Ref<TutorialHand> _hand;
    Ptr<IDisposable> _removal;
};

// Hints and the old tooltip

struct ShowHintActionData : BaseActionData {
    std::string descLocaleId;
    Ptr<Position2D> positionOffset = make<Position2D>();
    // By default three quarters of the way across the host, at height 0.
    Ptr<Position2D> screenAnchor = make<Position2D>(0.75f, 0);
    int priority = 0;

    TW_RECORD(ShowHintActionData, BaseActionData);
};
TW_FIELDS(ShowHintActionData, descLocaleId, positionOffset, screenAnchor, priority);

/// Puts a bubble on the window or the screen on top, which lives on by itself until it is tapped or its host goes.
class ShowHintAction final : public BaseAction {
public:
    static constexpr char HintWidget[] = "TutorialHint";

    ShowHintAction(Ptr<ILog> log, Ptr<IGUILoader> guiLoader, Ptr<IGUIManager> guiManager,
                   Ptr<ILocalization> localization)
        : BaseAction(log), _guiLoader(guiLoader), _guiManager(guiManager), _localization(localization) {}

    // The hint is put up once and not followed afterwards: unlike the pointers above, it does not
    // move to another window or screen that opens later.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const Ref<IGUIView> host = _guiManager->currentWindow() ? Ref<IGUIView>(_guiManager->currentWindow())
                                                                : Ref<IGUIView>(_guiManager->currentScreen());
        // Without a host the hint is not shown, and the list goes on all the same: a hint that has nowhere to stand is
        // no reason to stall the lesson for good.
        if (!host) {
            _log->LogError(LogTag, "couldn't find neither window nor screen to attach to");
        } else {
            placeHint(host);
        }
        actionEnd();
    }

private:
    // The host must not be null. If the widget does not load, nothing is shown and Execute() still
    // ends the step.
    void placeHint(const Ref<IGUIView>& host) {
        const auto& hint = data<ShowHintActionData>();
        const Ref<SceneObject> widget = _guiLoader->load(HintWidget, UIType::Widget);
        if (!widget) {
            return;
        }
        if (const Ref<TutorialHint> component = widget->getComponent<TutorialHint>()) {
            component->priority = hint.priority;
        }
        if (const Ref<Button> button = widget->getComponent<Button>()) {
            const Ref<SceneObject> shown = widget;
            // The action keeps no hold on the hint, so the handler carries its own reference to
            // the node that it destroys.
            button->onClick += bind(button, [shown] { shown->destroy(); });
        }
        // The host fills the screen, so that the anchors on it are the screen's.
        widget->setParent(host->viewObject(), false);
        const Ref<RectTransform> rect = RectTransform::of(widget);
        // Both anchors are the same point, so the hint keeps its own size and the offset counts
        // from that point. On a host 1000 units wide, an anchor of 0.75 and an offset of -50 put
        // its pivot at x 700.
        rect->setAnchors(hint.screenAnchor->toVector(), hint.screenAnchor->toVector());
        rect->setAnchoredPosition(hint.positionOffset->toVector());
        widget->setActive(true);
        if (const Ref<Text> label = widget->getComponentInChildren<Text>(true)) {
            label->setText(_localization->localizedOrKey(hint.descLocaleId));
        }
        if (const Ref<PVPBuildingWindow> building = host.as<PVPBuildingWindow>()) {
            // The hint gives way to the window's own sheet of information.
            const Ref<SceneObject> shown = widget;
            // The hint may be tapped away before the window goes, or the window may go first, so
            // both are tested each time.
            const auto follow = [shown, building] {
                if (shown && building) {
                    shown->setActive(!building->infoSubWindowVisible());
                }
            };
            // Bound to the hint and not to this action, whose step ends right after the hint is
            // placed.
            building->onReady += bind(shown, [follow](Ref<IGUIView>) { follow(); });
            // The window may already be ready with its sheet open, so the first check does not
            // wait for the event.
            follow();
        }
    }

    Ptr<IGUILoader> _guiLoader;
    Ptr<IGUIManager> _guiManager;
    Ptr<ILocalization> _localization;
};

struct ShowTooltipActionData : BaseActionData {
    std::string target;   // not read
    std::string localeId; // not read
    bool fadeOther = true;
    bool removeFader = true;

    TW_RECORD(ShowTooltipActionData, BaseActionData);
};
TW_FIELDS(ShowTooltipActionData, target, localeId, fadeOther, removeFader);

/// No longer does anything, and says so; it ends so as not to stall its node. The component that once caught the drags
/// under its tooltip is not kept: nothing would make one.
class ShowTooltipAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        _log->LogError(SubTag(), "this action is deprecated");
        actionEnd();
    }
};

} // namespace

// Ties each name used in quest files to a type of data and the action that reads it. The two types
// on a line belong together, because the actions cast their data to that type; a changed name
// would no longer match the quests that use it.
void addPointerKinds(QuestKinds& kinds) {
    kinds.client<ShowArrowActionData, ShowArrowAction>("show_arrow");
    kinds.client<ShowTipActionData, ShowTipAction>("show_tip");
    kinds.client<ShowTutorialHandActionData, ShowTutorialHandAction>("show_hand");
    kinds.client<ShowBattlePortraitHandActionData, ShowBattlePortraitHandAction>("show_battle_portrait_hand");
    kinds.client<ShowHintActionData, ShowHintAction>("hint");
    kinds.client<ShowTooltipActionData, ShowTooltipAction>("show_tooltip");
}

} // namespace tw
