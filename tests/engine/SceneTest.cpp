/*
 * Drives small object trees through engine frames and checks which hooks ran, in what order.
 * Probes append their hooks to one shared list, and takeCalls() turns it into a line of text and
 * empties it, so an expectation covers what happened since the last one. Most trees come from
 * probe(), which holds hooks back until the root is switched on, or from family(), which hands
 * over a tree already started. The later tests cover routines, scenes, pausing and the pace of
 * frames.
 */
#include "engine/scene/Scene.h"
#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Waits.h"
#include "support/engine/EngineTest.h"

#include <thread>

namespace tw {
namespace {

std::vector<std::string> calls;

// The exchange leaves the list empty, so a call is reported once and cannot satisfy a later
// expectation.
std::string takeCalls() {
    return text::join(std::exchange(calls, {}), " ");
}

struct INoted : virtual Object {};

/// Notes its hooks as "<object>.<hook>", and runs `act` in the one named by `actIn`.
class Probe : public Component, public INoted {
public:
    TW_CLASS(Probe, Component);

    // The note is written before act runs, so hooks set off by act appear after the one that
    // caused them, and a hook that throws is still in the list.
    void note(const std::string& hook) {
        calls.push_back(object()->name() + "." + hook);
        if (hook == actIn) {
            act();
        }
    }

    // The wait in real time stands before the one in scaled time, so a test with the time scale at
    // 0 sees the first end and the second hold.
    Routine waitInTurn() {
        note("first");
        co_await nextFrame;
        note("next");
        co_await Wait::endOfFrame();
        note("drawn");
        co_await Wait::realSeconds(0.09f);
        note("real");
        co_await Wait::seconds(0.09f);
        note("scaled");
    }

    // Set it together with act: note() calls act without testing it, and an empty std::function
    // throws.
    std::string actIn;
    std::function<void()> act;
    // Off by default, so that tests about creation and destruction are not flooded by the hooks of
    // each frame.
    bool notesFrames = false;
    int number = 0;
    Ref<Transform> inner;
    List<Ref<SceneObject>> others;

private:
    void whenCreated() override { note("created"); }
    void whenEnabled() override { note("enabled"); }
    void whenStarted() override { note("started"); }
    void frameUpdate() override { noteFrame("update"); }
    void lateUpdate() override { noteFrame("late"); }
    void endOfFrame() override { noteFrame("end"); }
    void whenDisabled() override { note("disabled"); }
    void whenDestroyed() override { note("destroyed"); }
    void whenParentChanged() override { note("moved"); }

    // With notesFrames off nothing reaches note(), so an act tied to "update", "late" or "end"
    // does not run either.
    void noteFrame(const std::string& hook) {
        if (notesFrames) {
            note(hook);
        }
    }
};

// These are the fields the copy test reads back from a clone.
TW_FIELDS(Probe, number, inner, others);

class SceneTest : public EngineTest {
protected:
    /// An inactive object with a probe.
    static Ref<Probe> probe(const std::string& name, ObjectArg parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::create(name, parent);
        // A root is switched off before the probe is added, which holds back its hooks. A child
        // keeps its own switch on and waits for its parent alone, so switching on the root wakes
        // the whole tree; under a parent that is already active, the hooks run at once.
        object->setActive(static_cast<bool>(parent));
        return object->addComponent<Probe>();
    }

    /// The probes of an active parent "p" and its child "c", both started.
    std::pair<Ref<Probe>, Ref<Probe>> family() {
        const Ref<Probe> parent = probe("p");
        const Ref<Probe> child = probe("c", parent);
        parent->object()->setActive(true);
        // The frame brings the started hooks, and clearing afterwards gives the test an empty list
        // to begin with.
        runFrames();
        calls.clear();
        return {parent, child};
    }

