#include "BattleGestures.h"
#include "base/Error.h"
#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/steps/BattleStep.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/gui/core/IGameEffects.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "support/battle/HeroCards.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tw {
namespace {

constexpr char kLesson[] = "quest_tutorial_battle";
constexpr char kDuel[] = "duellists_steps@sc_region_2";

/// A crew back on the second island after the gesture drill, two heroes strong, with the Duellists' Steps next: the
/// battle lesson's time.
class BattleLessonJourney : public Journey {
protected:
    void arrangeTheLesson() {
        useProfile("veteran");
        standin().editPlayer({{"quests.completed.quest_tutorial_gestures", "1"},
                              {"=storage.currentMission", "sc_region_2"},
                              {"heroes", {{"=team", {"yrsa", "nalu"}}}}});
    }

    /// The nodes that the client has reported done, in their order.
    std::vector<std::string> reportedNodes() {
        std::vector<std::string> nodes;
        for (const standin::Request& report : standin().requests("quest_node_actions_complete")) {
            if (report.body.value("id", "") == kLesson) {
                nodes.push_back(report.body.value("node", ""));
            }
        }
        return nodes;
    }

    bool reported(const std::string& node) { return std::ranges::count(reportedNodes(), node) > 0; }

    /// Plays on as a player would, noting where the lesson's hand points and what the first choice of tactics offers.
    void playOn() {
        if (Time::timeScale() == 0 && screenName() == "BattleScreen" && !frozenOn) {
            frozenOn = shotsPlayed->empty() ? std::string() : shotsPlayed->back();
            saveShot("battle_lesson_salute");
        }
        if (const Ref<SceneObject> hand = SceneObject::findActive("hand_target");
            hand && askedGesture().as<GestureMultiSelect2D>()) {
            // A player looks where the hand points before choosing.
            handOnTarget = hand->parent()->getComponent<BattlePortrait>();
            runSeconds(0.5f);
        }
        const bool firstChoice = shownTactics.empty() && offeredTactic(*this);
        if (firstChoice) {
            shownTactics = tacticsOnShow();
        }
        playWhatTheBattleAsks(*this);
        const Ptr<BattleController> battle = BattleController::instance();
        if (firstChoice && battle && battle->battleModel()->getCurrentTactic()) {
            firstChosenTactic = battle->battleModel()->getCurrentTactic()->TacticName;
        }
    }

    /// The names of the tactics that the open choice offers.
    std::vector<std::string> tacticsOnShow() {
        std::vector<std::string> names;
        for (const Ref<TacticIcon>& tactic : SceneObject::findAllOfType<TacticIcon>()) {
            if (tactic->tacticId >= 0 && tactic->object()->activeInHierarchy()) {
                const Ptr<Sprite> sprite = tactic->iconObject->sprite();
                names.push_back(sprite ? sprite->name() : std::string());
            }
        }
        return names;
    }

    /// The first card of the bench that a finger reaches.
    Ref<SceneObject> firstBenchedHero() {
        for (const Ref<HeroPortrait>& card : objectAt("_scrollRect")->getComponentsInChildren<HeroPortrait>()) {
            if (canTap(card->object()->path())) {
                return card->object();
            }
        }
        throw Error("no hero on the bench can be tapped");
    }

