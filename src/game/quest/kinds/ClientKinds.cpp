// The kinds that reach outside the screens: the server, statistics and the sign-in answer; the device's own state and
// settings; the shop's offer; and the questions about pushes and rating.

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/settings/IGameSettings.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/platform/reminders/IGameNotifications.h"
#include "game/platform/stat/IStat.h"
#include "game/profile/dialogs/RateUsWindow.h"
#include "game/quest/IQuestController.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/quest/tutorial/IShopItemSwaps.h"
#include "game/server/IServer.h"
#include "game/server/requests/GameRequests.h"
#include "game/startup/resources/IAssetsCatalogue.h"
#include "game/store/shop/StoreScreenModel.h"

namespace tw {
namespace {

// The server, statistics and the sign-in answer

struct SendEventActionData : BaseActionData {
    std::string eventId; // the server flag to set

    TW_RECORD(SendEventActionData, BaseActionData);
};
TW_FIELDS(SendEventActionData, eventId);

/// Sets a flag on the server, and ends with the answer, whatever it says.
class SendEventAction final : public BaseAction {
public:
    SendEventAction(Ptr<ILog> log, Ptr<IServer> server) : BaseAction(log), _server(server) {}

    // The base call comes first here and in the other Execute methods: data<...>() takes no
    // argument, so the record it returns has to come from what the base was handed.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // actionEnd() is called nowhere but in the answer callback, so the node waits here until
        // the server replies. The callback ignores its ServerAnswer, which makes a refusal end the
        // action just like a success. The flag value is fixed at 1, so this kind can set a flag
        // but not clear it.
        _server->sendMessage(SMFlagSet(data<SendEventActionData>().eventId, 1),
                             AnswerReceiver(bindWeak(this, [this](const ServerAnswer&) { actionEnd(); })), false, true);
    }

private:
    Ptr<IServer> _server;
};

struct SendStatActionData : BaseActionData {
    std::string actionId;

    TW_RECORD(SendStatActionData, BaseActionData);
};
TW_FIELDS(SendStatActionData, actionId);

class SendStatAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The statistic is handed over and the action ends at once; no confirmation is awaited.
        sendStat(data<SendStatActionData>().actionId);
        actionEnd();
    }
};

struct SendThirdpartyEventActionData : BaseActionData {
    // The spelling of these enumerators matters: enumName() turns the chosen one into the name of
    // the event put on the bus, so renaming one renames the event that listeners have to know.
    enum class ThirdpartyEvent { tutorial_complete, intro_complete, region_complete };

    ThirdpartyEvent eventId = ThirdpartyEvent::tutorial_complete;
    std::string customEvent; // replaces `eventId` unless empty

    TW_RECORD(SendThirdpartyEventActionData, BaseActionData);
};
// Repeats the enumerators above; a new one has to be added in both places.
TW_ENUM_VALUES(SendThirdpartyEventActionData::ThirdpartyEvent, tutorial_complete, intro_complete, region_complete);
TW_FIELDS(SendThirdpartyEventActionData, eventId, customEvent);

/// Hands an event to the wrappers of the attribution and social services, over the bus.
class SendThirdpartyEventAction final : public BaseAction {
public:
    SendThirdpartyEventAction(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(log), _eventDispatcher(eventDispatcher) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& event = data<SendThirdpartyEventActionData>();
        // The two branches use the bus differently. With `customEvent` empty, region_complete goes
        // out as an event of that very name and without an argument. With `customEvent` "abc", the
        // event is the fixed CustomThirdpartyEvent, "abc" travels as its argument, and `eventId`
        // is ignored.
        if (event.customEvent.empty()) {
            _eventDispatcher->executeEvent(enumName(event.eventId));
        } else {
            _eventDispatcher->executeEvent(GlobalEventsName::CustomThirdpartyEvent, event.customEvent);
        }
        actionEnd();
    }

private:
    Ptr<IEventDispatcher> _eventDispatcher;
};

struct ServerMessageTriggerData : BaseActionData {
    std::string messageName;

    TW_RECORD(ServerMessageTriggerData, BaseActionData);
};
TW_FIELDS(ServerMessageTriggerData, messageName);

