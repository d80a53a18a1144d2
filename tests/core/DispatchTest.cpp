// The dispatcher, its routines and wait objects, the bus, the scheduler and the timers.

#include "engine/scene/Time.h"
#include "game/core/events/Disposables.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"
#include "game/core/threading/AsyncTask.h"
#include "game/core/threading/ComponentTimerExtensions.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A notebook that callbacks and routines write to, so that a test can compare what ran and in
// which order.
struct Trace : virtual Object {
    // The action holds its own copy of the text, so it can outlive the call and run more than
    // once.
    Action<> note(std::string text) {
        return bind(this, [this, text] { lines.push_back(text); });
    }
    void hear() { lines.push_back("heard"); }
    // Empties the list as it returns it, so the next expectation sees only what was written since.
    List<std::string> take() { return std::exchange(lines, {}); }

    // The parameters are taken by value because a coroutine keeps them in its frame; a reference
    // to a temporary name would dangle after the first wait. A null wait is allowed and costs one
    // step.
    Routine noteAround(std::string name, Ptr<ICoroutineInstruction> wait) {
        lines.push_back(name + " starts");
        co_await wait;
        lines.push_back(name + " ends");
    }

    List<std::string> lines;
};

// Stands in for a callback that fails: the call through an empty Ptr raises "Followed an empty
// pointer".
void followEmptyPointer() {
    Ptr<Trace>()->hear();
}

// Waits first, so that the error is thrown when the routine is resumed and not in its first step.
Routine failing() {
    co_await nextFrame;
    throw Error("sprang a leak");
}

// GoogleTest builds a new fixture for each test, so no lines carry over in the trace.
class Dispatch : public GameTest {
protected:
    Ptr<Trace> trace = make<Trace>();
    Ptr<IHomeThreadHelper> home = service<IHomeThreadHelper>();
    Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    Ptr<IScheduler> scheduler = service<IScheduler>();
    Ptr<ITimer> timer = service<ITimer>();
};

TEST_F(Dispatch, ATickRunsItsCallbacksThenItsRoutinesAndSurvivesFailures) {
    // Work queued from inside a running callback splits in two: the callback waits for the second
    // tick, while the routines still start in the first, after the callbacks.
    home->execute([&] {
        home->execute(trace->note("queued by a callback"));
        home->executeCoroutine(trace->noteAround("routine", nullptr));
        home->executeCoroutine(trace->noteAround("unwaiting", make<DontWait>()));
    });
    // Queued between two good callbacks, to show that its failure does not keep the later one from
    // running.
    home->execute(followEmptyPointer);
    // Joined before the tick, so the callback is surely queued by then and the expected order is
    // fixed.
    std::thread([&] { home->execute(trace->note("from another thread")); }).join();
    tick();
    EXPECT_THAT(trace->take(), ElementsAre("from another thread", "routine starts", "unwaiting starts"));
    expectError("[[HomeThread]] Exception: Followed an empty pointer");
    tick();
    EXPECT_THAT(trace->take(), ElementsAre("queued by a callback", "routine ends", "unwaiting ends"))
        << "a wait that is over costs the same one step as no wait";
}

TEST_F(Dispatch, ARoutineFinishesOnceWhetherItFailsOrIsCancelled) {
    const auto failed = home->executeCoroutine(failing(), trace->note("failed"));
    // The finish callback of this routine fails on purpose; the routine must still become ready,
    // or its follower would wait forever.
    const auto cancelled =
        home->executeCoroutine(trace->noteAround("stuck", make<WaitForSignal>()), followEmptyPointer);
    home->executeCoroutine(trace->noteAround("follower", cancelled));
    tick();
    cancelled->cancel();
    // Cancelling does not finish the routine on the spot; that takes a later tick. "stuck ends" is
    // missing from the trace because the routine is not resumed past its wait.
    EXPECT_FALSE(cancelled->ready());
    tick();
    tick();
    EXPECT_THAT(trace->take(), ElementsAre("stuck starts", "follower starts", "failed", "follower ends"));
    EXPECT_TRUE(failed->ready() && cancelled->ready() && cancelled->canceled());
    expectError("sprang a leak");
    expectError("Followed an empty pointer");
}

