#pragma once

#include "BattleGestures.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scene/SceneUtils.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "support/game/Journey.h"

namespace tw {

/// A newcomer who has had the first lesson, for journeys of the map that do not follow its road to the first
/// battle: the lesson is done, and its battle's end has marked the tutorial finished, as the real lesson leaves them.
inline void pastTheFirstLesson(Journey& journey) {
    journey.standin().editPlayer({{"quests.completed.quest_tutorial", "1"}, {"flags.tutorial_finished", 1}});
}

/// Where the element lies under the lock's cover, which takes every touch but lets the lock hand them on.
inline Vec2 pointBeneathTheLock(Journey& journey, std::string_view path) {
    const Ref<SceneObject> element = journey.objectAt(path);
    const Ref<SceneObject> cover = SceneUtils::objectByNameFromAll("Blocker_for_all_but_" + element->name());
    cover->setActive(false);
    const Vec2 point = journey.pointOn(element);
    cover->setActive(true);
    return point;
}

/// The cutscene that opens the lesson, skipped by a double tap or watched to its end.
inline void passTheIntro(Journey& journey, bool skip = true) {
    // A journey that looked at the map first may find the cutscene over already.
    journey.waitUntil(
        [&] {
            return journey.screenName() == "IntroScreen" || journey.topWindowName() == "SkipTutorialWindow" ||
                   journey.topWindowName() == "Talk";
        },
        60);
    if (journey.screenName() != "IntroScreen") {
        return;
    }
    journey.runSeconds(1);
    if (skip) {
        journey.tapAt({500, 400});
        journey.runSeconds(0.1f);
        journey.tapAt({500, 400});
    }
    journey.waitUntil([&] { return journey.screenName() == "sc_region_1"; }, 120);
}

/// The offer to skip the tutorial, which the lesson makes once the crew has said what is at stake, kept or taken.
inline void answerTheSkipOffer(Journey& journey, bool skip) {
    journey.waitUntil([&] { return journey.topWindowName() == "SkipTutorialWindow"; });
    journey.waitForInterface();
    journey.runSeconds(0.6f); // the window's buttons wait out its first half second
    journey.tap(skip ? "SkipTutorialWindow/_okButton" : "SkipTutorialWindow/_cancelButton");
    journey.waitForInterface();
}

/// The first lesson's two lines of talk, each typed out and then closed by a tap.
inline void hearTheFirstTalk(Journey& journey) {
    constexpr Vec2 anywhere{120, 360};
    for (int line = 0; line < 2; ++line) {
        journey.waitUntil([&] { return journey.topWindowName() == "Talk"; });
        journey.runSeconds(0.6f);
        journey.tapAt(anywhere);
        journey.runSeconds(0.6f);
        journey.tapAt(anywhere);
        journey.runSeconds(0.2f);
    }
}

/// The first talk, and then the offer to skip, which is kept.
inline void listenToTheFirstTalk(Journey& journey) {
    hearTheFirstTalk(journey);
    answerTheSkipOffer(journey, false);
}

/// The lesson's tip points the way to the cove, and so must leave every other place's shield in sight.
inline void expectTheTipHidesNoOtherPlace(Journey& journey) {
    const std::array<Vec3, 4> tip = SceneObject::findOfType<TutorialTip>()->rectTransform()->worldCorners();
    const auto overlaps = [&](const std::array<Vec3, 4>& area) {
        return area[0].x < tip[2].x && tip[0].x < area[2].x && area[0].y < tip[2].y && tip[0].y < area[2].y;
    };
    for (const Ref<SceneObject>& label : journey.objectAt("SceneObjectLabels")->children()) {
        const Ref<RectTransform> shield = SceneUtils::findChildRecursive<RectTransform>(label, "_iconBackground", true);
        if (shield && !label->name().starts_with("smugglers_cove")) {
            EXPECT_FALSE(overlaps(shield->worldCorners())) << "the tip hides " << label->name();
        }
    }
}

/// The hand, the tip and the lock on the cove, whose encounter then opens. A newcomer cannot close that window: the way
/// on is the battle.
inline void followTheHandToTheCove(Journey& journey) {
    journey.waitUntil(
        [&] { return SceneObject::findOfType<TutorialHand>() && SceneObject::findOfType<TutorialTip>(); });
    journey.runSeconds(1);
    expectTheTipHidesNoOtherPlace(journey);
    journey.tapAt(pointBeneathTheLock(journey, "SceneObjectLabels/smugglers_cove@sc_region_1/_iconBackground"));
    journey.waitUntil([&] { return journey.topWindowName().starts_with("EncounterWindow"); });
    journey.waitForInterface();
}

/// From the encounter's window that the lesson leaves open into its battle: the hand points at the hero who hates an
/// enemy, and the fight is started.
inline void startTheLessonsBattle(Journey& journey) {
    journey.press("fightButton");
    journey.waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_hate")); });
    journey.runSeconds(0.5f);
    journey.tap("_startBattleButton_affordable");
    journey.waitUntil([&] { return journey.screenName() == "BattleScreen"; }, 60);
}

/// The battle played as a player would until it asks for a gesture whose name begins so.
inline void playUntilTheBattleAsksFor(Journey& journey, std::string_view gesture, float limitSeconds) {
    journey.waitUntil(
        [&] {
            const Ref<ISpecialGesture> asked = askedGesture();
            if (asked && asked->gestureRectTransform()->object()->name().starts_with(gesture)) {
                return true;
            }
            playWhatTheBattleAsks(journey);
            return false;
        },
        limitSeconds);
}

/// The lesson's battle, from the encounter's window that the lesson leaves open to the end window's close: the hand
/// points at the hero who hates an enemy, and the battle is played as a player would.
inline void winTheLessonsBattle(Journey& journey) {
    startTheLessonsBattle(journey);
    // The lesson waits for this battle to begin, not the next one, and then takes the hand away.
    journey.waitUntil([&] { return !SceneObject::findActive("hand_hate"); }, 10);
    playToTheEndWindow(journey);
    journey.press("BattleEndWindow/_claimButton");
    journey.press("BattleEndWindow/_closeButton");
}

/// The first lesson's own pointers are gone once it is over; a hand that is left is the next lesson's, at the landing.
inline void expectNoPointerOfTheFirstLesson() {
    EXPECT_FALSE(SceneObject::findActive("hand_cove"));
    EXPECT_FALSE(SceneObject::findActive("hand_hate"));
    for (const Ref<TutorialHand>& hand : SceneObject::findAllOfType<TutorialHand>()) {
        EXPECT_EQ(hand->object()->name(), "hand_landing");
    }
}

/// From the map to the shop's hero chests, as a player goes there.
inline void openTheShopsHeroChests(Journey& journey) {
    journey.tap("TransitionPanel/shop");
    journey.waitUntil([&] { return journey.topWindowName() == "ShopCategoriesWindow"; });
    journey.waitForInterface();
    journey.tap("ShopCategoriesWindow/heroes/_openButton");
    journey.waitUntil([&] { return journey.topWindowName() == "ShopWindow"; });
    journey.waitForInterface();
    journey.runSeconds(0.5f);
}

/// How many nodes of the quest the client has reported done.
inline std::size_t reportsOf(Journey& journey, const std::string& quest) {
    const std::vector<standin::Request> reports = journey.standin().requests("quest_node_actions_complete");
    return std::ranges::count_if(reports,
                                 [&](const standin::Request& report) { return report.body.value("id", "") == quest; });
}

/// The captain who signs on after the cove holds back the first tap at the landing to say why the crew should sail
/// there; a player hears her out and may then tap the landing again.
inline void meetTheCaptainAtTheLanding(Journey& journey) {
    journey.waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_landing")); });
    journey.tap("SceneObjectLabels/fishers_landing@sc_region_1/_iconBackground");
    journey.waitUntil([&] { return journey.topWindowName() == "Talk"; });
    journey.runSeconds(0.6f);
    journey.tapAt({120, 360}); // the line is typed out at once
    journey.runSeconds(0.6f);
    journey.tapAt({120, 360});
    journey.waitUntil([&] { return journey.topWindowName().empty(); });
    journey.waitForInterface();
    journey.runSeconds(1.5f); // the camera eases back from the talk
}

/// The newcomer's first lesson, as a player takes it.
inline void playTheFirstLesson(Journey& journey) {
    passTheIntro(journey);
    listenToTheFirstTalk(journey);
    followTheHandToTheCove(journey);
}

} // namespace tw
