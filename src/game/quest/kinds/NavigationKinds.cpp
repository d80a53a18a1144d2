// The kinds that move the player through windows and screens on a quest's behalf, or wait for screens.

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/ComponentClasses.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIEncounterMediator.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/RegionScreen.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/startup/SplashScreen.h"

namespace tw {
namespace {

/// An action that asks the window manager.
class GUIAction : public BaseAction {
public:
    // Holds the manager for the actions below that inherit this constructor; a class that needs
    // another service besides has to write its own.
    GUIAction(Ptr<ILog> log, Ptr<IGUIManager> guiManager) : BaseAction(log), _guiManager(guiManager) {}

protected:
    const Ptr<IGUIManager> _guiManager;
};

struct OpenDialogActionData : BaseActionData {
    std::string dialogId; // the window's class

    TW_RECORD(OpenDialogActionData, BaseActionData);
};
TW_FIELDS(OpenDialogActionData, dialogId);

// Opens a window by the name of its class and ends without waiting for it to be ready; a list that
// needs the window should follow with "open_dialog_trigger". Every failure is logged and ends the
// action as well, so a wrong name does not stop the list.
class OpenDialogAction final : public GUIAction {
public:
    using GUIAction::GUIAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const std::string& name = data<OpenDialogActionData>().dialogId;
        const ClassType* windowClass = ComponentClasses::find(name);
        // The name comes from quest data and may belong to any component, so the class is checked
        // to be a dialog before the manager is asked to load it.
        if (!windowClass || !windowClass->derivesFrom(GUIDialog::staticType())) {
            _log->LogErrorFormat(LogTag, "Dialog {0} not found!", name);
        } else if (const Ref<IGUIDialog> window = _guiManager->loadWindow(*windowClass)) {
            window->show();
        } else {
            // Reached when the class is a proper dialog but the manager returned no window for it.
            _log->LogError(LogTag, "GetWindow<T> method not found or changed!");
        }
        actionEnd();
    }
};

struct CloseDialogActionData : BaseActionData {
    TW_RECORD(CloseDialogActionData, BaseActionData);
};
TW_FIELDS(CloseDialogActionData);

// Closes the window on top, whichever it is; windows beneath it are not touched. With no window
// open it simply ends.
class CloseDialogAction final : public GUIAction {
public:
    using GUIAction::GUIAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        if (const Ref<IGUIDialog> window = _guiManager->currentWindow()) {
            window->close();
        }
        actionEnd();
    }
};

struct ClearScreenStackActionData : BaseActionData {
    TW_RECORD(ClearScreenStackActionData, BaseActionData);
};
TW_FIELDS(ClearScreenStackActionData);

class ClearScreenStackAction final : public GUIAction {
public:
    using GUIAction::GUIAction;

    // Ends right after the call, whether or not there was anything to clear.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        _guiManager->clearScreenStack();
        actionEnd();
    }
};

struct OpenScreenActionData : BaseActionData {
    std::string screenName;

    TW_RECORD(OpenScreenActionData, BaseActionData);
};
TW_FIELDS(OpenScreenActionData, screenName);

class OpenScreenAction final : public GUIAction {
public:
    using GUIAction::GUIAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const std::string& name = data<OpenScreenActionData>().screenName;
        const Ref<IGUIScreen> current = _guiManager->currentScreen();
        // A screen that is already current is left alone rather than opened anew. The name must
        // match exactly here, while ScreenOpenedTrigger accepts a part of it.
        if (!current || current->name() != name) {
            _guiManager->openScreen(name, {}, true);
        }
        actionEnd();
    }
};

struct OpenSceneActionData : BaseActionData {
    std::string sceneName;

    TW_RECORD(OpenSceneActionData, BaseActionData);
};
TW_FIELDS(OpenSceneActionData, sceneName);

/// Ends once the screen is covered and the change ordered; the opened screen uncovers it.
class OpenSceneAction final : public BaseAction {
public:
    OpenSceneAction(Ptr<ILog> log, Ptr<IScreenManager> screenManager)
        : BaseAction(log), _screenManager(screenManager) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The action does not end here but in covered(), which the fader calls when it is done.
        // The screen is changed only then, so that the player does not see the change.
        service<IGameEffects>()->showFader(false, std::nullopt, bindWeak(this, &OpenSceneAction::covered));
    }

private:
    void covered() {
        // The data is read again at this later time, so it has to stay kept while the fader runs.
        // The splash screen, if there still is one, is removed after the change is ordered and
        // while the cover hides it.
        _screenManager->setScreen(data<OpenSceneActionData>().sceneName);
        if (const Ref<SplashScreen> splash = SplashScreen::current()) {
            splash->object()->destroy();
        }
        actionEnd();
    }

    Ptr<IScreenManager> _screenManager;
};