// Ends when the server sends a command whose name equals `messageName`. It listens from Execute
// on, so a command that arrived earlier does not count.
class ServerMessageTrigger final : public BaseTrigger {
public:
    ServerMessageTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IServer> server)
        : BaseTrigger(log, eventDispatcher), _server(server) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        // The subscription is built from the member function, not from a lambda, so that
        // shutdownActions can write the same expression again to remove it. Change both together.
        _server->onData += bindWeak(this, &ServerMessageTrigger::checkMessageName);
    }

private:
    // The comparison is exact and the payload is ignored. A match ends the action but leaves the
    // subscription in place; shutdownActions takes it off.
    void checkMessageName(const std::string& command, const Json&) {
        if (command == data<ServerMessageTriggerData>().messageName) {
            actionEnd();
        }
    }

    // Unsubscribes before the base shuts down, so that commands arriving later no longer reach a
    // trigger whose node is over.
    void shutdownActions(bool isHardShutdown) override {
        _server->onData -= bindWeak(this, &ServerMessageTrigger::checkMessageName);
        BaseTrigger::shutdownActions(isHardShutdown);
    }

    Ptr<IServer> _server;
};

struct SessionReceivedTriggerData : BaseActionData {
    int session = 0; // the least visit count

    TW_RECORD(SessionReceivedTriggerData, BaseActionData);
};
TW_FIELDS(SessionReceivedTriggerData, session);

struct PlayedTimeReceivedTriggerData : BaseActionData {
    int playedTime = 0; // the least age of the account, in the unit of the sign-in answer's dates

    TW_RECORD(PlayedTimeReceivedTriggerData, BaseActionData);
};
TW_FIELDS(PlayedTimeReceivedTriggerData, playedTime);

/// Decides once, from the sign-in answer; a gate that does not hold parks its node.
class SignInGate : public BaseAction {
public:
    SignInGate(Ptr<ILog> log, Ptr<IGameController> gameController) : BaseAction(log), _gameController(gameController) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        if (holds()) {
            actionEnd();
        }
    }

protected:
    // Asked once, after the base has taken the action data, so an implementation may read its own
    // record through data<...>(). The type named there must be the one registered with the class
    // in addClientKinds.
    virtual bool holds() const = 0;

    Ptr<IGameController> _gameController;
};

class SessionReceivedTrigger final : public SignInGate {
public:
    using SignInGate::SignInGate;

private:
    bool holds() const override {
        // The bound is inclusive: with `session` 3 the gate holds on visit 3 and on later ones,
        // and parks on visits 1 and 2.
        return _gameController->sessionNumber() >= data<SessionReceivedTriggerData>().session;
    }
};

class PlayedTimeReceivedTrigger final : public SignInGate {
public:
    using SignInGate::SignInGate;

private:
    bool holds() const override {
        // This is the time since registration, whether or not the player was in the game, not time
        // spent playing. With a registration date of 1000 and a current date of 1500, a
        // `playedTime` of 500 holds and 501 does not. The 64-bit type keeps the difference of two
        // dates from being cut to int.
        const std::int64_t played = _gameController->nowDate() - _gameController->regDate();
        return played >= data<PlayedTimeReceivedTriggerData>().playedTime;
    }
};

// The device's own state

struct SetBundlePartActionData : BaseActionData {
    std::string bundlePartName;

    TW_RECORD(SetBundlePartActionData, BaseActionData);
};
TW_FIELDS(SetBundlePartActionData, bundlePartName);

/// Moves the player on to a later part of the bundles and downloads it. A refusal parks the node.
class SetBundlePartAction final : public BaseAction {
public:
    SetBundlePartAction(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGameController> gameController,
                        Ptr<IAssetsCatalogue> assetsCatalogue)
        : BaseAction(log), _gameModel(gameModel), _gameController(gameController), _assetsCatalogue(assetsCatalogue) {}

    // Runs in steps: end at once if the part is already behind the player, else ask the model to
    // set it, then download it, then end. The action ends in the first check or after a finished
    // download, so a failure at either later step leaves the node waiting.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        if (isHeldAlready()) {
            actionEnd();
            return;
        }
        _gameModel->setBundlePart(part(), bindWeak(this, &SetBundlePartAction::download),
                                  bindWeak(this, &SetBundlePartAction::onError));
    }

