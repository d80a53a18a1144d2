/*
 * Drives the tutorial's pointers (arrows, hands, tips, hints, tap locks and gesture lessons)
 * through scripted action lists and checks where they hang, when they go and when the list moves
 * on. A test runs a list on node n of quest q, lets frames or seconds pass, then raises events,
 * taps or opens a window and looks at the scene. An entry such as node_end: a adds its name to
 * completed, which shows how far the list has come. A closing neverend keeps the node open, since
 * pointers are taken away when their node completes.
 */
#include "KindTest.h"
#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/BattleEnums.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/gui/core/views/GUIView.h"
#include "game/quest/tutorial/TutorialArrow.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialTip.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has no members of its own: the type lets loadWindow find the dialog, and the content added by
// the fixture gives it its button.
class Chart : public GUIDialog {
    TW_CLASS(Chart, GUIDialog);
};
TW_TABLE(Chart) {}

/// A hero card that the preparation's list closes when it is rebuilt.
class Portrait : public GUIView {
    TW_CLASS(Portrait, GUIView);
};
TW_TABLE(Portrait) {}

// What completed holds once a list without a neverend has run out: the name from its node_end
// entry, then the node's own.
const List<std::string> kEnded = {"a", "n"};

/// A button on the stage, "Helm", and a window, "Chart", with a button of its own.
class PointersTest : public KindTest {
protected:
    PointersTest() {
        // The classes are registered first, because the markup for the window and the cards names
        // them as components.
        ComponentClasses::add<Chart, Portrait>();
        addContent({{"GUI/Dialogs/Chart.yaml", "{extends: Kit/Dialog, Chart: {}, children: [{name: Compass, "
                                               "use: Kit/Button, size: [400, 136]}]}"}});
        // An anchor of 0.3, 0.3 puts the helm left of and below the centre; the test of a tip over
        // a hand relies on that.
        helm = spawn("{name: Helm, anchor: [0.3, 0.3], size: [320, 160], Image: {}, Button: {}}",
                     GUICanvasGlobalContainer::windowsContainer())
                   ->getComponent<Button>();
        helm->onClick += [this] { ++steered; };
    }

    void openChart() {
        gui()->loadWindow<Chart>()->show();
        waitForInterface();
    }

    /// Of the active objects of that name.
    static int countOf(std::string_view name) {
        List<const SceneObject*> named;
        // An object turns up once for each of its components, so it is listed the first time only:
        // one with three components still counts as 1.
        for (const Ref<Component>& component : SceneObject::findAllOfType<Component>()) {
            const SceneObject* object = component->object().get();
            if (object->name() == name && !named.contains(object)) {
                named.push_back(object);
            }
        }
        return named.count();
    }

    /// A hero of the player who hates `hated`, or who hates no faction at all.
    void addHero(const std::string& id, std::optional<GOHeroFaction> hated) {
        const auto hero = make<PlayerHero>();
        hero->id = id;
        hero->goHero = make<GOHero>();
        // Without a hated faction the hero gets no ability here, which makes him a hero to be
        // passed over.
        if (hated) {
            const auto hate = make<GOHeroAbility>();
            hate->AbilityType = AbilityType::Faction;
            hate->target_faction = *hated;
            hero->goHero->HeroAbilities = {hate};
        }
        // A reference into the player's state: the next line stores a new table there if none
        // exists, and later heroes join it. With a copy, a newly made table would be lost on
        // return.
        Ptr<PlayerHeroes>& heroes = service<IPlayerState>()->state()->heroes;
        heroes = heroes ? heroes : make<PlayerHeroes>();
        heroes->by_id.set(id, hero);
    }

    void setEnemies(const List<Ptr<GOHero>>& enemies) {
        // The action prepare_hate_hand looks here for the factions to match, and takes notice when
        // the party is set after it has started.
        service<IGlobalBuffer>()->setDataOfType(GlobalBufferType::LastEnemyParty, enemies);
    }

    Ref<SceneObject> addPortrait(const std::string& name) {
        // The name goes into the markup unquoted, so it must be a plain word such as
        // HeroPortrait_ash.
        return spawn("{name: " + name + ", size: 200, Image: {}, Portrait: {}}",
                     GUICanvasGlobalContainer::windowsContainer());
    }

    Ref<Button> helm;
    int steered = 0;
};

