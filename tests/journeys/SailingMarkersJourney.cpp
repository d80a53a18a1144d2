// The markers of the rivals' ships sail over the map with their ships, and stop where the ships stop.
#include "journeys/RealStates.h"
#include "support/game/InterfaceChecks.h"

namespace tw {
namespace {

using SailingMarkersJourney = Journey;

/// A marker that sails past another lies on it for a moment; one that stops there must leave it clear. The veteran's
/// region 3, shown from its sites' list, has rivals that sail and stop beside the places' markers.
TEST_F(SailingMarkersJourney, ARivalsMarkerThatStopsBesideAPlaceLeavesItClear) {
    startIn(*this, realState("InATournamentAndAnEvent"));
    closeTheWindows(*this);
    runSeconds(1);
    press("TransitionPanel/pvp");
    tap("_subPanel/sites");
    waitForInterface();
    tap("SitesWindow/Content/ViewAndTabContainer/GridList/_viewport/_content/ghost_light_region_3/Buttons/_showButton");
    runSeconds(4);
    for (int press = 0; press < 6 && !topWindowName().empty(); ++press) {
        pressBack();
        runSeconds(0.6f);
        waitForInterface();
    }
    ASSERT_EQ(screenName(), "sc_region_3");
    List<std::string> before;
    for (int second = 0; second < 60; ++second) {
        runSeconds(1);
        const List<std::string> now = InterfaceChecks::controlsOverOthers();
        for (const std::string& fault : now) {
            EXPECT_FALSE(before.contains(fault)) << "after " << second << " s, for a second: " << fault;
        }
        before = now;
    }
}

} // namespace
} // namespace tw
