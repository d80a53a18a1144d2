// The kinds that wait for the player in the interface, and those that switch parts of it on or off.

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/controls/buttons/AddButtonListener.h"
#include "game/gui/controls/buttons/ButtonInteractChecker.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/quest/tutorial/ElementDisabler.h"

namespace tw {
namespace {

// A window that plays its closing animation has already left the stack, but it is still in the scene and its
// "dialog_closed" is on its way; so the scene's window objects are searched, hidden ones included.
Ref<IGUIDialog> liveWindow(const std::string& name) {
    // The first window with the name wins. With no match the result is empty, which
    // DialogClosedTrigger reads as "not open".
    return SceneObject::findAllOfType<IGUIDialog>(true).find(
        [&](const Ref<IGUIDialog>& window) { return window && window->name() == name; });
}

// Windows

struct DialogOpenedTriggerData : BaseActionData {
    // Compared exactly, both with the name of the window on top and with the text that the ready
    // event carries.
    std::string dialogId;
    bool preshow = false; // not read by the client
    // When false, the trigger ends on a window that is on top even if the window does not report
    // itself ready yet.
    bool waitReady = true;
    // When false, the trigger keeps listening after it has ended once, so it can report later
    // openings of the same window.
    bool isAutoEnd = true;

    bool isActionAutoEnd() const override { return isAutoEnd; }

    TW_RECORD(DialogOpenedTriggerData, BaseActionData);
};
TW_FIELDS(DialogOpenedTriggerData, dialogId, preshow, waitReady, isAutoEnd);

/// Ends when a named window is on top, at once or when it opens. One that lives on hears that window again only after
/// it has begun to close, and so reports each opening once.
class DialogOpenedTrigger final : public BaseTrigger {
public:
    DialogOpenedTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager)
        : BaseTrigger(log, eventDispatcher), _guiManager(guiManager) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // The data is kept before anything else because getTarget() reads _data, and because the
        // base Execute below is skipped when the window is already on top and the trigger ends
        // itself. keepData() covers that case for the base class.
        _data = actionData.as<DialogOpenedTriggerData>();
        keepData(actionData);
        const Ref<IGUIDialog> target = getTarget();
        // Listening is needed if the window is still to come, or if the trigger lives on to report
        // later openings. With the window on top and isAutoEnd true, neither holds, and finishOn()
        // alone brings the end.
        if (!target || !_data->isAutoEnd) {
            BaseTrigger::Execute(actionData);
        }
        if (target) {
            finishOn(target);
        }
    }

private:
    std::string triggerName() const override { return GlobalEventsName::DialogReady; }

    // Only the top window counts. If the wanted window is open but covered by another, the result
    // is empty and the trigger goes on waiting.
    Ref<IGUIDialog> getTarget() const {
        const Ref<IGUIDialog> window = _guiManager->currentWindow();
        return window && window->name() == _data->dialogId ? window : nullptr;
    }

    void eventExecuted(const Payload& parameter) override {
        // The event must name the wanted window, and that window must also be on top at this
        // moment; an event for a window that is already covered is ignored.
        const Ref<IGUIDialog> target = parameter.valueOr(std::string()) == _data->dialogId ? getTarget() : nullptr;
        if (!target) {
            return;
        }
        finishOn(target);
        // finishOn() may end the trigger on the spot and shut it down, so the flag is read after
        // the call. If the trigger is still alive, it stops listening until this window closes.
        // For example, with dialogId "shop" and isAutoEnd false, the first "shop" event reports an
        // end, further "shop" events go unheard while the window stands, and the next opening
        // after its closing is reported again.
        if (!_targetOpened && !_isShutDown) {
            target->onClosing += bindWeak(this, &DialogOpenedTrigger::targetClosing);
            stopListening();
            _targetOpened = true;
        }
    }

    void targetClosing(Ref<IGUIDialog>) {
        // A trigger that was shut down meanwhile must not start listening again.
        if (_isShutDown) {
            return;
        }
        // This also serves a window that closes before it was ever ready: the end was not
        // reported, and the trigger must hear the next opening to get another chance.
        listen();
        _targetOpened = false;
    }