TEST_F(PointersTest, AnArrowFollowsItsTargetFromScreenToWindowAndBack) {
    // The first list names the target on the screen, the second the one in a window; the fourth
    // value is the name by which the pointer is found and removed.
    run("{'show_arrow': [['Stage.Helm'], ['Chart.Compass'], 0, 'arrow', -1]}, {'node_end': 'a'}, {'neverend': []}");
    // Showing an arrow does not hold up the list: node_end is reached while the arrow stays.
    EXPECT_THAT(completed, ElementsAre("a"));
    EXPECT_TRUE(objectAt("Helm/arrow")->getComponent<TutorialArrow>());

    openChart();
    // The arrow has moved to the window's button; no second one stays behind on the helm.
    EXPECT_FALSE(helm->object()->findDescendant("arrow"));
    EXPECT_TRUE(objectAt("Compass/arrow"));

    gui()->currentWindow()->close(true, false);
    waitForInterface();
    EXPECT_TRUE(objectAt("Helm/arrow"));

    // A removal is raised for everyone, and a pointer heeds it only if the name is its own.
    raise("arrow_remove", "other");
    EXPECT_TRUE(objectAt("Helm/arrow"));
    raise("arrow_remove", "arrow");
    runFrames(1);
    EXPECT_EQ(countOf("arrow"), 0);
}

TEST_F(PointersTest, AnArrowWithoutACanvasSaysSoAndStillTakesItsPlace) {
    // Spawned straight from markup rather than by an action, with targetElem as its one
    // description of a target.
    const Ref<TutorialArrow> arrow = spawn("{name: bare, size: 100, TutorialArrow: {targetElem: Stage.Helm}, children: "
                                           "[{name: animator, Animator: {}}]}",
                                           helm->object())
                                         ->getComponent<TutorialArrow>();
    runFrames(1);
    expectError("'bare' has no Canvas");
    // ASSERT, because front() on an empty list would be invalid.
    ASSERT_EQ(arrow->arrowSettings.count(), 1);
    EXPECT_EQ(arrow->arrowSettings.front()->name, "Stage.Helm");
    // x 0.5 and y 1 are the middle of the parent's top edge, so the missing canvas did not stop
    // the placing.
    EXPECT_EQ(arrow->rectTransform()->anchorMax(), Vec2(0.5f, 1));
}

TEST_F(PointersTest, AScreensNameAlonePointsAtTheScreenAndOneRemovalStopsEveryPointerOfItsId) {
    // Three arrows: twin on the screen itself, a second twin on the helm, and a nameless one on
    // the helm.
    run("{'show_arrow': [['Stage'], [], 0, 'twin', -1]}, {'show_arrow': [['Stage.Helm'], [], 0, 'twin', -1]},"
        "{'show_arrow': [['Stage.Helm'], [], 0, '', -1]}, {'neverend': []}");
    EXPECT_TRUE(gui()->currentScreen()->viewObject()->find("twin"));
    EXPECT_TRUE(objectAt("Helm/twin"));

    // Only a removal that names the pointer counts: one without a name leaves even the nameless arrow.
    raise("arrow_remove");
    raise("arrow_remove", "twin");
    runFrames(1);
    EXPECT_EQ(countOf("twin"), 0);
    EXPECT_EQ(helm->object()->getComponentsInChildren<TutorialArrow>().count(), 1);
    // Opening a window makes arrows look for their target anew; the removed ones must not come
    // back with it.
    openChart();
    EXPECT_EQ(countOf("twin"), 0);
}

TEST_F(PointersTest, ATipTakesTheWindowsEntryOfItsPathAndGoesWithATargetItDoesNotHangFrom) {
    // Both lists lead to the same helm, one by the screen's path and one by its bare name. They
    // differ in position, so the log line below tells which entry was used.
    run("{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Top'}],"
        "  [{'targetName': 'Helm', 'position': 'Bottom'}], 0, 'tip', '0;0', -1, 0, 0, '']}, {'neverend': []}");
    runFrames(2);
    // The text key has no translation here, so each tip shown leaves one error naming the key.
    // Tests with two tips expect it twice.
    expectError("tutorial/helm");
    EXPECT_THAT(logText(), testing::HasSubstr("show on 'Helm' at 'Bottom' with 'tutorial/helm'"));
    EXPECT_TRUE(objectAt("tip")->getComponent<TutorialTip>());
    EXPECT_FALSE(helm->object()->findDescendant("tip"));

    // The tip does not hang under the helm, so destroying the helm does not take it along. It goes
    // after the refresh event, and the half second gives its fade time to finish.
    helm->object()->destroy();
    runFrames(1);
    raise("otherui_refreshed");
    runSeconds(0.5f);
    EXPECT_EQ(countOf("tip"), 0);
}