private:
    const std::string& part() const { return data<SetBundlePartActionData>().bundlePartName; }

    /// A part that stands before the current one in the catalogue; a name that it lacks counts as its first.
    bool isHeldAlready() const {
        const std::string current = _gameController->currentBundlesPart();
        // With no current part there is nothing to compare with, so the requested part is set and
        // downloaded even if it is the first in the catalogue.
        if (current.empty()) {
            return false;
        }
        const List<std::string> parts = _assetsCatalogue->catalogue().keys();
        // A lookup that finds nothing gives a negative index, which is raised to 0. An unknown
        // requested name therefore counts as held as soon as the current part stands at index 1 or
        // later, and the action ends without a download.
        const auto indexOf = [&](const std::string& name) { return std::max(parts.indexOf(name), 0); };
        // Depends on the catalogue's keys standing in the order of the parts. The comparison is
        // strict: for parts a, b, c and current part b, a request for a (0 < 1) ends at once,
        // while b (1 < 1) and c (2 < 1) go on to the download. Asking for the current part thus
        // sets and downloads it again.
        return indexOf(part()) < indexOf(current);
    }

    // Runs once the model has accepted the part. Success ends the action; an error goes to the
    // controller's splash screen instead and does not come back here, so the action stays open.
    void download() {
        _gameController->downloadBundles(part(), bindWeak(this, [this] { actionEnd(); }),
                                         bindWeak(_gameController, &IGameController::showSplashScreenWithError), true,
                                         true);
    }

    // Logs the model's refusal and leaves the action open, so what follows the node does not run
    // with the old part.
    void onError(const std::string& error) { _log->LogError(LogTag, error); }

    Ptr<IGameModel> _gameModel;
    Ptr<IGameController> _gameController;
    Ptr<IAssetsCatalogue> _assetsCatalogue;
};

struct SetTeamOnClientActionData : BaseActionData {
    List<std::string> team;

    TW_RECORD(SetTeamOnClientActionData, BaseActionData);
};
TW_FIELDS(SetTeamOnClientActionData, team);

/// Overwrites the team that the client holds; the server keeps its own.
class SetTeamOnClientAction final : public BaseAction {
public:
    SetTeamOnClientAction(Ptr<ILog> log, Ptr<IGameModel> gameModel) : BaseAction(log), _gameModel(gameModel) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // A player without heroes data is passed over and the action still ends, so the list goes
        // on.
        if (const Ptr<PlayerHeroes> heroes = _gameModel->player()->heroes) {
            // Replaces the whole team instead of merging, so an empty `team` clears it. The names
            // are not checked against the heroes the player owns.
            heroes->team = data<SetTeamOnClientActionData>().team;
        }
        actionEnd();
    }

private:
    Ptr<IGameModel> _gameModel;
};

struct SetIgnoreQuestActionsOnClientActionData : BaseActionData {
    List<std::string> ids;

    TW_RECORD(SetIgnoreQuestActionsOnClientActionData, BaseActionData);
};
TW_FIELDS(SetIgnoreQuestActionsOnClientActionData, ids);

class SetIgnoreQuestActionsOnClientAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const Ptr<IQuestController> runner = service<IQuestController>();
        // Ids are added to whatever the controller already ignores; this kind has no way to take
        // one out. An empty list changes nothing and the action still ends.
        for (const std::string& id : data<SetIgnoreQuestActionsOnClientActionData>().ids) {
            runner->addQuestToIgnore(id);
        }
        actionEnd();
    }
};

struct SetCameraFOVActionData : BaseActionData {
    std::string cameraName;
    int fovValue = 0; // degrees, vertical

    TW_RECORD(SetCameraFOVActionData, BaseActionData);
};
TW_FIELDS(SetCameraFOVActionData, cameraName, fovValue);