    // Reports the end now if readiness does not matter or is already reached, and otherwise puts
    // it off until the window says that it is ready. Execute() and eventExecuted() both come
    // through here, so waitReady means the same for a window found open and for one that opens
    // later.
    void finishOn(const Ref<IGUIDialog>& window) {
        if (!_data->waitReady || window->isReady()) {
            actionEnd();
        } else {
            window->onReadyOnce += bindWeak(this, [this](Ref<IGUIView>) { actionEnd(); });
        }
    }

    void shutdownActions(bool isHardShutdown) override {
        BaseTrigger::shutdownActions(isHardShutdown);
        // Read by eventExecuted() and targetClosing(), which can still run after the shutdown: the
        // first when its own finishOn() caused it, the second when the window closes later.
        _isShutDown = true;
    }

    Ptr<IGUIManager> _guiManager;
    Ptr<DialogOpenedTriggerData> _data;
    // True from the moment an opening was handled until that window begins to close; it keeps a
    // second closing handler from being attached for the same opening.
    bool _targetOpened = false;
    bool _isShutDown = false;
};

struct DialogClosedTriggerData : BaseActionData {
    std::string dialogId;
    // When true, a window that is not open counts as closed already, and the trigger ends at once.
    // When false, the trigger waits for the next closing, even if the window is not open at the
    // start.
    bool onlyIfOpened = false;
    bool autoEnd = true;

    bool isActionAutoEnd() const override { return autoEnd; }

    TW_RECORD(DialogClosedTriggerData, BaseActionData);
};
TW_FIELDS(DialogClosedTriggerData, dialogId, onlyIfOpened, autoEnd);

// Ends when a named window closes. The news can come by two ways, the "dialog_closed" event and
// the window's own onClosed, and _awaited is the shared mark that says whether the second is still
// wanted.
class DialogClosedTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // Read from the argument rather than through data(), since the base class has not been
        // given the data yet.
        const auto& wanted = *actionData.as<DialogClosedTriggerData>();
        const Ref<IGUIDialog> window = wanted.onlyIfOpened ? liveWindow(wanted.dialogId) : nullptr;
        // Three cases follow. With onlyIfOpened false, no window is looked up and only the event
        // is awaited. With it true and the window found, both the event and the window's own
        // closing are awaited. With it true and no window, there is nothing to wait for.
        const bool endsAtOnce = wanted.onlyIfOpened && !window;
        if (!endsAtOnce || !wanted.autoEnd) {
            BaseTrigger::Execute(actionData);
        } else {
            // The trigger ends right below, so BaseAction's part is enough and BaseTrigger's is
            // left out. With autoEnd false the branch above is taken instead, so that later
            // closings are still heard after the immediate end.
            BaseAction::Execute(actionData);
        }
        if (endsAtOnce) {
            actionEnd();
        } else if (window) {
            awaitGone(window);
        }
    }

private:
    std::string triggerName() const override { return GlobalEventsName::DialogClosed; }

    // The window may have begun to close before the trigger started and its "dialog_closed" already be handled:
    // its going away then ends the wait, which would otherwise last until it opens and closes again.
    void awaitGone(const Ref<IGUIDialog>& window) {
        _awaited = window;
        window->onClosed += bindWeak(this, [this](Ref<IGUIView>) {
            // The exchange lets this handler report once at most, and not at all if the event came
            // first or the trigger was shut down, since both of those empty _awaited.
            if (std::exchange(_awaited, nullptr)) {
                actionEnd();
            }
        });
    }

    void eventExecuted(const Payload& parameter) override {
        if (parameter.valueOr(std::string()) == data<DialogClosedTriggerData>().dialogId) {
            // Cleared before the end is reported, so that the onClosed of the same window finds
            // nothing awaited and does not report the same closing again.
            _awaited = nullptr;
            actionEnd();
        }
    }

    void shutdownActions(bool isHardShutdown) override {
        BaseTrigger::shutdownActions(isHardShutdown);
        _awaited = nullptr;
    }

    // The window whose onClosed should end the wait; empty when no such end is due.
    Ref<IGUIDialog> _awaited;
};