TEST_F(PointersTest, AHandAndATipShowOnTheirTargetAndGoWithTheNode) {
    // The hand's values are its name, target, gesture, offset and position, then its priority.
    run("{'show_hand': ['hand', 'Helm', 'Tap', '0;20', 'Top', -1]},"
        "{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'BottomRight'}], [], 0, 'tip', "
        "'-10;20',"
        "  -1, 1, 0, '']}, {'node_end': 'a'}, {'neverend': []}");
    runFrames(2);
    EXPECT_THAT(completed, ElementsAre("a"));
    const Ref<TutorialHand> hand = objectAt("Helm/hand")->getComponent<TutorialHand>();
    // Top gives the anchor (0.5, 1), and the offset '0;20' becomes the position (0, 20) measured
    // from it.
    EXPECT_EQ(hand->rectTransform()->anchorMin(), Vec2(0.5f, 1));
    EXPECT_EQ(hand->rectTransform()->anchoredPosition(), Vec2(0, 20));
    // The gesture Tap is played through the animator's Click flag.
    EXPECT_TRUE(hand->handAnimator->getBool("Click"));
    const Ref<TutorialTip> tip = objectAt("tip")->getComponent<TutorialTip>();
    // BottomRight becomes the pivot (1, 0), the tip's own lower right corner.
    EXPECT_EQ(tip->rectTransform()->pivot(), Vec2(1, 0));
    EXPECT_EQ(textAt("tip"), "tutorial/helm");
    expectError("tutorial/helm");

    // Completing the node is enough to clear its pointers; no removal event is raised. The half
    // second is for the tip's fade.
    runner->completeAllQuestNodes("q");
    runSeconds(0.5f);
    EXPECT_EQ(countOf("hand"), 0);
    EXPECT_EQ(countOf("tip"), 0);
}

TEST_F(PointersTest, ATappedTipTakesItsLinkedPointersAlongAndFadesEvenWhilePaused) {
    // The two tips differ in the value after the priority: 0 for stay, which ignores a tap, and 1
    // for tip, which goes on one. The last value lists linked pointers split by semicolons; its
    // empty first part and the unknown name nothing do no harm.
    run("{'show_hand': ['hand', 'Helm', 'Tap', '0;20', 'Top', -1]},"
        "{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Top'}], [], 0, 'stay', '0;0',"
        "  -1, 0, 0, '']},"
        "{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Bottom'}], [], 0, 'tip', '0;0',"
        "  -1, 1, 0, ';hand;nothing']}, {'node_end': 'a'}, {'neverend': []}");
    runFrames(2);
    expectError("tutorial/helm");
    expectError("tutorial/helm");
    EXPECT_EQ(countOf("hand"), 1);

    tap(objectAt("stay"));
    runSeconds(0.5f);
    EXPECT_EQ(countOf("stay"), 1) << "a tip that does not hide on a tap keeps its place";

    // With the scale at 0 scaled time stands still, so a fade that followed it would never end and
    // the tip would stay.
    Time::setTimeScale(0);
    tap(objectAt("tip"));
    // One frame is enough for the hand, which has no fade to wait for, while the tip needs the
    // half second below.
    runFrames(1);
    EXPECT_EQ(countOf("hand"), 0) << "the tip's linked hand goes with the tap";
    runSeconds(0.5f);
    EXPECT_EQ(countOf("tip"), 0) << "the fade ignores the paused clock";
    EXPECT_EQ(countOf("stay"), 1);
    // The scale is set by a static call and not held by the fixture, so it is put back. The
    // EXPECTs above do not leave the test when they fail, so this line is still reached.
    Time::setTimeScale(1);
}

TEST_F(PointersTest, ATipOverAHandMovesBesideTheHandsFrame) {
    // A pointer of priority -1 is one that has gone, so these take 0.
    run("{'show_hand': ['hand', 'Helm', 'Tap', '0;0', 'Center', 0]},"
        "{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Center'}], [], 0, 'tip', '0;0',"
        "  0, 1, 1, '']}, {'node_end': 'a'}, {'neverend': []}");
    runFrames(2);
    expectError("tutorial/helm");
    const Ref<TutorialHand> hand = objectAt("Helm/hand")->getComponent<TutorialHand>();
    const Ref<TutorialTip> tip = objectAt("tip")->getComponent<TutorialTip>();
    // Brings the layout up to date, so that the corners read next are those of the final places.
    Canvas::forceUpdateCanvases();
    const std::array<Vec3, 4> frame = hand->handFrame->worldCorners();
    const std::array<Vec3, 4> area = tip->rectTransform()->worldCorners();
    // The helm is left of and below the centre, so the tip goes right of and above the frame, touching a corner.
    EXPECT_NEAR(area[0].x, frame[2].x, 1);
    EXPECT_NEAR(area[0].y, frame[2].y, 1);
}

