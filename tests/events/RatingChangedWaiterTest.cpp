/*
 * Checks when a change of rating is shown and which two numbers it shows. Changes go out on the
 * event bus, the waiter gathers them and asks its watcher whether the game is idle, and a loader
 * that only takes notes stands where the label would be loaded. A label needs two idle checks in a
 * row, and a change makes one itself, so the watcher's state at the moment of the change matters.
 */
#include "game/events/RatingChangedWaiter.h"
#include "base/Format.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/model/IGameModel.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUILoader.h"
#include "support/game/GameTest.h"
#include "support/game/IdleWatcher.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the change that each label would show, "<from>-><to>".
struct LabelRecorder : IGUILoader {
    Ref<SceneObject> loadUI(const ClassType&, ObjectArg, UIType, bool) override {
        const Ptr<RatingChangedWaiter> shown = waiter.lock();
        // A missing value is noted as -1, so a label shown without a change would still be seen in
        // the list.
        labels.push_back(format("{0}->{1}", shown->initialValue().value_or(-1), shown->changedValue().value_or(-1)));
        return nullptr;
    }
    Ref<SceneObject> load(const std::string&, UIType, ObjectArg) override { return nullptr; }
    Ref<SceneObject> load(const std::string&, const std::string&, ObjectArg) override { return nullptr; }

    Weak<RatingChangedWaiter> waiter;
    List<std::string> labels;
};

class RatingChangedWaiterTest : public GameTest {
protected:
    RatingChangedWaiterTest() {
        waiter =
            make<RatingChangedWaiter>(watcher, recorder, service<IEventDispatcher>(), service<IHomeThreadHelper>());
        // Set only now because the waiter's constructor needs the recorder first; loadUI reads the
        // waiter through this pointer.
        recorder->waiter = waiter;
    }
    // This body runs before the members and the base fixture are destroyed, so the waiter is
    // disposed of while they still exist.
    ~RatingChangedWaiterTest() override { waiter->Dispose(); }

    void change(int from, int to) {
        service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::RatingChanges, RatingChange{from, to});
    }
    /// One check of the watcher's.
    void check(bool idle) {
        watcher->idle = idle;
        waiter->runWhenPossible();
    }

    Ptr<IdleWatcher> watcher = make<IdleWatcher>();
    Ptr<LabelRecorder> recorder = make<LabelRecorder>();
    Ptr<RatingChangedWaiter> waiter;
};

TEST_F(RatingChangedWaiterTest, ChangesBeforeTheIdleMomentShowAsOneFromTheFirstRating) {
    change(1000, 1020);
    change(1020, 1050);
    check(true);
    EXPECT_THAT(recorder->labels, IsEmpty()) << "the first idle check only arms it";
    check(true);
    EXPECT_THAT(recorder->labels, ElementsAre("1000->1050"));
    check(true);
    check(true);
    EXPECT_THAT(recorder->labels, ElementsAre("1000->1050")) << "shown once";
}

TEST_F(RatingChangedWaiterTest, AChangeBackShowsNothingAndTheNextCountsFromTheSameRating) {
    change(1000, 1020);
    change(1020, 1000);
    check(true);
    check(true);
    EXPECT_THAT(recorder->labels, IsEmpty());
    change(1000, 1010);
    // One check is enough here: the watcher is still idle from the checks above, so the change has
    // already made the first.
    check(true);
    EXPECT_THAT(recorder->labels, ElementsAre("1000->1010"));
}

TEST_F(RatingChangedWaiterTest, AFirstRatingEverIsNoChange) {
    change(0, 1000);
    check(true);
    check(true);
    EXPECT_THAT(recorder->labels, IsEmpty());
    EXPECT_FALSE(waiter->initialValue());
}

// The change itself makes the first check; the label needs a second one in a row, at most a second later.
TEST_F(RatingChangedWaiterTest, TheLabelWaitsForTwoIdleChecksInARow) {
    watcher->idle = true;
    change(1000, 1020);
    // Breaks the row that the change began. The idle check after it therefore counts as a first
    // one again, and the label has to wait for the next.
    check(false);
    check(true);
    EXPECT_THAT(recorder->labels, IsEmpty()) << "a window opened between the two checks";
    runSeconds(1.1f);
    EXPECT_THAT(recorder->labels, ElementsAre("1000->1020")) << "the second check comes by itself";
}

} // namespace
} // namespace tw