    std::vector<std::string> shownTactics;
    const std::shared_ptr<std::vector<std::string>> shotsPlayed = std::make_shared<std::vector<std::string>>();
    std::optional<std::string> frozenOn;
    std::string firstChosenTactic;
    Ref<BattlePortrait> handOnTarget;
};

TEST_F(BattleLessonJourney, TheDuelTeachesTheTargetTheTacticAndTheFreeAttackInABattleThatCannotBeLost) {
    arrangeTheLesson();
    start();
    // Two of the crew talk the duel over, and the lesson opens its preparation, where it waits for a full crew.
    constexpr Vec2 anywhere{120, 360};
    for (int line = 0; line < 2; ++line) {
        waitUntil([&] { return topWindowName() == "Talk"; }, 60);
        runSeconds(0.6f);
        tapAt(anywhere);
        runSeconds(0.6f);
        if (line == 0) {
            EXPECT_TRUE(showsText("Lucia Espina duels only a full crew of three"));
            saveShot("battle_lesson_talk");
        }
        tapAt(anywhere);
        runSeconds(0.2f);
    }
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    runSeconds(1);
    EXPECT_FALSE(reported("full_crew"));
    tap(firstBenchedHero());
    waitUntil([&] { return reported("full_crew"); });
    service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::OnNewShotPlayed,
        [shots = shotsPlayed](const Payload& name) { shots->push_back(name.valueOr(std::string())); });
    press("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    waitUntil([&] { return static_cast<bool>(BattleController::instance()); });
    const Ptr<BattleController> battle = BattleController::instance();

    std::vector<bool> possibleCrits;
    battle->onAttack += [&possibleCrits](bool isPossibleCrit) { possibleCrits.push_back(isPossibleCrit); };
    waitUntil(
        [&] {
            playOn();
            return topWindowName().starts_with("BattleEndWindow");
        },
        600);
    // The duel opens on its own set's salute, which the lesson holds still for a moment and lets run on.
    ASSERT_FALSE(shotsPlayed->empty());
    EXPECT_EQ(shotsPlayed->front(), "duel_salute(Clone)");
    EXPECT_EQ(frozenOn, "duel_salute(Clone)");
    EXPECT_GT(shotsPlayed->size(), 3u);
    for (const Ptr<GOHero>& hero : battle->battleModel()->getHeroes(HeroSide::Player)) {
        EXPECT_TRUE(hero->IsLive()) << hero->HeroName << " is eternal for the lesson";
    }
    // The hand pointed at an enemy for the choice of a target, and the choice of tactics was narrowed to one.
    ASSERT_TRUE(handOnTarget);
    EXPECT_FALSE(handOnTarget->isPlayer());
    EXPECT_THAT(shownTactics, testing::ElementsAre(testing::StartsWith("second_wind")));
    EXPECT_EQ(firstChosenTactic, "second_wind");
    // Every attack of the crew may turn critical once the lesson has swapped its attack.
    ASSERT_FALSE(possibleCrits.empty());
    EXPECT_TRUE(std::ranges::all_of(possibleCrits, [](bool crit) { return crit; }));

    const auto ended = std::make_shared<std::vector<std::string>>();
    service<IEventDispatcher>()->addEventListener(GlobalEventsName::SequencesEnd, [ended](const Payload& name) {
        ended->push_back(name.valueOr(std::string()));
    });
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    // Back on the island, the crew's victory is played as a cutscene of its own, and then the island is back.
    waitUntil([&] { return screenName() == "IntroScreen"; }, 60);
    waitUntil([&] { return screenName() == "sc_region_2" && !service<IGameEffects>()->inputBlocked(); }, 60);
    EXPECT_THAT(*ended, testing::ElementsAre("win"));
    waitUntil([&] { return standin().player("quests.completed").contains(kLesson); }, 60);
    EXPECT_EQ(reportedNodes(), (std::vector<std::string>{"full_crew", "target", "tactic", "free_attack", "duel"}));
    EXPECT_FALSE(SceneObject::findActive("hand_target"));
}

// A captain taps the top bar's offers while the crew talks the duel over: they are gone with the rest of the bar, so
// no offer opens over the talk and none is left under the preparation that the lesson opens after it. (The offer's
// window used to open mid-talk and stay open beneath the preparation.)
TEST_F(BattleLessonJourney, TheTopBarsOffersWaitOutTheTalkBeforeTheDuel) {
    arrangeTheLesson();
    start();
    waitUntil([&] { return topWindowName() == "Talk"; }, 60);
    runSeconds(0.6f);
    for (const char* offer : {"OfferIcon", "FreeBoosterIcon"}) {
        const Ref<SceneObject> icon = SceneUtils::objectByNameFromAll(offer);
        ASSERT_TRUE(icon) << offer;
        EXPECT_FALSE(icon->activeInHierarchy()) << offer << " stands over the talk";
        tapAt(RectTransform::of(icon)->screenRect().center());
        runSeconds(0.6f);
        EXPECT_EQ(topWindowName(), "Talk") << "a tap on " << offer;
    }
    constexpr Vec2 anywhere{120, 360};
    while (topWindowName() == "Talk") {
        tapAt(anywhere);
        runSeconds(0.7f);
    }
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    runSeconds(1);
    EXPECT_EQ(gui()->openWindows().count(), 1);
    EXPECT_TRUE(standin().requests("quest_claim_rewards").empty());
}

} // namespace
} // namespace tw