TEST_F(PointersTest, TheHideKindsTakeAwayOnlyThePointerOfTheirId) {
    // The first hide_arrow and close_tip carry each other's names, so they must change nothing.
    // The delay leaves a second to check that before the same kinds run again with the right
    // names.
    run("{'show_arrow': [['Stage.Helm'], [], 0, 'arrow', -1]},"
        "{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Top'}], [], 0, 'tip', '0;0',"
        "  -1, 0, 0, '']},"
        "{'hide_arrow': 'tip'}, {'close_tip': 'arrow'}, {'node_end': 'a'}, {'delay': 1},"
        "{'hide_arrow': 'arrow'}, {'close_tip': 'tip'}, {'node_end': 'b'}, {'neverend': []}");
    runFrames(2);
    expectError("tutorial/helm");
    EXPECT_THAT(completed, ElementsAre("a"));
    EXPECT_TRUE(objectAt("Helm/arrow")->getComponent<TutorialArrow>());
    EXPECT_TRUE(objectAt("tip")->getComponent<TutorialTip>());

    // One second for the delay and half a second for the tip's fade.
    runSeconds(1.5f);
    EXPECT_THAT(completed, ElementsAre("a", "b"));
    EXPECT_FALSE(SceneUtils::objectByNameFromAll("arrow"));
    EXPECT_FALSE(SceneUtils::objectByNameFromAll("tip"));
    // Each kind's log lines carry its own name.
    EXPECT_EQ(endsLogged("HidePointingArrowAction"), 2);
    EXPECT_EQ(endsLogged("CloseTipAction"), 2);
}

TEST_F(PointersTest, EveryTipIsAskedToCloseTheLastFoundFirst) {
    run("{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Top'}], [], 0, 'first', '0;0',"
        "  -1, 0, 0, '']},"
        "{'show_tip': ['tutorial/helm', [{'targetName': 'Stage.Helm', 'position': 'Bottom'}], [], 0, 'second', '0;0',"
        "  -1, 0, 0, '']}, {'neverend': []}");
    runFrames(2);
    expectError("tutorial/helm");
    expectError("tutorial/helm");
    // The listener is never removed, so it holds the list by shared pointer and stays valid after
    // the test's own variables are gone.
    const auto asked = make<SharedList<std::string>>();
    service<IEventDispatcher>()->addEventListener(
        "tip_remove", [asked](const Payload& name) { asked->push_back(name.as<std::string>()); });

    TutorialTip::removeAll();
    runFrames(1);
    // Each tip is asked by its own tip_remove event, in the reverse of the order in which they
    // were shown.
    EXPECT_THAT(*asked, ElementsAre("second", "first"));
}

TEST_F(PointersTest, OnlyThePointersOfTheHighestPriorityShow) {
    // The last value is the priority: 1 for low, 4 for high.
    run("{'show_hand': ['low', 'Helm', 'Click', '0;0', 'Center', 1]},"
        "{'show_hand': ['high', 'Helm', 'Click', '0;0', 'Center', 4]}, {'neverend': []}");
    runFrames(2);
    // The lower hand still exists but is inactive, so it is looked up below the helm and its own
    // active state is checked. Once high is removed, low shows again without being made anew.
    EXPECT_FALSE(objectAt("Helm")->findDescendant("low")->activeSelf());
    EXPECT_TRUE(objectAt("Helm/high"));
    raise("hand_remove", "high");
    runFrames(2);
    EXPECT_TRUE(objectAt("Helm/low"));
}