struct OpenEncounterActionData : BaseActionData {
    std::string encounterId;
    bool isModal = true;

    TW_RECORD(OpenEncounterActionData, BaseActionData);
};
TW_FIELDS(OpenEncounterActionData, encounterId, isModal);

// Opens an encounter with its dialogs modal or not, and ends at once; it does not wait for the
// player to enter or finish the battle.
class OpenEncounterAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& encounter = data<OpenEncounterActionData>();
        // A fresh set for each run, in which only the modal flag is set; everything else keeps its
        // defaults.
        const auto parameters = make<BattleFlowParameters>();
        parameters->isOpenDialogsModal = encounter.isModal;
        GUIEncounterMediator::open(encounter.encounterId, parameters);
        actionEnd();
    }
};

struct InteractWithObjectActionData : BaseActionData {
    std::string missionId; // not read
    std::string objectId;

    TW_RECORD(InteractWithObjectActionData, BaseActionData);
};
TW_FIELDS(InteractWithObjectActionData, missionId, objectId);

/// Taps a region's object as the player would.
class InteractWithObjectAction final : public GUIAction {
public:
    using GUIAction::GUIAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The cast gives nothing when the current screen is of another type. The action then logs
        // an error and ends, so the list goes on without the tap.
        if (const Ref<RegionScreen> region = _guiManager->currentScreen().as<RegionScreen>()) {
            region->interact(data<InteractWithObjectActionData>().objectId);
        } else {
            _log->LogError(SubTag(), "current screen is not a region, can't interact!");
        }
        actionEnd();
    }
};

/// Asks the pointers of one id to go.
template <const char* EventName>
class RemovePointerAction : public BaseAction {
public:
    RemovePointerAction(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(log), _eventDispatcher(eventDispatcher) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The template does not know the record's type, so it takes the id through the record's
        // description, as the first of its positions. A record used with this class must therefore
        // have at least one position and keep the id in front; another field put before it would
        // be sent as the id.
        const std::string id = actionData->fields().slot(actionData->positions().front()).template as<std::string>();
        // EventName is a template argument, so it must be a character array with static storage,
        // like the constants of GlobalEventsName; a string literal would not compile.
        _eventDispatcher->executeEvent(EventName, id);
        actionEnd();
    }

private:
    Ptr<IEventDispatcher> _eventDispatcher;
};

struct HideTutorialHandActionData : BaseActionData {
    std::string tutorialHandId;

    TW_RECORD(HideTutorialHandActionData, BaseActionData);
};
TW_FIELDS(HideTutorialHandActionData, tutorialHandId);

struct HidePointingArrowActionData : BaseActionData {
    std::string arrowId;

    TW_RECORD(HidePointingArrowActionData, BaseActionData);
};
TW_FIELDS(HidePointingArrowActionData, arrowId);

struct CloseTipActionData : BaseActionData {
    std::string tipId;

    TW_RECORD(CloseTipActionData, BaseActionData);
};
TW_FIELDS(CloseTipActionData, tipId);

// Vetoes of screens, and waiting for screens

struct SceneOpenBlockerActionData : BaseActionData {
    // The members' own names serve as the scene names: enumName() turns sc_region_3 into
    // "sc_region_3", and that text is compared with the scene to be opened. A new scene has to be
    // added here and in TW_ENUM_VALUES below, spelled exactly as the scene.
    enum class SceneName { sc_region_1, sc_region_3, sc_region_4, sc_region_5, sc_region_6, sc_region_7, sc_region_8 };

    SceneName sceneName = SceneName::sc_region_1;
    // True adds the scene to the blocked ones, and false, the default, takes it off the list.
    bool isBlocked = false;

    // The action reports its end at once so that the list can go on, but it must live as long as
    // its node, because its shutdown is what lifts the block.
    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(SceneOpenBlockerActionData, BaseActionData);
};
TW_ENUM_VALUES(SceneOpenBlockerActionData::SceneName, sc_region_1, sc_region_3, sc_region_4, sc_region_5, sc_region_6,
               sc_region_7, sc_region_8);
TW_FIELDS(SceneOpenBlockerActionData, sceneName, isBlocked);