// The new angle outlasts the node, since nothing here restores the old one; a quest that wants it
// back has to run the kind again with the former value.
class SetCameraFOVAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& fov = data<SetCameraFOVActionData>();
        const Ref<SceneObject> holder = SceneUtils::objectByNameFromAll(fov.cameraName, true);
        // A missing object and an object without a Camera are treated alike: nothing changes,
        // nothing is logged, and the action ends normally.
        if (const Ref<Camera> camera = holder ? holder->getComponent<Camera>() : nullptr) {
            camera->fieldOfView = static_cast<float>(fov.fovValue);
        }
        actionEnd();
    }
};

struct SetScrollbarValueActionData : BaseActionData {
    std::string target;
    float value = 0;

    TW_RECORD(SetScrollbarValueActionData, BaseActionData);
};
TW_FIELDS(SetScrollbarValueActionData, target, value);

class SetScrollbarValueAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& scroll = data<SetScrollbarValueActionData>();
        // An empty result returns without actionEnd(), since finishing the action is left to
        // getTargetOrFinish. A target that exists but has no Scrollbar goes on to the actionEnd()
        // below.
        const Ref<SceneObject> holder = getTargetOrFinish(scroll.target);
        if (!holder) {
            return;
        }
        if (const Ref<Scrollbar> scrollbar = holder->getComponent<Scrollbar>()) {
            // Read before setValue so that the check below can tell whether the bar moved. With
            // the bar at 0 and 0 wanted, nothing moves and the list is told by hand; going from 1
            // to 0, the values differ and the extra call is left out. Exact float comparison fits,
            // because both values are read from the same bar.
            const float before = scrollbar->value();
            scrollbar->setValue(scroll.value);
            // A list that has just opened has not yet told its bar where it stands, so the bar may show the wanted
            // value already while the list is elsewhere: the list is told all the same.
            if (scrollbar->value() == before) {
                scrollbar->onValueChanged(scroll.value);
            }
        }
        actionEnd();
    }
};

struct ToggleBloodSettingActionData : BaseActionData {
    bool activateBlood = false;

    TW_RECORD(ToggleBloodSettingActionData, BaseActionData);
};
TW_FIELDS(ToggleBloodSettingActionData, activateBlood);

// Despite its name it does not flip the setting but writes the given value, so running it twice
// gives the same result as running it once.
class ToggleBloodSettingAction final : public BaseAction {
public:
    ToggleBloodSettingAction(Ptr<ILog> log, Ptr<IGameSettings> gameSettings)
        : BaseAction(log), _gameSettings(gameSettings) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        _gameSettings->settings()->blood_active = data<ToggleBloodSettingActionData>().activateBlood;
        // Has to follow the assignment, or the save would miss the new value.
        _gameSettings->save();
        actionEnd();
    }

private:
    Ptr<IGameSettings> _gameSettings;
};

// The shop's offer, for the length of a node

struct SwapShopItemActionData : BaseActionData {
    // The item to be replaced. It is the key in the shop's swap map, so one item can have one
    // replacement at a time.
    std::string from;
    std::string to;

    // Execute reports its end as soon as the swap is made, but the swap is meant to last as long
    // as the node. The undoing therefore sits in shutdownActions and not next to actionEnd().
    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(SwapShopItemActionData, BaseActionData);
};
TW_FIELDS(SwapShopItemActionData, from, to);

/// Shows one item of the open shop in place of another until the node ends. Without a shop it parks the node.
class SwapShopItemAction final : public BaseAction {
public:
    // The scene object's name, by which both Execute and shutdownActions look up the shop;
    // renaming the window object without this constant would make the swap park its node.
    static constexpr char ShopWindowName[] = "ShopWindow";

    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The shop is looked up again at shutdown instead of being kept, because the player may
        // have closed the window in between.
        const Ref<IShopItemSwaps> shop = findShop();
        if (!shop) {
            _log->LogError(SubTag(), "couldn't find shop window");
            return;
        }
        const auto& swap = data<SwapShopItemActionData>();
        // A reference to the shop's own map, so that the entry set below takes effect in the shop;
        // a copy would be lost on return.
        StringMap<std::string>& swaps = shop->swapItems();
        // The first swap wins. If "a" already stands for "b", a request to show "c" for "a" is
        // logged and dropped, and the action still ends so that the list goes on.
        if (const std::string* earlier = swaps.find(swap.from)) {
            _log->LogFormat(LogTag, "item '{0}' is already swapped to '{1}'; was trying to swap for '{2}'", swap.from,
                            *earlier, swap.to);
        } else {
            swaps.set(swap.from, swap.to);
            _log->LogFormat(LogTag, "item '{0}' swapped to '{1}'", swap.from, swap.to);
        }
        actionEnd();
    }

