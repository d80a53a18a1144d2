/*
 * Plays the battle's gestures on a staged screen and checks how they are graded, shown and
 * announced. The fixture listens to the gesture controller and collects grades and chosen targets,
 * while show() loads a gesture, starts it and gives its duration. Tests then let time run, tap or
 * drag, and compare what was collected. Events on the global bus pause the shot, lock a gesture to
 * its perfect zone or disable gestures altogether.
 */
#include "base/Format.h"
#include "engine/scene/Time.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "support/battle/HudStage.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum QTEResult;

// Timed taps and swipes are not aimed at a control, so one point serves them all.
constexpr Vec2 kAnywhere{900, 500};

class Gestures : public HudStage {
protected:
    Gestures() {
        gestures->onGestureComplete += [this](QTEResult grade) { grades.push_back(grade); };
        gestures->onGestureData += [this](int heroId) { targets.push_back(heroId); };
    }

    /// Gives the gesture's duration.
    float show(const std::string& name, const Ptr<GestureChangedMeta>& meta = make<GestureChangedMeta>()) {
        // Only the grades start afresh; targets keeps growing, so a later tap that must not count
        // is checked against the whole list.
        grades.clear();
        const Ref<ISpecialGesture> gesture = gestures->loadGesture(name, meta);
        gesture->setParameters({3, {4}});
        gestures->startGesture();
        return gesture->getDefaultDuration();
    }

    void expectItLeaves(const std::string& name) {
        // The gesture stops being the current one at once, but its object may stay for a short
        // fade. After a second the lookup has to fail.
        EXPECT_FALSE(gestures->currentGesture());
        runSeconds(1);
        EXPECT_THROW(objectAt("gestureParentObj/" + name), Error);
    }

    void fire(const char* eventName, const Payload& parameter = {}) {
        service<IEventDispatcher>()->executeEventImmediately(eventName, parameter);
    }

    List<QTEResult> grades;
    List<int> targets;
};

TEST_F(Gestures, TimedTapsAreGradedByTheirMoment) {
    // An empty list lets the time run out, which grades Normal. A tap can also come too late:
    // ClickFree is Great at 0.71 and Normal at 0.94. MultiClick rates a pair of taps, Great when
    // they are at 0.1 and 0.8 but Normal at 0.6 and 0.64.
    const struct {
        std::string name;
        List<float> taps; // shares of the duration
        QTEResult grade;
    } cases[] = {
        {"Click", {0.69f}, Great},
        {"Click", {0.55f}, Good},
        {"Click", {0.2f}, Normal},
        {"Click", {}, Normal},
        {"ClickFree", {0.71f}, Great},
        {"ClickFree", {0.94f}, Normal},
        {"MultiClick", {0.1f, 0.8f}, Great},
        {"MultiClick", {0.35f}, Good},
        {"MultiClick", {0.6f, 0.64f}, Normal},
        {"Circle", {0.6f}, Great},
        {"Circle", {0.74f}, Good},
        {"Circle", {0.2f}, Normal},
        {"CircleFree", {0.6f}, Great},
        {"CircleFree", {}, Normal},
        {"Tap", {0.71f}, Great},
        {"Tap", {0.83f}, Good},
        {"Tap", {0.3f}, Normal},
    };
    for (const auto& [name, taps, grade] : cases) {
        SCOPED_TRACE(format("{0} for {1}", name, grade));
        const float duration = show(name);
        const float start = Time::realtime();
        for (const float moment : taps) {
            runUntil([&] { return Time::realtime() - start >= moment * duration; });
            if (grade == Great) {
                // The picture is taken just before the tap, so it shows the gesture inside its
                // perfect zone.
                checkLooks("battle_gesture_" + name);
            }
            tapAt(kAnywhere);
        }
        runUntil([&] { return !grades.empty(); }, duration + 0.1f);
        // The extra wait would let a second grade arrive, and the check below accepts exactly one.
        runSeconds(0.2f);
        EXPECT_THAT(grades, ElementsAre(grade));
        EXPECT_TRUE(showsText(grade == Great ? "Perfect!" : grade == Good ? "Good!" : "Missed"));
        if (name == "Circle") {
            saveShot(format("battle_gesture_graded_{0}", grade));
        }
        expectItLeaves(name);
    }
}

TEST_F(Gestures, ASwipeCountsOnlyInItsDirection) {
    const std::pair<std::string, Vec2> swipes[] = {
        {"SwipeLeft", {-150, 0}}, {"SwipeRight", {150, 0}}, {"SwipeUp", {0, 150}}, {"SwipeDown", {0, -150}}};
    for (const auto& [name, way] : swipes) {
        SCOPED_TRACE(name);
        show(name);
        runSeconds(0.3f);
        checkLooks("battle_gesture_" + name);
        dragBetween(kAnywhere, kAnywhere + way);
        EXPECT_THAT(grades, ElementsAre(Good));
        expectItLeaves(name);

        show(name);
        // A swipe the wrong way is graded at once, without waiting for the time to run out.
        dragBetween(kAnywhere, kAnywhere - way);
        EXPECT_THAT(grades, ElementsAre(Normal));

        // Shown again while it still shows that grade.
        runSeconds(show(name) - 0.1f);
        // The new showing must not be closed by the remains of the previous one: nothing is graded
        // until its own time is up.
        EXPECT_THAT(grades, IsEmpty());
        runSeconds(0.2f);
        EXPECT_THAT(grades, ElementsAre(Normal));
        expectItLeaves(name);
    }
}