/// Keeps a region's scene from becoming the only screen while its node runs. All blockers share one list of names.
class SceneOpenBlockerAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    // The answer given to the screen manager: true lets the scene open, false forbids it. It is a
    // static function of the shared list, so it needs no living action behind it.
    static bool checkSceneOpen(const std::string& sceneName) { return !blockedScenes().contains(sceneName); }

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        auto& vetoes = service<IScreenManager>()->onCheckSceneOpen;
        // One veto serves every blocker, since each would answer from the same shared list.
        const Delegate<bool(const std::string&)> veto = &SceneOpenBlockerAction::checkSceneOpen;
        // The veto points to a static function, so two such delegates compare equal and contains()
        // finds the one added earlier. It is never taken out again here; once the list of names is
        // empty, it allows every scene.
        if (!vetoes.contains(veto)) {
            vetoes.push_back(veto);
        }
        const auto& block = data<SceneOpenBlockerActionData>();
        _sceneName = enumName(block.sceneName);
        if (!block.isBlocked) {
            // Lifts a block that an earlier action may have set, since the list belongs to all of
            // them.
            blockedScenes().remove(_sceneName);
        } else if (!blockedScenes().contains(_sceneName)) {
            // The check above keeps each name in the list once, however many actions block it, so
            // a single removal frees the scene.
            blockedScenes().push_back(_sceneName);
        }
        actionEnd();
    }

private:
    static List<std::string>& blockedScenes() {
        // Created on first use and kept until the program ends, so its content outlives any one
        // quest or action. A name left in it goes on blocking its scene.
        static List<std::string> names;
        return names;
    }

    void shutdownActions(bool isHardShutdown) override {
        // Only a hard shutdown lifts the block; after a soft one the name stays in the list, and
        // the scene remains closed until another action or a hard shutdown removes it.
        if (isHardShutdown) {
            blockedScenes().remove(_sceneName);
        }
        BaseAction::shutdownActions(isHardShutdown);
    }

    // Kept from Execute() so that the shutdown removes the same name that was added.
    std::string _sceneName;
};

/// A trigger that ends on one event whose text fits.
template <const char* EventName>
class TextEventTrigger : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

protected:
    // Decides whether the event's text is the awaited one. It is called only for events that carry
    // text, and only after the trigger has started to listen, so implementations may read data().
    virtual bool fits(const std::string& text) const = 0;

private:
    std::string triggerName() const override { return EventName; }

    void eventExecuted(const Payload& parameter) override {
        // An event without text gives a null pointer and is ignored, so it never reaches fits().
        const std::string* text = parameter.find<std::string>();
        if (text && fits(*text)) {
            actionEnd();
        }
    }
};

struct TryOpenSceneTriggerData : BaseActionData {
    std::string sceneName;

    TW_RECORD(TryOpenSceneTriggerData, BaseActionData);
};
TW_FIELDS(TryOpenSceneTriggerData, sceneName);

// Ends when the player or the game tries to open the named scene. The name has to match in full.
class TryOpenSceneTrigger final : public TextEventTrigger<GlobalEventsName::TryOpenScreen> {
public:
    using TextEventTrigger::TextEventTrigger;

private:
    bool fits(const std::string& screen) const override { return screen == data<TryOpenSceneTriggerData>().sceneName; }
};

struct ScreenClosedTriggerData : BaseActionData {
    std::string screenId;

    TW_RECORD(ScreenClosedTriggerData, BaseActionData);
};
TW_FIELDS(ScreenClosedTriggerData, screenId);

// Ends when the named screen closes; a screen that is already closed when the trigger starts does
// not count, as only the event is awaited.
class ScreenClosedTrigger final : public TextEventTrigger<GlobalEventsName::ScreenClosed> {
public:
    using TextEventTrigger::TextEventTrigger;

private:
    bool fits(const std::string& screen) const override { return screen == data<ScreenClosedTriggerData>().screenId; }
};

struct ScreenOpenedTriggerData : BaseActionData {
    std::string screenId; // a part of the screen's name
    // When false, the trigger lives on after its first end and reports each later screen that
    // fits.
    bool isAutoEnd = true;
    // When true, a screen that is already shown does not count, and the trigger waits for the next
    // ready event.
    bool isStrongWait = false;

    bool isActionAutoEnd() const override { return isAutoEnd; }

    TW_RECORD(ScreenOpenedTriggerData, BaseActionData);
};
TW_FIELDS(ScreenOpenedTriggerData, screenId, isAutoEnd, isStrongWait);

// Ends when a screen is ready, and unless isStrongWait is set, also when it already is at the
// start.
class ScreenOpenedTrigger final : public TextEventTrigger<GlobalEventsName::ScreenReady> {
public:
    ScreenOpenedTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager)
        : TextEventTrigger(log, eventDispatcher), _guiManager(guiManager) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        const auto& wanted = *actionData.as<ScreenOpenedTriggerData>();
        // The data is read from the argument because the base class has not been given it yet. The
        // cases are: wait for an event if a new opening is demanded or the screen is not shown;
        // end without listening if it is shown and one end is enough; otherwise start listening
        // first and then report the screen that is already there.
        if (wanted.isStrongWait || !isShown(wanted.screenId)) {
            TextEventTrigger::Execute(actionData);
        } else if (wanted.isAutoEnd) {
            actionEnd();
        } else {
            TextEventTrigger::Execute(actionData);
            actionEnd();
        }
    }