private:
    static Ref<IShopItemSwaps> findShop() {
        const Ref<SceneObject> window = SceneUtils::objectByNameFromAll(ShopWindowName);
        return window ? window->getComponent<IShopItemSwaps>() : nullptr;
    }

    // Takes the swap back by its `from` key. With the shop closed there is no map to reach and the
    // undoing is skipped, without an error.
    void shutdownActions(bool isHardShutdown) override {
        if (const Ref<IShopItemSwaps> shop = findShop()) {
            shop->swapItems().erase(data<SwapShopItemActionData>().from);
        }
        BaseAction::shutdownActions(isHardShutdown);
    }
};

struct SwapShopItemsAvailableActionData : BaseActionData {
    // No value means no limit: it is what shutdownActions passes to lift one. An empty list is a
    // different case and is handed on as a list without items.
    std::optional<List<std::string>> available;

    bool isActionAutoEnd() const override { return false; }

    TW_RECORD(SwapShopItemsAvailableActionData, BaseActionData);
};
TW_FIELDS(SwapShopItemsAvailableActionData, available);

/// Limits the items that count as available until the node ends.
class SwapShopItemsAvailableAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        IoCHelper::instantiate<StoreScreenModel>()->setAvailableOnly(
            data<SwapShopItemsAvailableActionData>().available);
        actionEnd();
    }

private:
    // Lifts the limit altogether instead of putting back one that was set before this node.
    void shutdownActions(bool isHardShutdown) override {
        IoCHelper::instantiate<StoreScreenModel>()->setAvailableOnly(std::nullopt);
        BaseAction::shutdownActions(isHardShutdown);
    }
};

// Questions: pushes and rating

struct ShowPushWindowActionData : BaseActionData {
    std::string pushWindowText; // the question's text key
    // Set when the question is asked from the settings: the current window is closed before the
    // question, and the settings are opened again after the answer, whichever it was.
    bool isSettings = false;

    TW_RECORD(ShowPushWindowActionData, BaseActionData);
};
TW_FIELDS(ShowPushWindowActionData, pushWindowText, isSettings);

/// Asks once whether the game may send pushes, and keeps the answer in the local settings.
class ShowPushWindowAction final : public BaseAction {
public:
    ShowPushWindowAction(Ptr<ILog> log, Ptr<IGameController> gameController, Ptr<IGameSettings> gameSettings,
                         Ptr<IGameNotifications> notifications, Ptr<IGUIManager> guiManager, Ptr<IStat> stat)
        : BaseAction(log),
          _gameController(gameController),
          _gameSettings(gameSettings),
          _notifications(notifications),
          _guiManager(guiManager),
          _stat(stat) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        // The stored answer has three states: unset, yes and no. A stored no ends the action just
        // like a yes, so a player who refused is not asked again by this kind.
        if (_gameController->pushNotificationAvailability().has_value()) {
            actionEnd();
            return;
        }
        const auto& push = data<ShowPushWindowActionData>();
        if (push.isSettings) {
            if (const Ref<IGUIDialog> window = _guiManager->currentWindow()) {
                window->close(true, false);
            }
        }
        // Sent after the check above, so it counts questions put to the player and not runs of the
        // action. An answered question gives two events: "window_open", then "accept" or "refuse".
        sendStep("window_open");
        MessageBoxWindow::showMessage(push.pushWindowText, bindWeak(this, [this] { answer(true); }),
                                      bindWeak(this, [this] { answer(false); }));
    }