struct AllDialogsClosedTriggerData : BaseActionData {
    // When true, the state is checked at the start too, so the trigger ends at once if no window
    // is open. When false, at least one window must close first.
    bool onlyIfOpened = false;
    bool autoEnd = true;

    bool isActionAutoEnd() const override { return autoEnd; }

    TW_RECORD(AllDialogsClosedTriggerData, BaseActionData);
};
TW_FIELDS(AllDialogsClosedTriggerData, onlyIfOpened, autoEnd);

// Ends when a window closes and leaves none behind. The name in the event does not matter: each
// closing only prompts a fresh look at the window manager.
class AllDialogsClosedTrigger final : public BaseTrigger {
public:
    AllDialogsClosedTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager)
        : BaseTrigger(log, eventDispatcher), _guiManager(guiManager) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        if (data<AllDialogsClosedTriggerData>().onlyIfOpened) {
            // Runs the same check as a real event would; the empty payload is harmless because the
            // handler does not read it. The base Execute has to come first, so that the trigger is
            // already listening if windows are still open.
            eventExecuted({});
        }
    }

private:
    std::string triggerName() const override { return GlobalEventsName::DialogClosed; }

    void eventExecuted(const Payload&) override {
        if (isAllDialogsClosed()) {
            actionEnd();
        }
    }

    bool isAllDialogsClosed() const {
        // Both conditions must hold: a stack that still has entries keeps the trigger waiting even
        // when there is no current window.
        return !_guiManager->currentWindow() && _guiManager->currentWindowStackSize() == 0;
    }

    Ptr<IGUIManager> _guiManager;
};

// Elements and touches

struct ActiveUIElementTriggerData : BaseActionData {
    std::string uiName; // a dotted path

    TW_RECORD(ActiveUIElementTriggerData, BaseActionData);
};
TW_FIELDS(ActiveUIElementTriggerData, uiName);

// Ends when an element is found active on screen. Nothing reports a single element's activation
// here, so the search runs once at the start and again after each event that may have changed the
// interface.
class ActiveUIElementTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        eventExecuted({});
    }

private:
    List<std::string> triggersName() const override {
        // These are the only moments at which the element is looked for again. One that becomes
        // active by other means is noticed at the next of these events.
        return {GlobalEventsName::DialogReady, GlobalEventsName::DialogClosed, GlobalEventsName::ScreenReady,
                GlobalEventsName::OtherUIRefreshed};
    }

    void eventExecuted(const Payload&) override {
        // Only active objects are searched, so that an inactive namesake earlier on the path hides no active element.
        const Ref<SceneObject> element =
            SceneUtils::objectByFuzzyPath(data<ActiveUIElementTriggerData>().uiName, nullptr, true);
        // The element's own flag is not enough: activeInHierarchy() also requires that all its
        // parents are active.
        if (element && element->activeInHierarchy()) {
            actionEnd();
        }
    }
};

struct OtherUITriggerData : BaseActionData {
    std::string uiId; // not read

    TW_RECORD(OtherUITriggerData, BaseActionData);
};
TW_FIELDS(OtherUITriggerData, uiId);

struct OtherUIOpenedTriggerData : OtherUITriggerData {
    TW_RECORD(OtherUIOpenedTriggerData, OtherUITriggerData);
};
// No field is listed, because uiId belongs to the parent record, which lists it itself.
TW_FIELDS(OtherUIOpenedTriggerData);

struct OtherUIClosedTriggerData : OtherUITriggerData {
    TW_RECORD(OtherUIClosedTriggerData, OtherUITriggerData);
};
TW_FIELDS(OtherUIClosedTriggerData);

/// The two kinds of interface triggers that no longer do anything.
class DeprecatedUITrigger : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

    // The base Execute is not called, so nothing is listened to. The error goes to the log and the
    // action ends at once, which lets a list that still names one of these kinds go on instead of
    // waiting forever.
    void Execute(const Ptr<BaseActionData>&) override {
        _log->LogError(SubTag(), "this action is deprecated");
        actionEnd();
    }
};

