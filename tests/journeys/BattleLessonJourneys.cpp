#include "base/Error.h"
#include "base/Format.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/steps/BattleEnums.h"
#include "game/battle/engine/steps/BattleStep.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/scene/gestures/GestureClick.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/gestures/GestureMultiSelect.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/tactics/TacticIcon.h"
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

    /// Does what the battle asks for now, as a player who watches it would; a shown tactic is taken.
    void playGesture() {
        for (const Ref<TacticIcon>& tactic : SceneObject::findAllOfType<TacticIcon>()) {
            if (tactic->tacticId >= 0 && canTap(tactic->object()->path())) {
                const bool first = shownTactics.empty();
                if (first) {
                    shownTactics = tacticsOnShow();
                }
                tap(tactic->object());
                const Ptr<BattleController> battle = BattleController::instance();
                if (first && battle && battle->battleModel()->getCurrentTactic()) {
                    firstChosenTactic = battle->battleModel()->getCurrentTactic()->TacticName;
                }
                return;
            }
        }
        const List<Ref<GestureManagerView>> managers = SceneObject::findAllOfType<GestureManagerView>();
        const Ref<ISpecialGesture> gesture = managers.empty() ? nullptr : managers[0]->currentGesture();
        if (!gesture || !gesture->isActive()) {
            return;
        }
        if (gesture.as<GestureMultiSelect2D>()) {
            // A player looks where the lesson's hand points before choosing.
            if (const Ref<SceneObject> hand = SceneObject::findActive("hand_target")) {
                handOnTarget = hand->parent()->getComponent<BattlePortrait>();
                runSeconds(0.5f);
            }
            for (const Ref<BattlePortrait>& portrait : SceneObject::findAllOfType<BattlePortrait>()) {
                if (!portrait->isPlayer() && portrait->isPortraitActive() && canTap(portrait->object()->path())) {
                    tap(portrait->object());
                    return;
                }
            }
            return;
        }
        const std::string name = gesture->gestureRectTransform()->object()->name();
        if (name.starts_with("Swipe")) {
            const Vec2 centre = Screen::size() / 2;
            const Vec2 way = name == "SwipeLeft"    ? Vec2(-1, 0)
                             : name == "SwipeRight" ? Vec2(1, 0)
                             : name == "SwipeUp"    ? Vec2(0, 1)
                                                    : Vec2(0, -1);
            dragBetween(centre - way * 150, centre + way * 150, 0.15f);
        } else if (const Ref<GestureClick> click = gesture.as<GestureClick>()) {
            if (click->gradeOfTapNow() != QTEResult::Normal) {
                tapAt(Screen::size() / 2);
            }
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
    std::string firstChosenTactic;
    Ref<BattlePortrait> handOnTarget;
};

TEST_F(BattleLessonJourney, TheDuelTeachesTheTargetTheTacticAndTheFreeAttackInABattleThatCannotBeLost) {
    arrangeTheLesson();
    tolerateErrors("this action is deprecated");
    start();
    // The lesson opens the duel's preparation, and waits there for a full crew.
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    runSeconds(1);
    EXPECT_FALSE(reported("full_crew"));
    tap(firstBenchedHero());
    waitUntil([&] { return reported("full_crew"); });
    press("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    waitUntil([&] { return static_cast<bool>(BattleController::instance()); });
    const Ptr<BattleController> battle = BattleController::instance();

    std::vector<bool> possibleCrits;
    battle->onAttack += [&possibleCrits](bool isPossibleCrit) { possibleCrits.push_back(isPossibleCrit); };
    waitUntil(
        [&] {
            playGesture();
            return topWindowName().starts_with("BattleEndWindow");
        },
        600);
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

    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return standin().player("quests.completed").contains(kLesson); }, 60);
    EXPECT_EQ(reportedNodes(), (std::vector<std::string>{"full_crew", "target", "tactic", "free_attack", "duel"}));
    EXPECT_FALSE(SceneObject::findActive("hand_target"));
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

} // namespace
} // namespace tw