private:
    // Both buttons come here, and this is where an asked question ends the action. The answer is
    // set before save(), so that the saved settings hold it, and actionEnd() comes last, after the
    // settings have been opened again.
    void answer(bool accepted) {
        if (accepted) {
            // Registration is requested on a yes alone; a no is merely remembered.
            _notifications->registerNotifications();
        }
        _gameController->setPushNotificationAvailability(accepted);
        _gameSettings->save();
        sendStep(accepted ? "accept" : "refuse");
        if (data<ShowPushWindowActionData>().isSettings) {
            service<IFeatureEntries>()->open("settings");
        }
        actionEnd();
    }

    void sendStep(const std::string& step) const {
        _stat->sendEvent({StatEventType::client_push_window, {{"step", EventFieldType::pd, step}}},
                         {FieldGroups::Global});
    }

    Ptr<IGameController> _gameController;
    Ptr<IGameSettings> _gameSettings;
    Ptr<IGameNotifications> _notifications;
    Ptr<IGUIManager> _guiManager;
    Ptr<IStat> _stat;
};

struct ShowRateWindowActionData : BaseActionData {
    int sessionNum = 0; // sessions to wait in the current version

    TW_RECORD(ShowRateWindowActionData, BaseActionData);
};
TW_FIELDS(ShowRateWindowActionData, sessionNum);

/// What the server keeps of the rate request, under "rate_us_data".
struct RateUsData : Record {
    bool isFirstRate = false; // made in `lastClientVersion`
    // Empty in a fresh record, so it differs from a real version and makes currentRecord fill the
    // record in.
    std::string lastClientVersion;
    // The visit count when this version was first seen; the wait in sessions is measured from it.
    int firstVersionSession = 0;
    bool windowShowed = false; // the player chose to rate

    TW_RECORD(RateUsData);
};
TW_FIELDS(RateUsData, isFirstRate, lastClientVersion, firstVersionSession, windowShowed);

/// Opens the rate window at the first idle moment on the map.
class ShowRateUsWaiter final : public GameModeWatcherInstance {
public:
    ShowRateUsWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IGUIManager> guiManager)
        : GameModeWatcherInstance(watcher), _guiManager(guiManager) {}

    // The callback is stored before the base starts watching, so that it is in place whenever the
    // moment comes.
    void init(Action<Ref<RateUsWindow>> onDone) {
        _onDone = std::move(onDone);
        GameModeWatcherInstance::init();
    }

    Order order() const override { return Order::RateUs; }

private:
    bool needUpdates() override { return true; }
    bool momentCame() override { return _gameModeWatcher->idleMoment(); }

    // Dispose() ends the watching, so the window is opened once. The callback runs before show(),
    // which lets the action set `isFirstRate` and attach its handlers before the player can press
    // anything. It is also called with a null window, so the receiver has to check.
    void onMomentCame() override {
        const Ref<RateUsWindow> window = _guiManager->loadWindow<RateUsWindow>();
        Dispose();
        _onDone.callIfSet(window);
        if (window) {
            window->show();
        }
    }

    Ptr<IGUIManager> _guiManager;
    Action<Ref<RateUsWindow>> _onDone;
};

/// Asks for a rating in a version's first record, after some sessions; a request that is not due parks the node.
class ShowRateWindowAction final : public BaseAction {
public:
    // Loading and saving share this key. Under another key the stored records would not be found,
    // and players who have already rated would count as new.
    static constexpr char RateUsDataKey[] = "rate_us_data";

    ShowRateWindowAction(Ptr<ILog> log, Ptr<IGameController> gameController, Ptr<IGameModel> gameModel)
        : BaseAction(log), _gameController(gameController), _gameModel(gameModel) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const std::string version = _gameController->version();
        // Must stay ahead of currentRecord: a fresh record has an empty `lastClientVersion`, which
        // would equal an empty version and be returned without its starting session.
        if (version.empty()) {
            actionEnd();
            return;
        }
        _record = currentRecord(version);
        // Sessions since this version was first seen. If that was visit 4 and `sessionNum` is 3,
        // visit 6 gives 2 and parks the node, while visit 7 gives 3 and lets the request through.
        const int sessions = _gameController->sessionNumber() - _record->firstVersionSession;
        if (_record->windowShowed || sessions < data<ShowRateWindowActionData>().sessionNum || !_record->isFirstRate) {
            return;
        }
        IoCHelper::instantiate<ShowRateUsWaiter>()->init(bindWeak(this, &ShowRateWindowAction::windowOpened));
    }