// Empty on purpose: SubTag() puts the class's name in the log line, so each of the two kinds needs
// its own class to be told apart there.
class OtherUIOpenedTrigger final : public DeprecatedUITrigger {
public:
    using DeprecatedUITrigger::DeprecatedUITrigger;
};

class OtherUIClosedTrigger final : public DeprecatedUITrigger {
public:
    using DeprecatedUITrigger::DeprecatedUITrigger;
};

struct HeroPortraitInteractTriggerData : BaseActionData {
    ItemsListView::ClickType interactType{};

    TW_RECORD(HeroPortraitInteractTriggerData, BaseActionData);
};
TW_FIELDS(HeroPortraitInteractTriggerData, interactType);

// Ends when a portrait is touched in the wanted way; which hero it belongs to is not looked at.
class HeroPortraitInteractTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::PortraitInteract; }

    void eventExecuted(const Payload& parameter) override {
        // The pointer is null when the event carries something other than a click type, and such
        // an event is ignored.
        const auto* type = parameter.find<ItemsListView::ClickType>();
        if (type && *type == data<HeroPortraitInteractTriggerData>().interactType) {
            actionEnd();
        }
    }
};

struct CheckClickTriggerData : BaseActionData {
    TW_RECORD(CheckClickTriggerData, BaseActionData);
};
TW_FIELDS(CheckClickTriggerData);

/// Ends on a press that lands on no enabled button.
class CheckClickTrigger final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The checker is a component and needs an object to live on, so the action creates one for
        // itself. It owns that object and destroys it in shutdownActions().
        _checkerObject = SceneObject::create("ButtonInteractChecker");
        _checker = _checkerObject->addComponent<ButtonInteractChecker>();
        _checker->onClick += bindWeak(this, &CheckClickTrigger::click);
    }

private:
    void click(Ref<SceneObject> clickedObject) {
        // A press on nothing gives no object and therefore no button, which ends the wait just
        // like a press on an object without a Button or on a disabled one. A press on an enabled
        // button leaves the trigger waiting for the next press.
        const Ref<Button> button = clickedObject ? clickedObject->getComponent<Button>() : nullptr;
        if (!button || !button->enabled()) {
            actionEnd();
        }
    }

    void shutdownActions(bool isHardShutdown) override {
        BaseAction::shutdownActions(isHardShutdown);
        if (_checker) {
            // The handler is detached before the object goes, so no press can reach an action that
            // is shut down. Both references are empty if the action was shut down before it was
            // executed, hence the checks.
            _checker->onClick -= bindWeak(this, &CheckClickTrigger::click);
        }
        if (_checkerObject) {
            _checkerObject->destroy();
        }
    }

    Ref<SceneObject> _checkerObject;
    Ref<ButtonInteractChecker> _checker;
};

struct InteractWithUITriggerData : BaseActionData {
    std::string target; // a dotted path to a button
    // When true, the button's existing click handlers are removed, so the tap only advances the
    // quest. They are not put back afterwards.
    bool isRemoveListeners = false;

    TW_RECORD(InteractWithUITriggerData, BaseActionData);
};
TW_FIELDS(InteractWithUITriggerData, target, isRemoveListeners);

/// Ends when a button is tapped; it may take away what the button did of its own.
class InteractWithUITrigger final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& wanted = data<InteractWithUITriggerData>();
        // The early return below reports no end of its own; it relies on getTargetOrFinish() to
        // have finished the action when the path leads nowhere.
        _target = getTargetOrFinish(wanted.target);
        if (!_target) {
            return;
        }
        const Ref<Button> button = _target->getComponent<Button>();
        if (!button) {
            // The object exists but cannot be tapped, so waiting would block the list. The action
            // logs the reason and ends itself.
            _log->LogError(LogTag, "element has no Button component");
            actionEnd();
            return;
        }
        if (wanted.isRemoveListeners) {
            // This has to come before the trigger's own listener is added, so that the clearing
            // can only touch handlers that were there earlier.
            button->onClick.clear();
        }
        _target->addComponent<AddButtonListener>()->init(button, bindWeak(this, [this] { actionEnd(); }));
    }