    // The list outlives a test, so whatever the previous one left in it is dropped here.
    void SetUp() override { calls.clear(); }
};

TEST_F(SceneTest, HooksRunInOrderThroughAnObjectsLife) {
    const Ref<Probe> parent = probe("p");
    const Ref<Probe> child = probe("c", parent);
    parent->notesFrames = true;
    runFrames();
    EXPECT_EQ(takeCalls(), "");

    parent->object()->setActive(true);
    // The whole tree is created before any of it is enabled, parents first; started waits for the
    // next frame.
    EXPECT_EQ(takeCalls(), "p.created c.created p.enabled c.enabled");
    runFrames();
    EXPECT_EQ(takeCalls(), "p.started c.started p.update p.late p.end");

    parent->object()->setActive(false);
    parent->object()->setActive(true);
    runFrames();
    // A second activation brings neither created nor started again. The child is missing from the
    // frame hooks because its notesFrames is off.
    EXPECT_EQ(takeCalls(), "p.disabled c.disabled p.enabled c.enabled p.update p.late p.end");

    parent->object()->setParent(SceneObject::create("top"));
    // The child is disabled by hand here, so the destruction below disables the parent alone but
    // still calls destroyed on both.
    child->setEnabled(false);
    parent->object()->destroyNow();
    EXPECT_EQ(takeCalls(), "p.moved c.moved c.disabled p.disabled p.destroyed c.destroyed");
    // A Ref to a destroyed component tests as false, and reaching through it throws instead of
    // touching freed memory.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->enabled(), Error);
}

// Frames between two pictures of the display are not drawn, yet everything else in them runs, routines too.
TEST_F(SceneTest, AFrameThatNoPictureShowsRunsItsHooksButIsNotDrawn) {
    const auto [parent, child] = family();
    parent->notesFrames = true;
    std::vector<bool> drawn;
    FrameLoop::add(FramePhase::Render, [&] { drawn.push_back(FrameLoop::isDrawnFrame()); });
    parent->startRoutine(parent->waitInTurn());
    FrameLoop::runFrame(false);
    EXPECT_FALSE(FrameLoop::isDrawnFrame());
    FrameLoop::runFrame(false);
    // The routine runs to its first wait inside startRoutine(), goes on between update and late in
    // the first frame, and passes the end-of-frame wait even though that frame is not drawn.
    EXPECT_EQ(takeCalls(), "p.first p.update p.next p.late p.end p.drawn p.update p.late p.end");
    EXPECT_TRUE(drawn.empty());
    FrameLoop::runFrame();
    EXPECT_EQ(drawn, std::vector<bool>{true});
}

TEST_F(SceneTest, AHookMaySwitchOffOrDestroyItsOwnTree) {
    struct Case {
        std::string hook;
        bool destroys;
        std::string expected;
    };
    // What has happened so far decides what must be undone: a tree stopped in created was not
    // enabled, so it gets no disabled, while one stopped in enabled or started does.
    const Case cases[] = {
        {"created", false, "p.created c.created"},
        {"enabled", false, "p.created c.created p.enabled c.enabled p.disabled c.disabled"},
        {"created", true, "p.created c.created p.destroyed c.destroyed"},
        {"started", true,
         "p.created c.created p.enabled c.enabled p.started c.started p.disabled c.disabled p.destroyed c.destroyed"},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> parent = probe("p")->object();
        const Ref<Probe> child = probe("c", parent);
        child->actIn = c.hook;
        // The captures refer to variables of this pass of the loop, which is enough because the
        // named hook runs before the pass ends.
        child->act = [&] { c.destroys ? parent->destroyNow() : parent->setActive(false); };
        parent->setActive(true);
        runFrames();
        EXPECT_EQ(takeCalls(), c.expected) << c.hook;
    }
}

TEST_F(SceneTest, AChildsLastHookMayDestroyItsParent) {
    const auto [parent, child] = family();
    child->actIn = "destroyed";
    // The lambda keeps its own Ref to the object. The child is already in its last hook when the
    // parent goes, so it must not be called a second time as part of the parent's tree.
    child->act = [object = parent->object()] { object->destroyNow(); };
    child->object()->destroyNow();
    EXPECT_EQ(takeCalls(), "c.disabled c.destroyed p.disabled p.destroyed");
    EXPECT_FALSE(parent);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheOthersRun) {
    const Ref<Probe> parent = probe("p");
    probe("c", parent);
    parent->actIn = "created";
    parent->act = [] { throw Error("no rum"); };
    parent->object()->setActive(true);
    // The parent notes created and then throws; its own enabled and both hooks of the child still
    // follow, and the error goes to the log instead of out of setActive().
    EXPECT_EQ(takeCalls(), "p.created c.created p.enabled c.enabled");
    expectError("no rum");
}

TEST_F(SceneTest, DestroyedObjectsKeepTheirPlaceUntilTheFrameEndsAndAreThenFreed) {
    const Ref<SceneObject> root = SceneObject::create("root");
    const Ref<SceneObject> last = SceneObject::create("last", root);
    runFrames();
    // Counted after root and last exist but before the two doomed objects, so the count returns to
    // this number once both are freed, though Refs to them are still held here.
    const std::int64_t liveBefore = Object::liveCount();
    const Ref<SceneObject> first = probe("first", root)->object();
    const Ref<SceneObject> delayed = SceneObject::create("delayed", root);
    // The order becomes first, last, delayed, which puts last at index 1. It stays there after
    // destroy() and moves to 0 when the frame ends.
    first->setAsFirstSibling();

    first->destroy();
    // 0.09 seconds outlast the single frame below but not the 0.1 seconds run after it.
    delayed->destroyAfter(0.09f);
    EXPECT_EQ(last->siblingIndex(), 1);
    runFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(last->siblingIndex(), 0);
    EXPECT_TRUE(delayed);
    runSeconds(0.1f);
    EXPECT_EQ(Object::liveCount(), liveBefore);
}

TEST_F(SceneTest, ACopyTakesLiveValuesAndRedirectsInnerReferences) {
    const auto [parent, child] = family();
    const Ref<SceneObject> outsider = SceneObject::create("outsider");
    parent->number = 7;
    parent->inner = child->transform();
    // One reference leads out of the copied tree and one into it: the copy must keep the first and
    // point the second at its own child.
    parent->others = {outsider, child->object()};
    child->transform()->setLocalPosition({1, 2, 3});
    // The copied child takes over the disabled state, so it gets created but no enabled.
    child->setEnabled(false);
    calls.clear();

    // Given a component, instantiate() copies the whole object and returns the matching component
    // of the copy.
    const Ref<Probe> copy = instantiate(parent, outsider);
    const Ref<SceneObject> copiedChild = copy->object()->find("c");
    EXPECT_EQ(takeCalls(), "p(Clone).created c.created p(Clone).enabled");
    EXPECT_EQ(copy->number, 7);
    EXPECT_EQ(copy->inner, copiedChild->transform());
    EXPECT_EQ(copy->others, (List<Ref<SceneObject>>{outsider, copiedChild}));
    EXPECT_EQ(copiedChild->transform()->position(), Vec3(1, 2, 3));
}

TEST_F(SceneTest, SearchesPassOverInactiveObjectsUnlessAsked) {
    const auto [parent, child] = family();
    child->object()->setTag("Prey");
    EXPECT_EQ(SceneObject::findActive("p/c"), child->object());
    EXPECT_EQ(SceneObject::findWithTag("Prey").count(), 1);

    child->object()->setActive(false);
    EXPECT_FALSE(SceneObject::findActive("c"));
    // Asking a known parent by name does find an inactive child, unlike the searches through the
    // scene.
    EXPECT_EQ(parent->object()->find("c"), child->object());
    EXPECT_EQ(SceneObject::findAllOfType<INoted>().count(), 1);
    EXPECT_EQ(parent->getComponentsInChildren<INoted>().count(), 1);
    // The parent's own probe counts too, which makes two with the inactive child.
    EXPECT_EQ(parent->getComponentsInChildren<INoted>(true).count(), 2);
}

// Each class's answer to a search is remembered: a question by one type must not answer one by another.
TEST_F(SceneTest, SearchesByClassAndByInterfaceKeepTheirOwnAnswers) {
    const auto [parent, child] = family();
    const Ref<SceneObject> bare = SceneObject::create("bare");
    // The second round repeats the same questions, so it meets the answers remembered from the
    // first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(SceneObject::findAllOfType<INoted>(true).count(), 2);
        // One Transform for each of p, c and bare.
        EXPECT_EQ(SceneObject::findAllOfType<Transform>(true).count(), 3);
        EXPECT_EQ(SceneObject::findAllOfType<Probe>(true).count(), 2);
        EXPECT_EQ(bare->getComponent<INoted>(), nullptr);
        EXPECT_EQ(parent->object()->getComponent<INoted>(), parent);
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    const Ref<SceneObject> ship = spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const Ref<SceneObject> sailor = spawn("{position: [0, 0, 1]}");
    const auto isAt = [&](Vec3 place) { return Vec3::distance(sailor->transform()->position(), place) < 1e-4f; };

    sailor->setParent(ship, false);
    // The local pose is kept: (0, 0, 1) doubles to (0, 0, 2), the turn of 90 degrees makes it (2,
    // 0, 0), and the ship adds 10.
    EXPECT_TRUE(isAt({12, 0, 0}));
    ship->transform()->setLocalPosition({});
    // Without the second argument the world pose is kept, so the ship's scale of 2 and turn of 90
    // degrees pass into the sailor's local values.
    sailor->setParent(nullptr);
    EXPECT_TRUE(isAt({2, 0, 0}));
    EXPECT_NEAR(sailor->transform()->localScale().z, 2, 1e-4);
    EXPECT_NEAR(sailor->transform()->localEulerAngles().y, 90, 1e-2);

    sailor->setParent(ship);
    EXPECT_TRUE(isAt({2, 0, 0}));
    // The sailor already hangs below the ship, so this would close a loop.
    EXPECT_THROW(ship->setParent(sailor), Error);
}

TEST_F(SceneTest, RoutinesWaitOnTheRightClockAndEndWithDeactivation) {
    const auto [parent, child] = family();
    Time::setTimeScale(0);
    child->startRoutine(child->waitInTurn());
    EXPECT_EQ(takeCalls(), "c.first");
    runFrames();
    EXPECT_EQ(takeCalls(), "c.next c.drawn");
    runSeconds(1);
    // runSeconds() goes by real time, so with the game's clock stopped the real wait ends and the
    // scaled one holds.
    EXPECT_EQ(takeCalls(), "c.real");
    Time::setTimeScale(0.5f);
    // At half speed 0.16 seconds count as 0.08, short of the 0.09 waited for; the next 0.04 bring
    // the total to 0.10.
    runSeconds(0.16f);
    EXPECT_EQ(takeCalls(), "");
    runSeconds(0.04f);
    EXPECT_EQ(takeCalls(), "c.scaled");

    child->startRoutine(child->waitInTurn());
    parent->object()->setActive(false);
    parent->object()->setActive(true);
    // Drops the first note of the new routine and the hooks of the switching, so anything left
    // afterwards would come from a routine that survived.
    calls.clear();
    runSeconds(1);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(SceneTest, ScenesComeAndGoAtTheNextFrameAndSpareKeptObjects) {
    addContent({{"Scenes/Cove.scene.yaml", "children: [{name: rock}, {name: gull}]"}});
    Scenes::onLoaded() += [](const std::string& name) { calls.push_back("+" + name); };
    Scenes::onUnloaded() += [](const std::string& name) { calls.push_back("-" + name); };

    // The missing scene is reported when the frame runs, and it does not keep the next one from
    // loading.
    Scenes::load("Nowhere");
    Scenes::load("Cove");
    EXPECT_FALSE(Scenes::find("Cove"));
    runFrames();
    expectError("Scenes/Nowhere");
    const Ref<SceneObject> rock = objectAt("rock");
    const Ref<SceneObject> gull = objectAt("gull");
    // Created while Cove is loaded, the crab goes away with it although the scene's file does not
    // mention it.
    const Ref<SceneObject> crab = SceneObject::create("crab");
    gull->keepAcrossScenes();

    EXPECT_TRUE(Scenes::unload("Cove"));
    EXPECT_FALSE(Scenes::unload("Nowhere"));
    // unload() has only asked for the removal; the objects live until the next frame.
    EXPECT_TRUE(rock);
    runFrames();
    EXPECT_EQ(takeCalls(), "+Cove -Cove");
    EXPECT_FALSE(rock || crab);
    EXPECT_TRUE(gull);
}

TEST_F(SceneTest, APauseStopsFramesAndQuittingComesBeforeDestruction) {
    family();
    Application::onPause() += [](bool paused) { calls.emplace_back(paused ? "paused" : "resumed"); };
    Application::onQuit() += [] { calls.emplace_back("quit"); };
    const std::int64_t frame = Time::frameCount();

    Application::setPaused(true);
    runSeconds(10);
    Application::setPaused(false);
    runFrames();
    // Ten seconds of pause add no frame, and the one after it is the first to count.
    EXPECT_EQ(Time::frameCount(), frame + 1);
    // The unscaled step contains the whole pause, while the scaled step is capped so that the game
    // does not leap ahead.
    EXPECT_GT(Time::unscaledDeltaTime(), 10);
    EXPECT_LT(Time::deltaTime(), 0.5f);

    // The family is still alive here, which shows that quit is announced before its objects are
    // torn down.
    stopEngine();
    EXPECT_EQ(takeCalls(), "paused resumed quit p.disabled c.disabled p.destroyed c.destroyed");
}

// A failure here shows as a wait of the whole patience.
TEST_F(SceneTest, WhileLoadingWhatArrivesEndsTheWaitForTheNextFrame) {
    constexpr auto kPatience = std::chrono::seconds(30);
    const auto now = std::chrono::steady_clock::now;
    Application::hurryNextFrame();
    EXPECT_FALSE(Application::waitForNextFrame(now(), now())) << "frames keep their pace outside loading";

    const Application::LoadingPace loading;
    EXPECT_FALSE(Application::waitForNextFrame(now(), now())) << "a hurry that came outside loading is spent";
    Application::hurryNextFrame();
    EXPECT_TRUE(Application::waitForNextFrame(now(), now() + kPatience)) << "one that came during the frame counts";
    // The hurry may come before or during the wait below, and both must end it. The jthread joins
    // when it goes out of scope, which is before loading ends because it was declared later.
    std::jthread arrival([] { Application::hurryNextFrame(); });
    EXPECT_TRUE(Application::waitForNextFrame(now(), now() + kPatience));
}

} // namespace
} // namespace tw