TEST_F(PointersTest, TheLockLetsOnlyItsElementBeTappedAndThenHandsItTheTap) {
    const auto locks = make<SharedList<bool>>();
    service<IEventDispatcher>()->addEventListener(
        "one_element_interactive_lock", [locks](const Payload& locked) { locks->push_back(locked.as<bool>()); });
    const Ref<Button> other = spawn("{name: Sail, anchor: [0.7, 0.7], size: [320, 160], Image: {}, Button: {}}",
                                    GUICanvasGlobalContainer::windowsContainer())
                                  ->getComponent<Button>();
    int sailed = 0;
    other->onClick += [&sailed] { ++sailed; };
    // The blocker covers both while the lock holds, so the points are taken before.
    const Vec2 elsewhere = pointOn(other->object());
    const Vec2 onHelm = pointOn(helm->object());

    // This action holds the list: node_end is not reached until the named element is tapped.
    run("{'ui_elem_only_interactive': ['Helm', '0;0']}, {'node_end': 'a'}, {'neverend': []}");
    runFrames(2);
    EXPECT_THAT(*locks, ElementsAre(true));
    // Neither a tap on the other button nor the back key gets through, and neither ends the lock.
    tapAt(elsewhere);
    pressBack();
    runFrames(2);
    EXPECT_EQ(sailed, 0);
    EXPECT_THAT(completed, IsEmpty());

    tapAt(onHelm);
    runFrames(2);
    EXPECT_THAT(completed, ElementsAre("a"));
    // The tap that ends the lock also reaches the button, so the player need not tap twice.
    EXPECT_EQ(steered, 1);
    // The event tells of both ends of the lock: true when it is set, false when it is lifted.
    EXPECT_THAT(*locks, ElementsAre(true, false));
    EXPECT_EQ(countOf("Blocker_for_all_but_Helm"), 0);
    // With the blocker gone the other button takes taps again, which also shows that it was the
    // lock that stopped the first one.
    tap(other->object());
    EXPECT_EQ(sailed, 1);
}

TEST_F(PointersTest, TheHateHandWaitsForThePortraitOfAHeroWhoHatesTheEnemy) {
    const auto enemy = make<GOHero>();
    enemy->Faction = GOHeroFaction::skeleton;
    setEnemies({enemy});
    addHero("bram", GOHeroFaction::skeleton);

    run("{'prepare_hate_hand': ['hate', 'LongClick', '0;0']}, {'node_end': 'a'}, {'neverend': []}");
    runSeconds(0.5f);
    // Enemy and hater match, so the missing card is all that holds the list here.
    EXPECT_THAT(completed, IsEmpty());

    // The portrait is built only now: the hand must still find it.
    spawn("{name: HeroPortrait_bram_recovery, size: 200, Image: {}}", GUICanvasGlobalContainer::windowsContainer());
    runFrames(3);
    EXPECT_THAT(completed, ElementsAre("a"));
    EXPECT_TRUE(objectAt("HeroPortrait_bram_recovery/hate")->getComponent<TutorialHand>());

    raise("hand_remove", "hate");
    runFrames(1);
    EXPECT_EQ(countOf("hate"), 0);
}

TEST_F(PointersTest, TheHateHandTakesTheFirstHaterWithACardAndReportsAgainForEachNewCard) {
    // Ash hates nobody and Bram a faction that is not met, so their cards must be passed over. The
    // other three hate the skeletons.
    addHero("ash", std::nullopt);
    addHero("bram", GOHeroFaction::spanish);
    addHero("cole", GOHeroFaction::skeleton);
    addHero("dale", GOHeroFaction::skeleton);
    addHero("eli", GOHeroFaction::skeleton);
    for (const char* card : {"HeroPortrait_ash", "HeroPortrait_bram", "HeroPortrait_dale", "HeroPortrait_eli"}) {
        addPortrait(card);
    }

    // A party hidden from the preview gives away no faction: no hand, and the list waits.
    setEnemies(GOHeroUnknown::getThree());
    run("{'prepare_hate_hand': ['hate', 'Click', '0;10']}, {'node_end': 'a'}, {'neverend': []}");
    runSeconds(0.5f);
    EXPECT_THAT(completed, IsEmpty());
    EXPECT_EQ(countOf("hate"), 0);

    // Cole hates the skeletons first but has no card in the list; Dale comes before Eli.
    const auto eng = make<GOHero>();
    eng->Faction = GOHeroFaction::eng;
    const auto skeleton = make<GOHero>();
    skeleton->Faction = GOHeroFaction::skeleton;
    // The match is with the second enemy, so the whole party is searched and not just its first
    // member.
    setEnemies({eng, skeleton});
    runFrames(3);
    EXPECT_THAT(completed, ElementsAre("a"));
    const Ref<TutorialHand> hand = objectAt("HeroPortrait_dale/hate")->getComponent<TutorialHand>();
    EXPECT_EQ(hand->rectTransform()->anchoredPosition(), Vec2(0, 10));
    EXPECT_EQ(countOf("hate"), 1);

    // The list is rebuilt: the old cards close with the hand on one, and the new card gets a new hand, reported again.
    objectAt("HeroPortrait_dale")->getComponent<Portrait>()->close();
    objectAt("HeroPortrait_eli")->getComponent<Portrait>()->close();
    runFrames(3);
    // While no hater has a card, nothing is reported; the action goes back to waiting.
    EXPECT_THAT(completed, ElementsAre("a"));
    // Eli's card is added before Dale's, and Dale still gets the hand: the order of the heroes
    // decides, not that of the cards.
    addPortrait("HeroPortrait_eli_2");
    addPortrait("HeroPortrait_dale_2");
    runFrames(3);
    EXPECT_TRUE(objectAt("HeroPortrait_dale_2/hate")->getComponent<TutorialHand>());
    // The action ended a second time, and the entry after it ran again with it.
    EXPECT_THAT(completed, ElementsAre("a", "a"));
    EXPECT_EQ(endsLogged("BattlePrepareHateHandAction"), 2);

    // A removal under another name must not end the watch on the cards.
    raise("hand_remove", "other");
    runFrames(1);
    EXPECT_EQ(countOf("hate"), 1);
    raise("hand_remove", "hate");
    runFrames(1);
    EXPECT_EQ(countOf("hate"), 0);

    // Removed, the hand follows no further rebuild and reports nothing more.
    objectAt("HeroPortrait_dale_2")->getComponent<Portrait>()->close();
    addPortrait("HeroPortrait_dale_3");
    runFrames(3);
    EXPECT_EQ(countOf("hate"), 0);
    EXPECT_THAT(completed, ElementsAre("a", "a"));
}

