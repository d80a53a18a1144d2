#include "base/Event.h"
#include "base/Routine.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using Trace = Ptr<SharedList<std::string>>;

struct Flag : ICoroutineInstruction {
    bool ready() override { return raised; }
    bool raised = false;
};

struct Listener : virtual Object {
    explicit Listener(Trace trace) : trace(std::move(trace)) {}

    void hear(const std::string& word) { trace->push_back(word); }
    void nod() { trace->push_back("nod"); }

    Routine inner(bool fails) {
        hear("inner");
        co_await nextFrame;
        if (fails) {
            throw Error("inner failed");
        }
    }

    Routine outer(Ptr<Flag> flag, bool fails) {
        hear("start");
        co_await flag;
        co_await inner(fails);
        hear("end");
    }

    Routine stopsItself() {
        running.stop();
        running = {};
        hear("still here");
        co_await nextFrame;
        hear("never");
    }

    Trace trace;
    Routine running;
};

struct SceneListener : Listener {
    explicit SceneListener(Trace trace) : Listener(std::move(trace)) { markSceneOwned(); }
    void destroy() { expire(); }
};

class Ownership : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Object::liveCount(), _liveBefore); }

    Trace trace = make<SharedList<std::string>>();

private:
    std::int64_t _liveBefore = Object::liveCount();
};

TEST_F(Ownership, FollowingAnEmptyPointerThrowsAndNamesTheType) {
    struct OnlyDeclared;
    EXPECT_FALSE(Ptr<OnlyDeclared>());
    EXPECT_THAT([] { Ptr<Listener>()->nod(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Listener")));

    Ptr<SceneListener> listener = make<SceneListener>(trace);
    const Ref<SceneListener> ref = listener;
    listener->destroy();
    EXPECT_TRUE(listener);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->nod(), Error);
    listener.reset();
    EXPECT_FALSE(Ref<Object>(ref));
}

TEST_F(Ownership, AConstructorThatThrowsLeavesNoDanglingHandler) {
    struct Doomed : Listener {
        Doomed(Trace trace, Event<>& event) : Listener(std::move(trace)) {
            event += bind(this, &Doomed::nod);
            throw Error("doomed");
        }
    };
    Event<> event;
    EXPECT_THROW(make<Doomed>(trace, event), Error);
    event();
    EXPECT_TRUE(trace->empty());
}

TEST_F(Ownership, ADelegateKeepsACountedOwnerAndSkipsADestroyedOne) {
    Event<const std::string&> event;
    const Ptr<SceneListener> component = make<SceneListener>(trace);
    event += bind(make<Listener>(trace), &Listener::hear);
    event += bind(component, &Listener::nod);
    event += bindWeak(make<Listener>(trace), &Listener::hear);
    event("one");
    component->destroy();
    event("two");
    EXPECT_THAT(*trace, ElementsAre("one", "nod", "two"));
}

TEST_F(Ownership, RaisingWalksASnapshotAndHandlersCompareByOwnerAndMethod) {
    const Ptr<Listener> first = make<Listener>(trace);
    const Ptr<Listener> second = make<Listener>(trace);
    Event<const std::string&> event;
    event += bind(first, [&] { event -= bind(second, &Listener::hear); });
    event += bind(first, &Listener::hear);
    event += bind(second, &Listener::hear);
    event("a");
    event("b");
    event.removeAll(first.get());
    EXPECT_FALSE(event);
    EXPECT_THAT(*trace, ElementsAre("a", "a", "b"));
}

TEST_F(Ownership, ARoutineWaitsRunsInnerRoutinesAndKeepsItsOwner) {
    const Ptr<Flag> flag = make<Flag>();
    Routine routine = make<Listener>(trace)->outer(flag, false);
    EXPECT_TRUE(trace->empty());
    EXPECT_TRUE(routine.step() && routine.step());
    EXPECT_THAT(*trace, ElementsAre("start"));
    flag->raised = true;
    EXPECT_TRUE(routine.step());
    EXPECT_FALSE(routine.step());
    EXPECT_THAT(*trace, ElementsAre("start", "inner", "end"));
}

TEST_F(Ownership, ARoutineEndsByExceptionByStopAndWithItsComponent) {
    Routine failing = make<Listener>(trace)->outer(nullptr, true);
    EXPECT_TRUE(failing.step() && failing.step());
    EXPECT_THROW(failing.step(), Error);
    EXPECT_FALSE(failing.step());

    const Ptr<SceneListener> component = make<SceneListener>(trace);
    component->running = component->stopsItself();
    EXPECT_FALSE(component->running.step());

    Routine orphan = component->outer(nullptr, false);
    component->destroy();
    EXPECT_FALSE(orphan.step());
    EXPECT_THAT(*trace, ElementsAre("start", "inner", "still here"));
}

} // namespace
} // namespace tw
