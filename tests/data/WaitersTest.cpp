/*
 * Checks in which order waiters act when the game falls idle, and what ends them. A Waiter is
 * ready while the fixture is not busy; on its turn it notes its rank in heard and is done.
 * afterAWindowCloses() clears busy, raises the event that starts a round and returns what was
 * heard.
 */
#include "data/PlayerDataTest.h"

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WaitersTest : public PlayerDataTest {
protected:
    /// Acts once, as soon as the fixture is no longer busy.
    struct Waiter final : GameModeWatcherInstance {
        Waiter(WaitersTest& test, int rank)
            : GameModeWatcherInstance(service<IGameModeWatcher>()), test(test), rank(rank) {}

        Order order() const override { return static_cast<Order>(rank); }
        bool needUpdates() override { return !done; }
        bool momentCame() override { return !test.busy; }
        void onMomentCame() override {
            // Set before the callback runs, so that a throwing callback still leaves the waiter
            // finished.
            done = true;
            test.heard.push_back(std::to_string(rank));
            then.callIfSet();
        }

        WaitersTest& test;
        int rank;
        bool done = false;
        Action<> then;
    };

    Ptr<Waiter> wait(int order) {
        const auto waiter = make<Waiter>(*this, order);
        waiter->init();
        return waiter;
    }

    List<std::string> afterAWindowCloses() {
        busy = false;
        service<IEventDispatcher>()->executeEventImmediately("no_dialogs_opened");
        return takeHeard();
    }

    bool busy = true;
};

TEST_F(WaitersTest, OneWaiterActsAtEachIdleMomentAndNegativeOnesComeFree) {
    // The -1 does not use up the round, so 1 acts in it too, and 5 has to wait for the next.
    for (const int order : {5, 1, -1}) {
        wait(order);
    }
    EXPECT_THAT(afterAWindowCloses(), ElementsAre("-1", "1"));
    EXPECT_THAT(afterAWindowCloses(), ElementsAre("5"));
    // Busy is still false, so this one acts without another event.
    wait(3);
    EXPECT_THAT(heard, ElementsAre("3"));
}

TEST_F(WaitersTest, WaitersMayDisposeAddAndThrowDuringARound) {
    const Ptr<Waiter> dropped = wait(1);
    // Running first, it disposes 1 before its turn. The 0 added meanwhile waits for the next
    // round.
    wait(-1)->then = [this, dropped] {
        dropped->Dispose();
        wait(0);
    };
    wait(2)->then = [] { throw Error("capsized"); };
    EXPECT_THAT(afterAWindowCloses(), ElementsAre("-1", "2"));
    expectError("capsized");
    EXPECT_THAT(afterAWindowCloses(), ElementsAre("0"));
}

TEST_F(WaitersTest, AResetEndsEveryWaiterForGood) {
    const Ptr<Waiter> waiter = wait(1);
    service<IGameModeWatcher>()->reset();
    // A second init must not bring it back.
    waiter->init();
    EXPECT_THAT(afterAWindowCloses(), IsEmpty());
}

TEST_F(WaitersTest, ADisposedWaiterIsLetGoOnceAnotherComes) {
    Weak<Waiter> closed;
    {
        const Ptr<Waiter> waiter = wait(1);
        closed = waiter;
        waiter->Dispose();
    }
    // Disposing alone does not free it; adding the next waiter does.
    EXPECT_TRUE(closed);
    wait(2);
    EXPECT_FALSE(closed);
}

} // namespace
} // namespace tw