private:
    // Returns the record for this version, starting a new one when the version has changed. With
    // nothing stored, version "1.0" gets a record with `isFirstRate` true. Later runs in "1.0" get
    // it back unchanged. In "1.1" the old record exists, so the new one has `isFirstRate` false
    // and Execute parks from then on, even if the player never rated.
    Ptr<RateUsData> currentRecord(const std::string& version) {
        Ptr<RateUsData> record = _gameModel->remoteLoad<RateUsData>(RateUsDataKey);
        // Has to be noted before the pointer is filled below; afterwards a new record can't be
        // told from a loaded one.
        const bool createdNow = !record;
        if (createdNow) {
            record = make<RateUsData>();
            _gameModel->remoteSave(RateUsDataKey, record);
        }
        if (record->lastClientVersion != version) {
            record = make<RateUsData>();
            record->lastClientVersion = version;
            record->firstVersionSession = _gameController->sessionNumber();
            record->isFirstRate = createdNow;
            _gameModel->remoteSave(RateUsDataKey, record);
        }
        return record;
    }

    // Called by the waiter just before the window is shown. If the window could not be loaded, the
    // action stays open.
    void windowOpened(Ref<RateUsWindow> window) {
        if (!window) {
            return;
        }
        window->isFirstRate = _record->isFirstRate;
        // Marks the record on rating, not on showing. A player who closes the window without
        // rating leaves it unmarked, and a later run in the same version may ask again.
        window->onRate += bindWeak(this, [this] {
            _record->windowShowed = true;
            _gameModel->remoteSave(RateUsDataKey, _record);
        });
        // Closing ends the action, rated or not, so the quest waits for as long as the window is
        // open.
        window->onClosing += bindWeak(this, [this](Ref<IGUIDialog>) { actionEnd(); });
    }

    Ptr<IGameController> _gameController;
    Ptr<IGameModel> _gameModel;
    // Kept as a member because the window's handlers use it long after Execute has returned.
    Ptr<RateUsData> _record;
};

} // namespace

// Ties each kind's name to its data record and its class. A class must be paired with the record
// that it asks for in data<...>(), since that type is written out by hand in each method.
void addClientKinds(QuestKinds& kinds) {
    // Easily confused with "send_event" below: this one sets a flag on the server, while that one
    // puts an event on the client's own bus.
    kinds.client<SendEventActionData, SendEventAction>("event");
    kinds.client<SendStatActionData, SendStatAction>("send_stat");
    kinds.client<SendThirdpartyEventActionData, SendThirdpartyEventAction>("send_event");
    kinds.client<ServerMessageTriggerData, ServerMessageTrigger>("server_message_received");
    kinds.client<SessionReceivedTriggerData, SessionReceivedTrigger>("session_received_trigger");
    kinds.client<PlayedTimeReceivedTriggerData, PlayedTimeReceivedTrigger>("played_time_received_trigger");

    kinds.client<SetBundlePartActionData, SetBundlePartAction>("set_bundle_part");
    kinds.client<SetTeamOnClientActionData, SetTeamOnClientAction>("set_team_on_client");
    kinds.client<SetIgnoreQuestActionsOnClientActionData, SetIgnoreQuestActionsOnClientAction>(
        "set_ignore_quest_actions_on_client");
    kinds.client<SetCameraFOVActionData, SetCameraFOVAction>("set_camera_fov");
    kinds.client<SetScrollbarValueActionData, SetScrollbarValueAction>("set_scrollbar_value");
    kinds.client<ToggleBloodSettingActionData, ToggleBloodSettingAction>("toggle_blood_setting");

    // The name is plural, but a record swaps a single item; several swaps need several actions.
    kinds.client<SwapShopItemActionData, SwapShopItemAction>("swap_shop_items");
    kinds.client<SwapShopItemsAvailableActionData, SwapShopItemsAvailableAction>("swap_shop_available_items");

    kinds.client<ShowPushWindowActionData, ShowPushWindowAction>("show_push_window");
    kinds.client<ShowRateWindowActionData, ShowRateWindowAction>("show_rate_window");
}

} // namespace tw
