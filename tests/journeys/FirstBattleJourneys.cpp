#include "FirstLesson.h"
#include "game/battle/engine/HeroBuffs.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/data/heroes/GOHero.h"
#include "support/game/Journey.h"

#include <algorithm>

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

    // The gesture that it teaches is shown in this battle, which it then follows to its end window's close.
    bool gestureTaught = false;
    waitUntil(
        [&] {
            gestureTaught = gestureTaught || static_cast<bool>(SceneObject::findOfType<TutorialHand>());
            playWhatTheBattleAsks(*this);
            return topWindowName().starts_with("BattleEndWindow");
        },
        600);
    EXPECT_TRUE(gestureTaught);
    EXPECT_EQ(reportsOf(*this, "quest_tutorial"), 1u) << "the lesson's battle node ended before the cove's end";
    waitForInterface();
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial"); }, 60);
    EXPECT_EQ(reportsOf(*this, "quest_tutorial"), 2u);
    EXPECT_EQ(standin().requests("battle_start").size(), 1u);
}

} // namespace
} // namespace tw