TEST_F(Gestures, TheSelectorReportsOneEnemyOrNothing) {
    show("MultiSelect");
    runSeconds(0.6f);
    checkLooks("battle_gesture_MultiSelect");
    tap("BattlePortrait-initiative-id_pip");
    tap("BattlePortrait-initiative-id_marine");
    tap("BattlePortrait-initiative-id_sable");
    // Three portraits are tapped and a single choice is reported.
    EXPECT_THAT(targets, ElementsAre(4));
    // The chosen one stands out; the others grey.
    const auto expectChosen = [this](int chosen) {
        for (const Ref<BattlePortrait>& portrait : panel->getBattlePortraits(HeroSide::Enemy)) {
            SCOPED_TRACE(portrait->heroId);
            const bool isChosen = portrait->heroId == chosen;
            EXPECT_EQ(portrait->isActiveLook(), isChosen);
            EXPECT_EQ(portrait->saturation() == 1, isChosen);
        }
    };
    expectChosen(4);

    const float duration = show("MultiSelect");
    for (const Ref<BattlePortrait>& portrait : panel->getBattlePortraits(HeroSide::Enemy)) {
        // A new showing gives every enemy portrait its colour back before the next choice.
        EXPECT_EQ(portrait->saturation(), 1);
    }
    fire(GlobalEventsName::ShotPaused);
    // While the shot is paused the selector outlives its duration. Once the shot plays again, two
    // frames are enough to close it, so the time spent paused has counted.
    runSeconds(duration + 1);
    EXPECT_TRUE(showsText("Tap an enemy"));
    fire(GlobalEventsName::ShotPlayed);
    runFrames(2);
    EXPECT_FALSE(showsText("Tap an enemy"));
    // A time-out keeps the earlier choice.
    expectChosen(4);

    show("MultiSelect");
    gestures->endGestureTime();
    // The time is already over, so this tap adds no second target.
    tap("BattlePortrait-initiative-id_sable");
    EXPECT_THAT(targets, ElementsAre(4));
}

TEST_F(Gestures, TheTutorialsLockWaitsInThePerfectZone) {
    fire(GlobalEventsName::GestureLockFail, Great);
    for (const char* name : {"Click", "Circle"}) {
        SCOPED_TRACE(name);
        show(name);
        // Under the lock a tap ahead of the perfect zone is ignored, and neither waiting nor
        // endGestureTime() closes the gesture. The next tap inside the zone is the one that
        // counts.
        tapAt(kAnywhere);
        runSeconds(3);
        gestures->endGestureTime();
        EXPECT_THAT(grades, IsEmpty());
        tapAt(kAnywhere);
        EXPECT_THAT(grades, ElementsAre(Great));
        expectItLeaves(name);
    }
}

TEST_F(Gestures, TheBusHearsOfThemUnlessTheyAreDisabled) {
    List<std::string> heard;
    for (const char* name :
         {GlobalEventsName::GestureShowed, GlobalEventsName::GestureSuccess, GlobalEventsName::GestureClose}) {
        // The name is captured by value because the loop variable is gone by the time the listener
        // runs.
        service<IEventDispatcher>()->addEventListener(name, [&heard, name](const Payload& parameter) {
            heard.push_back(format("{0} {1}", name, parameter.valueOr<std::string>("-")));
        });
    }
    // Nobody taps, yet the bus still hears a success: that event reports a graded gesture,
    // whatever the grade.
    runSeconds(show("Tap") + 0.2f);
    fire(GlobalEventsName::GestureEnabled, false);
    // A disabled gesture is still announced as shown, but it brings no grade, success or close.
    runSeconds(show("Click") + 0.2f);
    EXPECT_THAT(grades, IsEmpty());
    EXPECT_THAT(heard,
                ElementsAre("gesture_showed Tap", "gesture_success Tap", "gesture_close -", "gesture_showed Click"));
}

TEST_F(Gestures, TheFirstShowingHasTheConfiguredTimeAndTheShotsAcceleration) {
    GestureSettings& settings = *service<IBattleParameters>()->parameters()->gestures["click"];
    settings.duration = 4;
    settings.accelerationPow = 1;
    // The gestures are shut down and set up again so that they start from the changed settings.
    gestures->shutdown();
    gestures->init(service<IParticlePlayer>(), nullptr, service<IResourceManager>());
    const auto meta = make<GestureChangedMeta>();
    // The flag makes the shot's power of 2 count in place of the configured 1. At 0.83 of the time
    // the gesture then stands at 0.83 * 0.83 = 0.69, the moment at which Click is Great in the
    // table above.
    meta->accelerationChanged = true;
    meta->accelerationPow = 2;

    EXPECT_EQ(show("Click", meta), 4);
    runSeconds(4 * 0.83f); // squared, the middle of the perfect zone
    tapAt(kAnywhere);
    EXPECT_THAT(grades, ElementsAre(Great));
}

} // namespace
} // namespace tw