TEST_F(Dispatch, CleanDropsEverythingEvenFromInsideATickAndFreesTheOwners) {
    // A trace of its own, because the test watches when it is freed. Once the local pointer is
    // dropped, the waiting routine is what keeps it alive.
    Ptr<Trace> owner = make<Trace>();
    const Weak<Trace> watched = owner;
    const auto state = home->executeCoroutine(owner->noteAround("stuck", make<WaitForSignal>()), trace->note("finish"));
    owner = nullptr;
    tick();
    EXPECT_TRUE(watched);

    // The clean runs in the middle of a tick, and the callback queued right after it must be
    // dropped with the rest.
    home->execute([&] { home->clean(); });
    home->execute(trace->note("dropped"));
    settle();
    EXPECT_THAT(trace->lines, IsEmpty());
    // A dropped routine is not a finished one: it neither becomes ready nor calls its finish
    // callback.
    EXPECT_FALSE(state->ready());
    EXPECT_FALSE(watched);
}

TEST_F(Dispatch, DelaysFollowTheSteadyClockAndNotTheCalendar) {
    // The condition is never true, so the timeout of 500 ms is the one way for it to become ready.
    const auto condition = make<WaitForCondition>([] { return false; }, 500);
    condition->onReadyTimeout = trace->note("timed out");
    const auto unlimited = make<WaitForCondition>([] { return false; });
    const auto seconds = make<WaitSeconds>(0.5);
    const auto task = scheduler->schedule(500, trace->note("scheduled"));
    timer->create(500, true, trace->note("timer"));

    // Neither this jump of an hour forward nor the later one of two hours back may move a delay.
    // After 499 ms the task has 500 - 499 = 1 left, and the next 2 ms carry everything past 500.
    clock()->setUtcNow(clock()->utcNow().addHours(1));
    advance(499);
    EXPECT_FALSE(condition->ready() || seconds->ready());
    EXPECT_EQ(scheduler->until(task), 1);
    EXPECT_THAT(trace->lines, IsEmpty());

    clock()->setUtcNow(clock()->utcNow().addHours(-2));
    advance(2);
    // Asked twice because the timeout must be noted once however often ready() is called.
    EXPECT_TRUE(condition->ready() && condition->ready() && seconds->ready());
    EXPECT_FALSE(unlimited->ready());
    EXPECT_THAT(trace->lines, ElementsAre("scheduled", "timer", "timed out"));
}

TEST_F(Dispatch, AnAsyncTaskEndsEvenWhenItsMethodThrows) {
    const auto task = make<AsyncTask>(followEmptyPointer, false);
    EXPECT_FALSE(task->ready());
    task->run();
    // The loop is the check itself: it ends only when the task reports ready in spite of the
    // throw.
    while (!task->ready())
        std::this_thread::yield();
}

TEST_F(Dispatch, TheBusQueuesEventsInOrderWithTheirParameters) {
    bus->addEventListener("text",
                          [&](const Payload& parameter) { trace->lines.push_back(parameter.as<std::string>()); });
    bus->addEventListener("object", [](const Payload& parameter) { parameter.object<Trace>()->hear(); });
    // Passed as a string literal, yet the handler reads it as std::string.
    bus->executeEvent("text", "first");
    bus->executeEvent("object", trace);
    bus->executeEvent("unheard", 5);
    // Raised last but heard first, since it does not wait for the tick as the queued events do.
    bus->executeEventImmediately("text", std::string("at once"));
    tick();
    EXPECT_THAT(trace->lines, ElementsAre("at once", "first", "heard"));
}

TEST_F(Dispatch, TheBusDeliversToASnapshotAndStopsAtAThrowingHandler) {
    Disposables later;
    // The first raise still reaches "removed", though its subscription is disposed midway, and
    // does not reach "added". The second raise finds one "added" and registers another, which it
    // does not call.
    bus->addEventListener("event", [&] {
        later.Dispose();
        bus->addEventListener("event", trace->note("added"));
    });
    later.add(bus->addEventListener("event", trace->note("removed")));
    bus->executeEventImmediately("event");
    EXPECT_THAT(trace->take(), ElementsAre("removed"));
    bus->executeEventImmediately("event");
    EXPECT_THAT(trace->take(), ElementsAre("added"));

    const auto own = service<ISmartFactory<IEventDispatcher>>()->create();
    own->setLogTag("GameModel");
    own->addEventListener("event", trace->note("before"));
    own->addEventListener("event", followEmptyPointer);
    own->addEventListener("event", trace->note("after"));
    own->executeEventImmediately("event");
    EXPECT_THAT(trace->take(), ElementsAre("before"));
    expectError("[EventDispatcher] (GameModel) Unhandled exception in event handler!");

    // Nothing reaches the raiser, whatever is thrown.
    own->addEventListener("odd", [] { throw 42; });
    own->executeEventImmediately("odd");
    expectError("(GameModel) Unhandled exception in event handler! an exception of an unknown type");
}

