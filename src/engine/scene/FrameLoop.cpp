/*
 * Runs a frame as a fixed sequence that weaves the registered steps of each phase between the
 * component passes. `runFrame` picks steps by phase, and `stop` destroys the scenes before it runs
 * the shutdown steps. What a step throws is logged, so the rest of the frame still runs.
 */
#include "engine/scene/FrameLoop.h"

#include "base/Clock.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Console.h"
#include "engine/scene/SceneInternals.h"

namespace tw::FrameLoop {

namespace {

struct Step {
    FramePhase phase;
    std::function<void()> run;
};

List<Step> steps;
List<std::function<void()>> shutdownSteps;
bool drawing = true;

// Takes a copy, since a step may add steps.
void runLogged(std::function<void()> step) {
    try {
        step();
    } catch (...) {
        Console::exception("an engine system");
    }
}

void run(FramePhase phase) {
    // The count is read anew, so a step added to the running phase still runs in this frame.
    for (int i = 0; i < steps.count(); ++i) {
        if (steps[i].phase == phase) {
            runLogged(steps[i].run);
        }
    }
}

} // namespace

void add(FramePhase phase, std::function<void()> step) {
    steps.push_back({phase, std::move(step)});
}

void atShutdown(std::function<void()> step) {
    shutdownSteps.push_back(std::move(step));
}

void start(Ptr<IClock> clock) {
    Time::internal::start(std::move(clock));
}

void runFrame(bool drawn) {
    drawing = drawn;
    Time::internal::beginFrame();
    Scenes::internal::runPendingChanges();
    run(FramePhase::Input);
    ComponentRunner::startNewComponents();
    ComponentRunner::runPass(ComponentRunner::kUpdate);
    ComponentRunner::stepRoutines(false);
    // Passes skip unstarted components, so those enabled by updates or routines start here to get
    // their `lateUpdate` in this frame.
    ComponentRunner::startNewComponents();
    run(FramePhase::Animation);
    ComponentRunner::runPass(ComponentRunner::kLateUpdate);
    run(FramePhase::Simulation);
    ComponentRunner::startNewComponents();
    // Before Layout, so that what is due is gone when the picture is made.
    ComponentRunner::destroyDue();
    run(FramePhase::Layout);
    if (drawn) {
        run(FramePhase::Render);
    }
    ComponentRunner::runPass(ComponentRunner::kEndOfFrame);
    ComponentRunner::stepRoutines(true);
    ComponentRunner::destroyDue();
    run(FramePhase::FrameEnd);
    // Last, so that memory kept for destroyed objects holds through all phases.
    ComponentRunner::freeDestroyed();
}

bool isDrawnFrame() {
    return drawing;
}

void stop() {
    drawing = true;
    Application::internal::raiseQuit();
    Scenes::internal::destroyAll();
    ComponentRunner::reset();
    while (!shutdownSteps.empty()) {
        runLogged(shutdownSteps.takeLast());
    }
    steps.clear();
    Application::internal::reset();
    Time::internal::start(nullptr);
}

} // namespace tw::FrameLoop
