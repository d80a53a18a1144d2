#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
#include "game/events/treasurehunt/TreasureHuntWinPresenter.h"
#include "game/events/windows/EventBannerWindow.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {
namespace {

/// The veteran is in the middle of the second hunt: one episode won, six turns used.
void pickSecondHunt(StandInTest& test) {
    // The same hunt appears under two names, hunt_2 as the active hunt and treasure_hunt_2 as its
    // mission, and both entries go in with one push. The Picked case then taps the item named
    // after hunt_2, so a change of hunt must be made in all these places.
    test.standin().push("treasure_hunt_data", {{"=thunt.active", {{"ident", "hunt_2"}, {"status", "active"}}},
                                               {"=missions.active.treasure_hunt_2",
                                                {{"id", "treasure_hunt_2"},
                                                 {"active_episodes", {"battle_2"}},
                                                 {"finished_episodes", {"battle_1"}},
                                                 {"stash", {{"turn_count", 6}}}}}});
}

} // namespace

GALLERY(TreasureHuntWindow) {
    IoCHelper::instantiate<TreasureHuntPresenter>();
    waitForInterface();
    runSeconds(3);
}

GALLERY_VARIANT(TreasureHuntWindow, Picked) {
    pickSecondHunt(*this);
    waitForInterface();
    IoCHelper::instantiate<TreasureHuntPresenter>();
    waitForInterface();
    tap("TreasureHuntEventItem_hunt_2/_hideShowPartiesBtn");
    runSeconds(8);
}

GALLERY(TreasureHuntWinWindow) {
    // The rewards are built with explicit arrays because a braced list of pairs that start with
    // strings would become an object, with gold and premium as keys, instead of a list of two
    // pairs.
    standin().push("treasure_hunt_data",
                   {{"=thunt.rewards",
                     {{"ident", "hunt_1"},
                      {"rewards", standin::Json::array({standin::Json::array({"gold", 4000}),
                                                        standin::Json::array({"premium", 20})})}}}});
    waitForInterface();
    IoCHelper::instantiate<TreasureHuntWinPresenter>();
}

GALLERY(EventBannerWindow) {
    service<IGUIManager>()->loadWindow<EventBannerWindow>()->show();
}

} // namespace tw