TEST_F(Dispatch, ASubscriptionRemovesOnlyItsOwnRegistration) {
    const auto first = bus->addEventListener("event", bind(trace, &Trace::hear));
    bus->addEventListener("event", bind(trace, &Trace::hear));
    first->Dispose();
    // The second Dispose must do nothing. Both registrations are alike, so a removal by comparison
    // would take the other one here.
    first->Dispose();
    bus->executeEventImmediately("event");
    EXPECT_THAT(trace->take(), ElementsAre("heard"));

    // A newly built bind of the same object and method counts as equal to the registered one and
    // removes it.
    bus->removeEventListener("event", bind(trace, &Trace::hear));
    bus->executeEventImmediately("event");
    EXPECT_THAT(trace->take(), IsEmpty());
}

TEST_F(Dispatch, ScheduledTasksRunOnceInOrderAndCanRearmThemselves) {
    // Declared before the tasks are made, because the first task's callback refers to both when it
    // runs.
    Ptr<ISchedulerTask> first;
    Ptr<ISchedulerTask> second;
    first = scheduler->schedule(0, [&] {
        trace->lines.push_back("first");
        // The second task was already taken for this tick, so removing it now comes too late and
        // it still runs.
        scheduler->remove(second);
        scheduler->reset(first, 100);
    });
    scheduler->schedule(0, followEmptyPointer);
    second = scheduler->schedule(0, trace->note("already taken"));
    scheduler->remove(scheduler->schedule(0, trace->note("removed")));
    // Forty days are 3,456,000,000 ms, more than a signed 32-bit number holds. The int64_t operand
    // makes the whole product 64-bit.
    scheduler->schedule(int64_t{40} * 24 * 3600 * 1000, trace->note("in forty days"));
    tick();
    tick();
    EXPECT_THAT(trace->take(), ElementsAre("first", "already taken"));
    expectError("[GameScheduler] Error on execute:");
    advance(100);
    EXPECT_THAT(trace->take(), ElementsAre("first"));
}

TEST_F(Dispatch, ATimerCountsFromItsLastFiringAndMakesUpNothing) {
    // The first "lead" comes without waiting out the interval. The 3100 ms step spans three
    // intervals but gives one more "lead", and the follower fires with it. The next would be due
    // 1000 ms after that, so another 999 add nothing.
    const auto task = timer->createExecute(1000, trace->note("lead"));
    advance(300);
    const auto follower = timer->create(task, true, trace->note("follower"));
    advance(3100);
    advance(999);
    EXPECT_THAT(trace->take(), ElementsAre("lead", "lead", "follower"));

    follower->stop();
    task->suspend();
    advance(5000);
    // The suspended 5000 ms do not count: a full interval runs from here, so 999 ms are too few
    // and one more fires it.
    task->start();
    advance(999);
    EXPECT_THAT(trace->take(), IsEmpty());
    advance(1);
    EXPECT_THAT(trace->take(), ElementsAre("lead"));
}

TEST_F(Dispatch, ComponentTimersKeepToTheirTimeScaleAndEndWithTheirObject) {
    const Ref<SceneObject> object = SceneObject::create("Clock");
    const Ref<Component> component = object->transform();
    Time::setTimeScale(0);
    StartBehaviourTimer(component, 0.1f, trace->note("game time"));
    BehaviourTimer stopped = StartBehaviourTimer(component, 0.1f, true, true, trace->note("stopped"));
    // Fires twice in the first 0.5 s although game time stands still. It is not expected a third
    // time by 0.64 s, though 3 × 0.21 is 0.63, so change these durations with care.
    StartBehaviourTimer(component, 0.21f, true, true, trace->note("real time"));
    StopBehaviourTimer(stopped);
    runSeconds(0.5f);
    EXPECT_THAT(trace->take(), ElementsAre("real time", "real time"));

    Time::setTimeScale(1);
    runSeconds(0.14f);
    EXPECT_THAT(trace->take(), ElementsAre("game time"));
    // Destroying the object ends the timers of its component, and a new one can no longer be
    // started on it.
    object->destroyNow();
    runSeconds(1);
    EXPECT_THAT(trace->take(), IsEmpty());
    EXPECT_FALSE(StartBehaviourTimer(component, 0, trace->note("never")));
}

} // namespace
} // namespace tw