private:
    bool isShown(const std::string& screenId) const {
        const Ref<IGUIScreen> screen = _guiManager->currentScreen();
        // The part before the first dot names the screen, and what follows is a path inside it.
        // Asterisks are dropped, leaving a prefix: "sc_region_*.map" gives "sc_region_*" and then
        // "sc_region_", which a screen called "sc_region_4" begins with. Without a dot, find()
        // returns npos and substr() takes the whole text.
        std::string root = screenId.substr(0, screenId.find('.'));
        std::erase(root, '*');
        // The null check must stay first, as the later conditions use the screen. A screen that is
        // current but not ready yet counts as not shown, and its ready event then ends the wait.
        return screen && SceneUtils::isRootOfPath(screen, screenId) && screen->name().starts_with(root) &&
               screen->isReady();
    }

    bool fits(const std::string& screen) const override {
        // A part of the name is enough: the id "region" fits the event of "sc_region_4" as well as
        // that of "sc_region_5".
        return text::contains(screen, data<ScreenOpenedTriggerData>().screenId);
    }

    Ptr<IGUIManager> _guiManager;
};

/// Ends at the first event, whatever it carries.
template <const char* EventName>
class FirstEventTrigger : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    // Only the event is named here. eventExecuted() is left to BaseTrigger, so unlike in
    // TextEventTrigger the payload is not examined.
    std::string triggerName() const override { return EventName; }
};

// Each kind has a class of its own, whose name its log lines carry.

class HideTutorialHandAction final : public RemovePointerAction<GlobalEventsName::TutorialHandRemove> {
public:
    using RemovePointerAction::RemovePointerAction;
};

class HidePointingArrowAction final : public RemovePointerAction<GlobalEventsName::TutorialArrowRemove> {
public:
    using RemovePointerAction::RemovePointerAction;
};

class CloseTipAction final : public RemovePointerAction<GlobalEventsName::TutorialTipRemove> {
public:
    using RemovePointerAction::RemovePointerAction;
};

// Waits for the next loading of scenes to finish; one that finished before the trigger started is
// not noticed.
class ScenesLoadedTrigger final : public FirstEventTrigger<GlobalEventsName::ScenesLoaded> {
public:
    using FirstEventTrigger::FirstEventTrigger;
};

class TaskFilledTrigger final : public FirstEventTrigger<GlobalEventsName::TaskFilled> {
public:
    using FirstEventTrigger::FirstEventTrigger;
};

// Has no fields because the trigger accepts the first event whatever it carries; the record exists
// because each registration below needs one.
struct ScenesLoadedTriggerData : BaseActionData {
    TW_RECORD(ScenesLoadedTriggerData, BaseActionData);
};
TW_FIELDS(ScenesLoadedTriggerData);

struct TaskFilledTriggerData : BaseActionData {
    TW_RECORD(TaskFilledTriggerData, BaseActionData);
};
TW_FIELDS(TaskFilledTriggerData);

} // namespace

// Ties the keys that quest files use to their records and classes. For the three kinds that remove
// pointers, the record also decides which id is sent, since RemovePointerAction reads it without
// knowing the type; a swapped record would compile and go unnoticed there.
void addNavigationKinds(QuestKinds& kinds) {
    kinds.client<OpenDialogActionData, OpenDialogAction>("open_dialog");
    kinds.client<CloseDialogActionData, CloseDialogAction>("close_dialog");
    kinds.client<ClearScreenStackActionData, ClearScreenStackAction>("clear_screen_stack");
    kinds.client<OpenScreenActionData, OpenScreenAction>("open_screen");
    kinds.client<OpenSceneActionData, OpenSceneAction>("open_scene");
    kinds.client<OpenEncounterActionData, OpenEncounterAction>("open_encounter");
    kinds.client<InteractWithObjectActionData, InteractWithObjectAction>("interact_with_object");
    kinds.client<HideTutorialHandActionData, HideTutorialHandAction>("hide_hand");
    kinds.client<HidePointingArrowActionData, HidePointingArrowAction>("hide_arrow");
    kinds.client<CloseTipActionData, CloseTipAction>("close_tip");

    kinds.client<SceneOpenBlockerActionData, SceneOpenBlockerAction>("scene_open_block");
    kinds.client<TryOpenSceneTriggerData, TryOpenSceneTrigger>("try_open_scene_trigger");
    kinds.client<ScenesLoadedTriggerData, ScenesLoadedTrigger>("scenes_loaded_trigger");
    kinds.client<ScreenOpenedTriggerData, ScreenOpenedTrigger>("open_screen_trigger");
    kinds.client<ScreenClosedTriggerData, ScreenClosedTrigger>("close_screen_trigger");
    kinds.client<TaskFilledTriggerData, TaskFilledTrigger>("task_filled_trigger");
}

} // namespace tw
