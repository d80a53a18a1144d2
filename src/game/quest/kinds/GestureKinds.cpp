// The kinds that teach the battle's gestures: wait for a gesture, switch them off and on, and demonstrate one that the
// player cannot fail.

#include "base/Fields.h"
#include "base/Text.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/Position.h"
#include "game/data/heroes/BattleEnums.h"
#include "game/gui/core/IGUILoader.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"
#include "game/quest/tutorial/TutorialHand.h"

namespace tw {
namespace {

/// An empty prefix fits every gesture.
bool fitsGesture(const std::string& prefix, const std::string& gestureName) {
    return prefix.empty() || text::toLower(gestureName).starts_with(text::toLower(prefix));
}

struct GestureSuccessTriggerData : BaseActionData {
    bool showDemo = true;
    bool lockFail = true;
    QTEResult minResult = QTEResult::Good; // the least that a click gesture must reach while failure is locked
    std::string gestureName;               // a prefix of the gesture's name
    TutorialHand::AnchorsPosition handAnchor = TutorialHand::AnchorsPosition::Center;
    Ptr<Position2D> handOffset = make<Position2D>();

    /// The editor's order, in which the result comes last.
    List<std::string> positions() override {
        return {"showDemo", "lockFail", "gestureName", "handAnchor", "handOffset", "minResult"};
    }

    TW_RECORD(GestureSuccessTriggerData, BaseActionData);
};
TW_FIELDS(GestureSuccessTriggerData, showDemo, lockFail, minResult, gestureName, handAnchor, handOffset);

/// Waits until the player completes a gesture, while a hand shows how and failure is impossible.
class GestureSuccessTrigger final : public BaseTrigger {
public:
    GestureSuccessTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUILoader> guiLoader)
        : BaseTrigger(log, eventDispatcher), _guiLoader(guiLoader) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        const auto& lesson = data<GestureSuccessTriggerData>();
        if (lesson.lockFail) {
            _locked = true;
            _eventDispatcher->executeEventImmediately(GlobalEventsName::GestureLockFail, lesson.minResult);
        }
        if (lesson.showDemo) {
            _gestureShown = _eventDispatcher->addEventListener(GlobalEventsName::GestureShowed,
                                                               bindWeak(this, &GestureSuccessTrigger::gestureShown));
            showDemo(lesson);
        }
    }

private:
    std::string triggerName() const override { return GlobalEventsName::GestureSuccess; }

    /// The hand belongs to the battle's gestures, so that it can never outlive the battle; it stands over them.
    void showDemo(const GestureSuccessTriggerData& lesson) {
        const Ref<GestureManagerView> gestures = SceneObject::findOfType<GestureManagerView>();
        if (!gestures) {
            return;
        }
        _hand = _guiLoader->loadWidget<TutorialHand>(gestures->object());
        if (_hand) {
            _hand->show(gestures->currentGesture(), lesson.handAnchor, lesson.handOffset->toVector());
        }
    }

    // The battle does not wait for the gesture being taught: when its moment passes unplayed, the next gesture takes
    // its place. The hand goes with it, and comes back with the next gesture of the kind that the lesson waits for.
    void gestureShown(const Payload& parameter) {
        dropHand();
        const auto& lesson = data<GestureSuccessTriggerData>();
        if (fitsGesture(lesson.gestureName, parameter.valueOr(std::string()))) {
            showDemo(lesson);
        }
    }

    void dropHand() {
        if (const Ref<TutorialHand> hand = std::exchange(_hand, nullptr)) {
            hand->object()->destroy();
        }
    }

    void eventExecuted(const Payload& parameter) override {
        if (fitsGesture(data<GestureSuccessTriggerData>().gestureName, parameter.valueOr(std::string()))) {
            actionEnd();
        }
    }

    // The lock is lifted before the end is reported: the report may start a following lesson, whose lock must stand.
    void actionEnd(std::optional<bool> result = std::nullopt) override {
        release();
        BaseTrigger::actionEnd(result);
    }

    void shutdownActions(bool isHardShutdown) override {
        BaseTrigger::shutdownActions(isHardShutdown);
        release();
    }

    void release() {
        if (std::exchange(_locked, false)) {
            _eventDispatcher->executeEventImmediately(GlobalEventsName::GestureLockFail);
        }
        if (const Ptr<IDisposable> subscription = std::exchange(_gestureShown, nullptr)) {
            subscription->Dispose();
        }
        dropHand();
    }

    Ptr<IGUILoader> _guiLoader;
    Ref<TutorialHand> _hand;
    Ptr<IDisposable> _gestureShown;
    bool _locked = false;
};

struct GestureShowedTriggerData : BaseActionData {
    std::string gestureName;
    bool autoEnd = true;

    bool isActionAutoEnd() const override { return autoEnd; }

    TW_RECORD(GestureShowedTriggerData, BaseActionData);
};
TW_FIELDS(GestureShowedTriggerData, gestureName, autoEnd);

class GestureShowedTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::GestureShowed; }

    void eventExecuted(const Payload& parameter) override {
        if (fitsGesture(data<GestureShowedTriggerData>().gestureName, parameter.valueOr(std::string()))) {
            actionEnd();
        }
    }
};

struct GestureCloseTriggerData : BaseActionData {
    TW_RECORD(GestureCloseTriggerData, BaseActionData);
};
TW_FIELDS(GestureCloseTriggerData);

class GestureCloseTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::GestureClose; }
};

struct ChangeGestureEnableData : BaseActionData {
    bool isGestureEnabled = false;

    TW_RECORD(ChangeGestureEnableData, BaseActionData);
};
TW_FIELDS(ChangeGestureEnableData, isGestureEnabled);

class ChangeGestureEnable final : public BaseAction {
public:
    ChangeGestureEnable(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher)
        : BaseAction(log), _eventDispatcher(eventDispatcher) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        _eventDispatcher->executeEventImmediately(GlobalEventsName::GestureEnabled,
                                                  data<ChangeGestureEnableData>().isGestureEnabled);
        actionEnd();
    }

private:
    Ptr<IEventDispatcher> _eventDispatcher;
};

} // namespace

void addGestureKinds(QuestKinds& kinds) {
    kinds.client<GestureSuccessTriggerData, GestureSuccessTrigger>("gesture_success");
    kinds.client<GestureShowedTriggerData, GestureShowedTrigger>("gesture_showed");
    kinds.client<GestureCloseTriggerData, GestureCloseTrigger>("gesture_close");
    kinds.client<ChangeGestureEnableData, ChangeGestureEnable>("change_gesture_enabled");
}

} // namespace tw
