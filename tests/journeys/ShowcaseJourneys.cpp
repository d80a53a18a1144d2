// The scenes that the README shows, at a wide phone's shape, from the game as it is: `./dev shots` takes them again
// (showcase_map, showcase_battle), and each must show what a player would see whole.
#include "FirstLesson.h"
#include "journeys/MapMarkers.h"
#include "support/game/InterfaceChecks.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

class ShowcaseJourney : public Journey {
protected:
    ShowcaseJourney() : Journey({.width = 1560, .height = 720}) {}
};

/// The first region as a newcomer finds it after the first lesson, with its markers settled clear of the bars.
TEST_F(ShowcaseJourney, TheFirstRegionShowsEveryMarkerClearOfTheBarsAndOfEachOther) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    runSeconds(2);
    EXPECT_THAT(MapMarkers::markersOverOthers(), testing::IsEmpty());
    EXPECT_THAT(InterfaceChecks::controlsOverOthers(), testing::IsEmpty());
    saveShot("showcase_map");
}

/// The first lesson's battle, at the first swipe that it asks for.
TEST_F(ShowcaseJourney, TheFirstBattleAsksForItsFirstSwipe) {
    useProfile("newcomer");
    start();
    playTheFirstLesson(*this);
    startTheLessonsBattle(*this);
    playUntilTheBattleAsksFor(*this, "Swipe", 120);
    // Long enough for the prompt to have come in whole.
    runSeconds(0.4f);
    EXPECT_TRUE(askedGesture()) << "the swipe is still asked for";
    saveShot("showcase_battle");
}

} // namespace
} // namespace tw