private:
    void actionEnd(std::optional<bool> result = std::nullopt) override {
        // The listener is removed before the end is reported, because the report may start a
        // following action on the same button, which adds a listener of its own.
        if (_target) {
            SceneUtils::removeComponent<AddButtonListener>(_target, true);
        }
        BaseAction::actionEnd(result);
    }

    Ref<SceneObject> _target;
};

// Switching elements, input and the letterbox

struct ToggleElementEnabledActionData : BaseActionData {
    // An alternative to the list below for a single element; Execute() merges the two, and a path
    // given in both is switched once.
    std::string target;
    bool toEnabled = false;
    List<std::string> targets;

    TW_RECORD(ToggleElementEnabledActionData, BaseActionData);
};
TW_FIELDS(ToggleElementEnabledActionData, target, toEnabled, targets);

/// Switches elements on or off, and keeps those it switched off so until it switches them on.
class ToggleElementEnabledAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        auto& toggle = *actionData.as<ToggleElementEnabledActionData>();
        // An entry that gives only the list leaves the single path empty, which names no element to look for.
        if (!toggle.target.empty() && !toggle.targets.contains(toggle.target)) {
            // The path is added to the data itself and stays there. The contains() check above
            // therefore also keeps it from being added again when the same data is executed a
            // second time.
            toggle.targets.push_back(toggle.target);
        }
        for (const std::string& path : toggle.targets) {
            if (const Ref<SceneObject> element = getTargetOrFinish(path)) {
                toggleElement(element, toggle.toEnabled);
            }
        }
        actionEnd();
    }

private:
    static void toggleElement(const Ref<SceneObject>& element, bool toEnabled) {
        if (toEnabled) {
            // The disabler must go before the element is switched on below, since its task is to
            // keep the element off. In the other direction it is added only if absent, so
            // switching an element off twice leaves one disabler, and one switching on is enough
            // to remove it.
            SceneUtils::removeComponent<ElementDisabler>(element, true);
        } else if (!element->getComponent<ElementDisabler>()) {
            element->addComponent<ElementDisabler>();
        }
        element->setActive(toEnabled);
    }
};

struct ToggleUIElementVisibleActionData : BaseActionData {
    std::string target;
    bool toVisible = false;
    float duration = 1;

    TW_RECORD(ToggleUIElementVisibleActionData, BaseActionData);
};
TW_FIELDS(ToggleUIElementVisibleActionData, target, toVisible, duration);

// Fades an element in or out and ends only when the fade is complete, so the rest of the list
// waits for it.
class ToggleUIElementVisibleAction final : public BaseAction {
public:
    ToggleUIElementVisibleAction(Ptr<IGUIAnimation> animation, Ptr<ILog> log)
        : BaseAction(log), _animation(animation) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& toggle = data<ToggleUIElementVisibleActionData>();
        const Ref<SceneObject> element = getTargetOrFinish(toggle.target);
        // As in InteractWithUITrigger, a path that finds nothing leaves the ending to
        // getTargetOrFinish().
        if (!element) {
            return;
        }
        const auto fade = make<FaderSettings>();
        fade->target = element;
        fade->isFadeIn = toggle.toVisible;
        fade->time = toggle.duration;
        // The only place where a fade that has started reports its end. The binding is weak, so
        // the settings do not keep the action alive.
        fade->onComplete = bindWeak(this, [this] { actionEnd(); });
        _animation->fadeObject(fade);
    }

private:
    Ptr<IGUIAnimation> _animation;
};

struct ToggleInputEnabledData : BaseActionData {
    bool gameInput = true;
    bool uiInput = true; // not read

    TW_RECORD(ToggleInputEnabledData, BaseActionData);
};
TW_FIELDS(ToggleInputEnabledData, gameInput, uiInput);

// Blocks or frees the player's input. The block outlasts the action, which ends at once, so a list
// that blocks input needs a later entry with gameInput true to free it.
class ToggleInputEnabled final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const Ptr<IGameEffects> effects = service<IGameEffects>();
        if (data<ToggleInputEnabledData>().gameInput) {
            // Blocking and unblocking must name the same sender, as the effects service is told on
            // whose behalf each is done.
            effects->unblockInput(BlockSender::QuestAction);
        } else {
            effects->blockInput(true, std::nullopt, BlockSender::QuestAction);
        }
        actionEnd();
    }
};

