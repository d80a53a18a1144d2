#include "FirstLesson.h"
#include "game/battle/engine/HeroBuffs.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/data/heroes/GOHero.h"
#include "support/game/Journey.h"

#include <algorithm>
#include <map>

namespace tw {
namespace {

constexpr char kCove[] = "smugglers_cove@sc_region_1";

/// The first lesson's battle, watched entry by entry: where the hand that points at the hated enemy is shown, which
/// battle its heroes are bent in, and which battle's start, gesture and end the lesson follows.
class FirstBattleJourney : public Journey {
protected:
    /// The encounter of the battle that the client last asked to see.
    std::string previewedEncounter() {
        const std::vector<standin::Request> previews = standin().requests("battle_preview");
        return previews.empty()
                   ? std::string()
                   : previews.back().body.value("params", standin::Json::object()).value("mission", std::string());
    }

    static bool bentByTheLesson(const GOHero& hero) {
        const bool raged =
            hero.HeroBuffs && std::ranges::any_of(hero.HeroBuffs->buffs, [](const Ptr<GOHeroBuff>& buff) {
                return buff->BuffName == "quest_rage";
            });
        return hero.IsEternal && raged;
    }
};

TEST_F(FirstBattleJourney, TheLessonsHandModifiersGestureAndEndAllBelongToTheCovesBattle) {
    start();
    playTheFirstLesson(*this);
    ASSERT_TRUE(topWindowName().starts_with("EncounterWindow"));

    // The hate hand is the cove's, in its preparation.
    press("fightButton");
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_hate")); });
    EXPECT_EQ(topWindowName(), "BattlePrepareWindow");
    EXPECT_EQ(previewedEncounter(), kCove);
    runSeconds(0.5f);
    saveShot("lesson_hate_hand");
    EXPECT_TRUE(showsText("Bram hates smugglers")) << "the hand on his card says why";
    tap("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    waitUntil([&] { return BattleController::instance() && BattleController::instance()->fightStarted(); }, 60);
    EXPECT_EQ(previewedEncounter(), kCove);
    ASSERT_EQ(standin().requests("battle_start").size(), 1u);

    // Its heroes are bent before the cove's first turn, and the lesson sees that battle begin: the hand goes.
    for (const Ptr<GOHero>& hero : BattleController::instance()->battleModel()->getHeroes()) {
        EXPECT_EQ(bentByTheLesson(*hero), hero->Side == HeroSide::Player) << hero->HeroName;
    }
    waitUntil([&] { return !SceneObject::findActive("hand_hate"); }, 10);
    waitUntil([&] { return !SceneObject::findOfType<TutorialTip>(); }, 10);

    // The target and the gesture that it teaches are shown in this battle, which it then follows to its end window's
    // close.
    int handsSeen = 0;
    Ref<TutorialHand> lastHand;
    waitUntil(
        [&] {
            const Ref<TutorialHand> hand = SceneObject::findOfType<TutorialHand>();
            if (hand && hand != lastHand) {
                // The first hand is on an enemy's portrait, which a tap picks as the target, not on the sand.
                EXPECT_TRUE(handsSeen > 0 || hand->object()->name() == "hand_target") << hand->object()->name();
                lastHand = hand;
                runSeconds(1);
                saveShot("lesson_gesture_" + std::to_string(++handsSeen));
            }
            playWhatTheBattleAsks(*this);
            return topWindowName().starts_with("BattleEndWindow");
        },
        600);
    EXPECT_GE(handsSeen, 2) << "a hand shows the target, and then the gesture";
    EXPECT_EQ(reportsOf(*this, "quest_tutorial"), 1u) << "the lesson's battle node ended before the cove's end";
    waitForInterface();
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial"); }, 60);
    EXPECT_EQ(reportsOf(*this, "quest_tutorial"), 2u);
    EXPECT_EQ(standin().requests("battle_start").size(), 1u);
}

/// A captain past the first lesson who has the second island open and comes ashore there for the first time. The
/// lesson's list has two ways, with and without the arrow, and each ends with the same steps: a way that ran into the
/// other's would report the arrival and fetch the content twice.
class SecondIslandJourney : public Journey {
protected:
    /// How often the second island's lesson reported each of its steps to the statistics, by step.
    std::map<std::string, int> reportedSteps() {
        std::map<std::string, int> steps;
        for (const standin::Request& request : standin().requests()) {
            const standin::Json& body = request.body;
            if (body.is_object() && body.value("type", "") == "global_quest_changes" &&
                body.value("quest_id/pd32", "") == "quest_tutorial_region_2") {
                ++steps[body.value("quest_action_id/td32", "")];
            }
        }
        return steps;
    }
};

TEST_F(SecondIslandJourney, TheArrowsWayReportsTheArrivalAndFetchesTheContentOnce) {
    pastTheFirstLesson(*this);
    standin().editPlayer({{"flags.open_region_2", 1}, {"=storage.currentMission", "sc_region_2"}});
    start();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("arrow_customs")); }, 60);
    runSeconds(1);
    tap("SceneObjectLabels/customs_house@sc_region_2/_iconBackground");
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial_region_2"); }, 60);
    const std::map<std::string, int> steps = reportedSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps.begin()->second, 1);
    EXPECT_EQ(standin().requests("set_bundle_part").size(), 1u);
}

} // namespace
} // namespace tw