TEST_F(PointersTest, AGestureLessonHoldsItsLockUntilTheNextOneTakesOver) {
    const auto heard = make<SharedList<std::string>>();
    // An empty payload means that the lock is lifted and is noted as free; otherwise the payload
    // holds the grade that the lesson asks for. Emptiness is checked first because there is then
    // no grade to read.
    service<IEventDispatcher>()->addEventListener("gesture_lock_fail", [heard](const Payload& grade) {
        heard->push_back(grade.empty() ? "free" : enumName(grade.as<QTEResult>()));
    });
    run("{'gesture_success': [0, 1, 'click', 'Center', '0;0', 'Great']},"
        "{'gesture_success': [0, 1, '', 'Center', '0;0', 'Good']}, {'node_end': 'a'}");
    // Two gestures are raised but only one moves the list on: the lock is lifted once and the
    // second lesson sets its own, which gives free and then Good.
    raise("gesture_success", "Circle");
    raise("gesture_success", "ClickFree");
    EXPECT_THAT(*heard, ElementsAre("Great", "free", "Good"));
    raise("gesture_success", "Tap");
    EXPECT_EQ(completed, kEnded);
    // The last lesson has no successor, so its lock is lifted and stays so.
    EXPECT_THAT(*heard, ElementsAre("Great", "free", "Good", "free"));
}

TEST_F(PointersTest, ARestartForgetsAConversationThatADoubleTapCutShort) {
    // The flag is set before the restart, so the check after init shows that a restart clears it.
    // Left at true, it would carry the skipping over into the next conversation.
    service<IGlobalBuffer>()->setDataOfType(GlobalBufferType::SkipAllTalkActionsInSequience, true);
    runner->shutdown();
    runner->init(make<QuestActionsFactory>());
    EXPECT_FALSE(service<IGlobalBuffer>()->getDataOfType<bool>(GlobalBufferType::SkipAllTalkActionsInSequience));

    // Off the map a line shows nothing and the list goes on.
    run("{'show_talk': ['tutorial/talk_start', 'bram', 'Left', 0, 'Breathe']}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
}

TEST_F(PointersTest, ADeprecatedTooltipAndAHintLetTheListGoOn) {
    run("{'show_tooltip': ['Helm', 'x', 1, 1]}, {'hint': ['tutorial/helm', '0;48', '0.75;0', 0]}, {'node_end': 'a'}");
    // The old kind logs an error instead of showing something, and still ends so that the rest of
    // the list runs.
    expectError("this action is deprecated");
    expectError("tutorial/helm");
    // Checked without running a frame: the hint does not hold the list and outlives its node,
    // until a tap takes it away.
    EXPECT_EQ(completed, kEnded);
    tap("TutorialHint");
    runFrames(1);
    EXPECT_EQ(countOf("TutorialHint"), 0);
}

} // namespace
} // namespace tw
