/*
 * Shows the pair event's window in each stage of the event by pushing a different piece of
 * scheduler state before opening it. A pushed scene lets the interface settle between the push and
 * the opening, so the window is built from the new state. The first scene opens on the state as it
 * stands, and the last goes on from there to the preparation window.
 */
#include "Gallery.h"

#include "game/events/windows/EventPresenters.h"

namespace tw {
namespace {

void openPairEvent() {
    IoCHelper::instantiate<EventHeroTaskPresenter>()->openEventHeroTask();
}

} // namespace

GALLERY(EventHeroTaskWindow) {
    openPairEvent();
}

GALLERY_VARIANT(EventHeroTaskWindow, Away) {
    const std::int64_t now = standin().now();
    // The end lies 5400 seconds ahead of a 7200 second trip, so the pair has been away for 1800
    // seconds, a quarter of the time.
    standin().push("coupling_send", {{"=scheduler_events.coupling.sended",
                                      {{"ending_at", now + 5400},
                                       {"key", "bram_pip"},
                                       {"pair", {"bram", "pip"}},
                                       {"duration", 7200},
                                       {"skip_cost", 0.05}}}});
    waitForInterface();
    openPairEvent();
}

// Its time is up, and the cards are not there yet.
GALLERY_VARIANT(EventHeroTaskWindow, ComingBack) {
    const std::int64_t now = standin().now();
    // The end is one second in the past, while the pair is still recorded as sent and no reward
    // has been pushed.
    standin().push("coupling_send", {{"=scheduler_events.coupling.sended",
                                      {{"ending_at", now - 1},
                                       {"key", "bram_pip"},
                                       {"pair", {"bram", "pip"}},
                                       {"duration", 7200},
                                       {"skip_cost", 0.05}}}});
    waitForInterface();
    openPairEvent();
}

GALLERY_VARIANT(EventHeroTaskWindow, Back) {
    // Here the pair comes with a reward, three cards of one hero, which sets this stage apart from
    // the one where the event ran out.
    standin().push("coupling_skip", {{"=scheduler_events.coupling.reward",
                                      {{"pair", {"bram", "pip"}}, {"reward", {{"hero_exp", "greaves", 3}}}}}});
    waitForInterface();
    openPairEvent();
}

// The pair did not come back before the event ran out.
GALLERY_VARIANT(EventHeroTaskWindow, Over) {
    standin().push("coupling_claim", {{"=scheduler_events.coupling.reward", {{"pair", {"bram", "pip"}}}},
                                      {"scheduler_events.coupling.expired_at", 0}});
    waitForInterface();
    openPairEvent();
}

GALLERY(EventHeroTaskPrepareWindow) {
    openPairEvent();
    // The button can be tapped once the first window has settled; the second wait does the same
    // for the window that the tap opens.
    waitForInterface();
    tap("EventHeroTaskWindow/_prepareButton");
    waitForInterface();
    runSeconds(1);
}

} // namespace tw