struct ToggleLetterboxActionData : BaseActionData {
    bool letterboxVisible = false;
    float time = 0.5f;

    TW_RECORD(ToggleLetterboxActionData, BaseActionData);
};
TW_FIELDS(ToggleLetterboxActionData, letterboxVisible, time);

// Starts showing or hiding the letterbox and ends at once, without waiting for the given time to
// pass; a list that needs the finished picture must add a delay.
class ToggleLetterboxAction final : public BaseAction {
public:
    ToggleLetterboxAction(Ptr<ILog> log, Ptr<IGameEffects> gameEffects) : BaseAction(log), _gameEffects(gameEffects) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& toggle = data<ToggleLetterboxActionData>();
        if (toggle.letterboxVisible) {
            _gameEffects->letterboxing(toggle.time, true);
        } else {
            _gameEffects->unLetterboxing(toggle.time);
        }
        actionEnd();
    }

private:
    Ptr<IGameEffects> _gameEffects;
};

struct ToggleBackgroundActiveData : BaseActionData {
    bool isActive = false;

    TW_RECORD(ToggleBackgroundActiveData, BaseActionData);
};
TW_FIELDS(ToggleBackgroundActiveData, isActive);

/// Lets taps on the backdrop behind the windows close them, or not.
class ToggleBackgroundActive final : public BaseAction {
public:
    // Must equal the name of the object in the scene, since the object is found by this text
    // alone.
    static constexpr char BackgroudObjectName[] = "ClickBackground";

    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const Ref<SceneObject> background = SceneUtils::objectByNameFromAll(BackgroudObjectName);
        // Only the Button component is switched, so the backdrop itself stays as visible as it
        // was. If there is no backdrop or it has no button, nothing changes and the action still
        // ends.
        if (const Ref<Button> button = background ? background->getComponent<Button>() : nullptr) {
            button->setEnabled(data<ToggleBackgroundActiveData>().isActive);
        }
        actionEnd();
    }
};

} // namespace

// Ties each key to a record and the class that runs it. Quest files name kinds by these keys, so a
// changed key breaks the files that use it. The record in each pair must be the one that the class
// asks for in data().
void addInterfaceKinds(QuestKinds& kinds) {
    kinds.client<DialogOpenedTriggerData, DialogOpenedTrigger>("open_dialog_trigger");
    kinds.client<DialogClosedTriggerData, DialogClosedTrigger>("close_dialog_trigger");
    kinds.client<AllDialogsClosedTriggerData, AllDialogsClosedTrigger>("close_all_dialogs_trigger");
    kinds.client<ActiveUIElementTriggerData, ActiveUIElementTrigger>("active_ui_element");
    kinds.client<OtherUIOpenedTriggerData, OtherUIOpenedTrigger>("open_otherui_trigger");
    kinds.client<OtherUIClosedTriggerData, OtherUIClosedTrigger>("close_otherui_trigger");
    kinds.client<HeroPortraitInteractTriggerData, HeroPortraitInteractTrigger>("portrait_interaction");
    kinds.client<CheckClickTriggerData, CheckClickTrigger>("check_click_trigger");
    kinds.client<InteractWithUITriggerData, InteractWithUITrigger>("interact_with_ui_trigger");

    kinds.client<ToggleElementEnabledActionData, ToggleElementEnabledAction>("ui_elem_enabled");
    kinds.client<ToggleUIElementVisibleActionData, ToggleUIElementVisibleAction>("ui_elem_visible");
    kinds.client<ToggleInputEnabledData, ToggleInputEnabled>("toggle_input_enabled");
    kinds.client<ToggleLetterboxActionData, ToggleLetterboxAction>("toggle_letterbox");
    kinds.client<ToggleBackgroundActiveData, ToggleBackgroundActive>("toggle_background_active");
}

} // namespace tw
