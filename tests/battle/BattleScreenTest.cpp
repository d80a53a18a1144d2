/*
 * Drives the battle HUD through its screen and portrait panel, then checks what is shown, what can
 * be tapped and which events are raised. A test pushes state in with calls such as order,
 * setRageValue or showTactics, lets frames or seconds run so that animations move on, and reads
 * texts, positions and components back from the scene. Listeners write into local lists and
 * counters, which show both that an event came and that no extra one did. The waits are part of
 * the tests: several checks hold just part way through an animation, and shortening or moving a
 * wait changes what is being checked. The time scale and the locale are global settings that some
 * tests change as they go.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/engine/steps/Damage.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/scene/hud/BattleLabel.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/DamageCounter.h"
#include "game/battle/scene/hud/RageBar.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/battle/scene/tactics/GUITacticsSelector.h"
#include "game/data/localization/ILocalization.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "support/battle/HudStage.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Adds two shorthands to the HUD stage: where a hero's portrait stands in the row, and a tactic
// built around a single effect.
class BattleHud : public HudStage {
protected:
    // Reads the portrait's current place, so during a slide it gives a point on the way. The hero
    // must still have a portrait, as the result of the lookup is used unchecked.
    float xOf(int heroId) const { return panel->getPortraitById(heroId)->rectTransform()->anchoredPosition().x; }

    // The effect is a pointer to a member of BattleTactic, so one helper can fill whichever
    // coefficient list a test names, and the others keep their defaults.
    static Ptr<BattleTacticExtension> tactic(const char* name, List<float> BattleTactic::*effect, float value) {
        // The same value goes into both entries of the list, so the number shown does not depend
        // on which of the two levels is looked up.
        const auto table = make<BattleTactic>();
        (*table).*effect = {value, value};
        // The tactic is made at level 2, which the HUD writes as a Roman numeral: second_wind
        // appears as "Second Wind II".
        return make<BattleTacticExtension>(name, table, 2);
    }
};

// Follows one row through a change of turn, a round of blows and a death. Heroes 0, 3 and 1 lead
// at first; later 3 acts against 1, and 1 is the one who dies.
TEST_F(BattleHud, PortraitsFollowTheTurnsAndCloseTheGapOfTheDead) {
    EXPECT_TRUE(showsText("Your turn"));
    // The first place is wider than the rest: the second portrait stands at 224 and the third 196
    // further on, at 420.
    EXPECT_THAT((List<float>{xOf(0), xOf(3), xOf(1)}), ElementsAre(0, 224, 420));

    order({3, 1, 4, 2, 5, 0}, {1});
    EXPECT_TRUE(showsText("Enemy turn"));
    EXPECT_FALSE(showsText("Your turn"));
    // Hero 0 is now last of six, at 224 + 4 * 196 = 1008.
    EXPECT_THAT((List<float>{xOf(3), xOf(1), xOf(0)}), ElementsAre(0, 224, 1008));
    // The acting hero and its target in colour, the rest greyed.
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(panel->getPortraitById(id)->saturation() == 1, id == 3 || id == 1) << id;
    }

    panel->getPortraitById(3)->showSpecialName("Grapeshot", "Hits every enemy.");
    runSeconds(0.3f);
    EXPECT_TRUE(showsText("Grapeshot"));
    panel->hideSpecialName(3);
    runFrames(2);
    EXPECT_FALSE(showsText("Grapeshot"));

    // The blows differ on purpose: a critical one that kills hero 1, one with a fraction for hero
    // 4, and one with a non-zero last argument for hero 5.
    const Ptr<Damage> crit = Damage::plain("blow", 100);
    crit->isCrit = true;
    panel->updateHealth(1, 0, crit, true, 0);
    panel->updateHealth(4, 87.8f, Damage::plain("blow", 12.2f), false, 0);
    panel->updateHealth(5, 30, Damage::plain("blow", 20), false, 50);
    // Called after all three health updates and before any time passes, so the blows are sorted
    // together as one set.
    panel->sortDamage();
    panel->changePortraitBuff(2, 2, 0, false, true);
    panel->changePortraitBuff(5, 1, 3, true, false);
    panel->showState(0, "Dodged!", false);
    runSeconds(0.6f);
    checkLooks("battle_hud_blows");
    // A loss of 12.2 is written as 13: the label rounds the fraction up, where rounding to the
    // nearest would give 12.
    EXPECT_EQ(textAt("BattlePortrait-initiative-id_marine/DamageBlock/damageText"), "13");
    EXPECT_EQ(textAt("BattlePortrait-initiative-id_sable/DamageBlock/damageText"), "30");
    EXPECT_NEAR(panel->getPortraitById(5)->getHealthValue(), 0.7f, 0.001f);
    // The dead hero keeps its portrait while the blow is still playing. 0.6 seconds after the
    // killing update it is there, and after another 1.2 seconds it must be gone.
    EXPECT_TRUE(panel->getPortraitById(1));

    runSeconds(1.2f);
    EXPECT_FALSE(panel->getPortraitById(1));
    // The order was 3, 1, 4, so with 1 gone hero 4 moves from the third place at 420 to the second
    // at 224.
    EXPECT_EQ(xOf(4), 224);
}

// "Your turn" fades from the hero who ends the turn before "Enemy turn" shows under the next: never both at once.
TEST_F(BattleHud, TheTurnPlatesOfTwoHeroesNeverShowTogether) {
    // Counts plates by their alpha, not by whether they are active, so a plate that is still
    // fading counts as shown until it drops to 0.01.
    const auto shownPlates = [&] {
        int shown = 0;
        for (int id = 0; id < 6; ++id) {
            const Ref<SceneObject> plate = panel->getPortraitById(id)->object()->findDescendant("_turnPlate");
            shown += plate->getComponent<CanvasGroup>()->alpha() > 0.01f ? 1 : 0;
        }
        return shown;
    };
    // One plate has to be up before the change, or the test would prove nothing about the
    // handover.
    EXPECT_EQ(shownPlates(), 1);
    // The new row is built step by step: open the arrangement, place each portrait in turn order,
    // then start the animation. The frames after that belong to the test, which can look at each
    // of them.
    panel->startArrangePortraits();
    for (const int id : {3, 1, 4, 2, 5, 0}) {
        panel->changePortraitPosition(id);
    }
    panel->animateNewTurn({});
    int most = 0;
    // Forty steps of a sixtieth of a second cover about 0.67 seconds of the change. Checking just
    // the end would miss an overlap lasting a few frames.
    for (int frame = 0; frame < 40; ++frame) {
        runSeconds(1.f / 60);
        most = std::max(most, shownPlates());
    }
    EXPECT_EQ(most, 1);
    // The highest count would also be 1 if the old plate faded and no new one came, so the end
    // state is checked as well.
    EXPECT_EQ(shownPlates(), 1);
}

// Covers both ends of a portrait's life: one that joins a row already standing, and one that is
// told to destroy itself outside the usual course of a blow.
TEST_F(BattleHud, ANewPortraitStartsAtTheRowsLeftEndAndADestroyedOneLetsThePanelGo) {
    screen->createPortrait(6, heroNamed("rattle", 6), false, "rattle");
    const Ref<BattlePortrait> late = panel->getPortraitById(6);
    // Read before any order is given, so this is the place the portrait is created at and not one
    // it was moved to.
    EXPECT_EQ(late->rectTransform()->anchoredPosition().x, 0);
    order({6, 0, 3, 1, 4, 2, 5});
    EXPECT_EQ(xOf(6), 0);

    const Ref<BattlePortrait> dying = panel->getPortraitById(4);
    // The event converts to true while it has a listener. After destroyBattlePortrait it has none,
    // and the panel no longer finds hero 4, although the local reference can still be asked for
    // its children.
    EXPECT_TRUE(dying->onAnimateDestroy);
    dying->destroyBattlePortrait();
    EXPECT_FALSE(dying->onAnimateDestroy);
    EXPECT_FALSE(panel->getPortraitById(4));
    // The shards fly from the portrait itself, in a holder of their own.
    const Ref<ParticleSystem> shatter = dying->getComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(shatter);
    EXPECT_EQ(shatter->object()->parent()->parent(), dying->object());
}

// A portrait whose object is gone before its destroy animation ends is passed over until the panel lets it go.
TEST_F(BattleHud, APortraitGoneBeforeItsAnimationEndedIsPassedOver) {
    // Puts hero 1 third, behind 3, so that its place can be compared once 3 is gone.
    order({0, 3, 1, 4, 2, 5});
    const float third = xOf(1);
    // Takes the object away directly, without destroyBattlePortrait, so the panel is not told and
    // still meets hero 3 when the next order names it.
    panel->getPortraitById(3)->object()->destroyNow();
    order({0, 3, 1, 4, 2, 5});
    EXPECT_EQ(xOf(0), 0);
    // Being left of its old place is enough to show that no gap was kept for hero 3.
    EXPECT_LT(xOf(1), third);
    // A call that goes over the portraits must also cope with the missing one. Afterwards the
    // lookup for hero 3 gives nothing.
    panel->changeSpecialVisible(true);
    EXPECT_FALSE(panel->getPortraitById(3));
}

// The first tap comes before any special is offered and must be ignored. The second falls on hero
// 2 once its special is ready.
TEST_F(BattleHud, APortraitUsesItsSpecialOnlyWhileThatIsOffered) {
    resizeScreen(1024, 768);
    List<int> used;
    screen->onUseAbility += [&](int heroId) { used.push_back(heroId); };
    tap("BattlePortrait-initiative-id_pip");
    screen->setRageValue(100, "+14");
    for (const int id : {0, 1, 2}) {
        panel->toggleSpecialActive(id, true);
    }
    // The portraits are laid out again after the toggles, and two seconds pass so that the Ready
    // button is in place before it is tapped.
    panel->updatePortraitsPositions();
    runSeconds(2);
    checkLooks("battle_hud_rage");
    EXPECT_TRUE(showsText("Special ready!"));
    tap("BattlePortrait-initiative-id_ashby/Ready");
    // A single entry proves both halves: the early tap on pip, hero 1, added nothing, and the
    // later one on ashby reported hero 2.
    EXPECT_THAT(used, ElementsAre(2));

    // Hiding clears the shown special only while its icon is up.
    const Ref<BattlePortrait> portrait = panel->getPortraitById(0);
    const Ref<Animator> animator = portrait->getComponent<Animator>();
    const Ref<SceneObject> icon = objectAt("BattlePortrait-initiative-id_marlow/activeSpecialIcon");
    // The flag is set by hand, so the two calls that follow differ just in whether the icon is
    // active. With the icon hidden the flag survives; with it up the flag is cleared.
    animator->setBool("ShowSpecial", true);
    icon->setActive(false);
    portrait->changeSpecialIconVisible(false);
    EXPECT_TRUE(animator->getBool("ShowSpecial"));
    icon->setActive(true);
    portrait->changeSpecialIconVisible(false);
    EXPECT_FALSE(animator->getBool("ShowSpecial"));
}

// Three specials ready side by side: each portrait's caption keeps to its own portrait, a step clear of the next, in
// every language ("Especial Especial" touched and read as one label).
TEST_F(BattleHud, TheCaptionsOfSpecialsReadySideBySideStandApart) {
    // Measured in the caption's own units. It is multiplied by the caption's world scale below,
    // because the rectangles compared there are in world space.
    constexpr float kLeastGap = 16;
    // Puts the three heroes whose specials will be ready next to each other, the tightest case for
    // their captions.
    order({0, 1, 2, 3, 4, 5});
    for (const int id : {0, 1, 2}) {
        panel->toggleSpecialActive(id, true);
    }
    panel->updatePortraitsPositions();
    // The captions change length with the language, so the gap is measured again for each finished
    // locale, after two seconds for the texts and animations to settle.
    for (const std::string& locale : service<ILocalization>()->finishedLocales()) {
        service<ILocalization>()->setLocale(locale, false, true);
        runSeconds(2);
        List<Rect> captions;
        for (const char* hero : {"marlow", "pip", "ashby"}) {
            const std::string portrait = std::string("BattlePortrait-initiative-id_") + hero;
            const Ref<Text> caption = objectAt(portrait + "/ReadyLabel")->getComponent<Text>();
            // The rectangle of the drawn letters is used, not the label's box: boxes may overlap
            // while the words stand clear. Its corners are moved to world space so that captions
            // under different portraits can be compared.
            const Rect letters = caption->drawnRect();
            const Vec3 low = caption->rectTransform()->transformPoint({letters.xMin(), letters.yMin(), 0});
            const Vec3 high = caption->rectTransform()->transformPoint({letters.xMax(), letters.yMax(), 0});
            captions.push_back(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
        }
        const float scale =
            objectAt("BattlePortrait-initiative-id_pip/ReadyLabel")->getComponent<RectTransform>()->worldScale().x;
        // Sorted from left to right, so each caption is compared with its real neighbour whatever
        // order the heroes were listed in.
        captions.sortBy([](const Rect& caption) { return caption.x; });
        for (int i = 1; i < captions.count(); ++i) {
            EXPECT_GE(captions[i].xMin() - captions[i - 1].xMax(), kLeastGap * scale)
                << locale << ": two captions of specials ready run together";
        }
        EXPECT_TRUE(overflowingLabels().empty()) << locale << ": " << text::join(overflowingLabels(), "\n");
        saveShot("battle_hud_specials_" + locale);
    }
    // The loop leaves its last locale set, so English is put back at the end.
    service<ILocalization>()->setLocale("en_US", false, true);
}

// Compares the written words instead of their boxes. The name is measured outwards from the middle
// of its box, the gain inwards from its right edge, so the sums rely on the name being centred and
// the gain being aligned right.
TEST_F(BattleHud, TheRageGainedStandsApartFromTheBarsName) {
    screen->setRageValue(40, "+ 10 + 7");
    runSeconds(0.3f);
    checkLooks("battle_hud_rage_gain");
    const Ref<Text> name = objectAt("rageBar/_label")->getComponent<Text>();
    const Ref<Text> gain = objectAt("rageBar/rageText")->getComponent<Text>();
    const std::array<Vec3, 4> nameBox = name->rectTransform()->worldCorners();
    const float nameMiddle = (nameBox[0].x + nameBox[2].x) / 2;
    // World width over local width turns preferredWidth, which is in local units, into world
    // units.
    const float scale = (nameBox[2].x - nameBox[0].x) / name->rectTransform()->size().x;
    const float nameRight = nameMiddle + name->preferredWidth() * scale / 2;
    const std::array<Vec3, 4> gainBox = gain->rectTransform()->worldCorners();
    const float gainLeft = gainBox[2].x - gain->preferredWidth() * scale;
    // True when the two boxes share some height. A gain placed wholly above or below the name may
    // pass over it, so the sideways gap is required just when they stand side by side.
    const bool beside = gainBox[0].y < nameBox[2].y && nameBox[0].y < gainBox[2].y;
    EXPECT_FALSE(beside && gainLeft < nameRight + 16 * scale) << "the gain runs into the word Rage";
    EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
}

// The third value arrives 0.2 seconds after the drop to zero was asked for. If the waiting glide
// still ran afterwards, the bar would end at 0 instead of 15.
TEST_F(BattleHud, NewRageCancelsTheWaitingGlideToZero) {
    screen->setRageValue(100, {});
    runSeconds(2);
    screen->setRageValue(0, {});
    runSeconds(0.2f);
    screen->setRageValue(15, "+15");
    runSeconds(3);
    EXPECT_EQ(screen->getComponentInChildren<RageBar>()->value(), 15);
    EXPECT_FALSE(showsText("Special ready!"));
}

// Counts finished glides through the bar's own event: filling the bar makes one, and setting 100
// again, even with another description, must not make a second.
TEST_F(BattleHud, AFullBarGlowsAlongItsLengthAndTheSameValueAgainChangesNothing) {
    const Ref<RageBar> bar = screen->getComponentInChildren<RageBar>();
    int glides = 0;
    bar->onAnimateComplete += [&glides](const Ref<RageBar>&) { ++glides; };
    screen->setRageValue(100, "+40");
    runSeconds(2);
    EXPECT_EQ(glides, 1);
    EXPECT_TRUE(showsText("Special ready!"));
    const Ref<RageHighlight> glow = screen->getComponentInChildren<RageHighlight>();
    ASSERT_TRUE(glow);
    const Bounds lit = glow->getComponent<ParticleRenderer>()->mesh->bounds();
    // The width of the glow's mesh is compared with that of the bar's rectangle, so a glow that
    // covers part of the bar fails.
    EXPECT_FLOAT_EQ(lit.size.x, RectTransform::of(bar->object())->rect().width);
    EXPECT_FALSE(glow->getComponent<ParticleSystem>()->particles().empty());
    checkLooks("battle_rage_full");

    screen->setRageValue(100, "+0");
    runSeconds(2);
    EXPECT_EQ(glides, 1);
    EXPECT_TRUE(showsText("Special ready!"));
}

// The steps build on one another, so their order matters. 99.5 is near the top but not full, so
// the drop after it shows its own "-99"; the drop after a real 100 leaves "+100" standing.
TEST_F(BattleHud, OnlyAHundredIsFullAndEmptyingAFullBarKeepsItsWord) {
    const Ref<RageBar> bar = screen->getComponentInChildren<RageBar>();
    const Ref<Text> word = objectAt("rageBar/rageText")->getComponent<Text>();
    // The glides keep their pace in slow motion.
    Time::setTimeScale(0.1f);
    // One value to set, and what the bar must say and show once its glide is over.
    struct Step {
        float value;
        const char* description;
        const char* shownWord;
        bool full;
    };
    for (const Step& step : {Step{99.5f, "+99", "+99", false}, Step{0, "-99", "-99", false},
                             Step{100, "+100", "+100", true}, Step{0, "-100", "+100", false}}) {
        SCOPED_TRACE(step.description);
        screen->setRageValue(step.value, step.description);
        runSeconds(2.2f);
        EXPECT_EQ(bar->value(), step.value);
        EXPECT_EQ(word->text(), step.shownWord);
        EXPECT_EQ(showsText("Special ready!"), step.full);
        // The highlight has to come and go with the full bar: it is looked up anew at each step,
        // and after the last drop none may be found.
        EXPECT_EQ(static_cast<bool>(screen->getComponentInChildren<RageHighlight>()), step.full);
    }
    Time::setTimeScale(1);
}

// Offers tactics twice. The first offer is answered by a tap and then timed out as well, the
// second is left to time out, and exactly two choices may be reported.
TEST_F(BattleHud, TacticsAreChosenOnceOrTimeOut) {
    List<std::pair<int, bool>> choices;
    // The choice is told while its icons still stand, so a listener sees what was picked.
    List<bool> standing;
    screen->onTacticSelected += [&](int id, bool chosen) {
        choices.push_back({id, chosen});
        standing.push_back(static_cast<bool>(SceneObject::findActive("Tactic0")));
    };
    // Gives this tactic a second effect, so its row has to show a gain and a cost: "+ 45% damage"
    // and "– 10% health".
    const auto reckless = tactic("dead_reckoning", &BattleTactic::DamageCoef, 0.45f);
    reckless->Tactic->SelfDamagePercent = {0.1f};
    screen->showTactics({reckless, tactic("second_wind", &BattleTactic::VampireCoef, 0.15f),
                         tactic("war_cry", &BattleTactic::AdditionalRageCoef, 0.79f)});
    runSeconds(0.5f);
    checkLooks("battle_hud_tactics");
    for (const char* line : {"+ 45% damage", "– 10% health", "+ 15% health", "+ 7 rage"}) {
        EXPECT_TRUE(showsText(line)) << line;
    }
    // The rows that take a tactic start at Tactic1, so this is the first one given,
    // dead_reckoning, and its tooltip tells of the cost in health.
    tap("Tactic1/_infoButton");
    runSeconds(0.5f);
    checkLooks("battle_hud_tactic_tooltip");
    EXPECT_TRUE(showsText("at the cost of your own health"));
    ASSERT_TRUE(Tooltip::currentTooltip);
    const Rect tooltip = Tooltip::currentTooltip->rectTransform()->screenRect();
    // Tactic0 is checked along with the three rows of tactics, so the tooltip may not hide any of
    // the four.
    for (const char* row : {"Tactic0", "Tactic1", "Tactic2", "Tactic3"}) {
        EXPECT_FALSE(tooltip.overlaps(RectTransform::of(objectAt(row))->screenRect())) << "the tooltip covers " << row;
    }
    tapAt({300, 500});
    // Row 2 holds the second tactic, so the listener is told index 1. The timeout right after it
    // must add nothing, as the choice has been made.
    tap("Tactic2");
    screen->tacticsTimeout();
    screen->showCurrentTactic(reckless, false);
    runSeconds(0.5f);
    checkLooks("battle_hud_current_tactics");
    EXPECT_TRUE(showsText("Second Wind II"));
    EXPECT_FALSE(showsText("Dead Reckoning"));

    // One tactic now takes the place of three. The cost line of the earlier offer must not linger,
    // and the second row must no longer take a tap.
    screen->showTactics({tactic("broadside", &BattleTactic::DamageCoef, 0.25f)});
    runSeconds(0.5f);
    EXPECT_FALSE(showsText("– 10% health"));
    EXPECT_FALSE(canTap("Tactic2"));
    screen->tacticsTimeout();
    // A timeout with nothing chosen is reported as index -1 with false.
    EXPECT_THAT(choices, ElementsAre(Pair(1, true), Pair(-1, false)));
    EXPECT_THAT(standing, ElementsAre(true, true));
    EXPECT_FALSE(SceneObject::findActive("Tactic0"));
}

// Removes the name label before the tactic is set. The effect line must still be filled in and the
// info button must still open its tooltip.
TEST_F(BattleHud, ATacticPanelWithoutItsNameStillDescribesTheTactic) {
    const auto info = spawn("extends: GUI/Widgets/GUIInfoTactic", objectAt("battleUI"))->getComponent<GUIInfoTactic>();
    info->object()->find("tacticInfo/tacticName")->destroyNow();
    info->setTactic(tactic("dead_reckoning", &BattleTactic::DamageCoef, 0.45f));
    runSeconds(0.2f);
    EXPECT_TRUE(showsText("+ 45% damage"));
    tap(info->object()->find("tacticInfo/_infoButton"));
    runSeconds(0.5f);
    EXPECT_TRUE(Tooltip::currentTooltip);
}

// Follows the banner and the taps through letterbox mode and back. Taps count as a double tap just
// when they come close together.
TEST_F(BattleHud, OnlyADoubleTapSkipsTheLetterboxAndTheBannerReturnsHome) {
    int skips = 0;
    screen->onUnletterboxing += [&] { ++skips; };
    const Ref<RectTransform> banner = RectTransform::of(objectAt("modificationAnimator"));
    // Taken before anything moves, as the place the banner has to come back to.
    const float home = banner->anchoredPosition().y;
    // Poison hurts in battles of every kind: without a modification there is no banner to show.
    screen->showModification();
    runSeconds(0.5f);
    EXPECT_EQ(CanvasGroup::alphaOf(*banner->object()), 0);
    screen->setModification("fog");
    screen->toggleUI(BattleInterface::LetterboxMode);
    screen->showModification();
    screen->showModification();
    // showModification was called twice, yet the banner is 150 below home and not 300: the shift
    // is taken from the home position, not from wherever the banner is.
    EXPECT_EQ(banner->anchoredPosition().y, home - 150);
    tapAt({600, 400});
    runSeconds(1.2f);
    saveShot("battle_hud_letterbox");
    EXPECT_TRUE(showsText("Thick fog"));
    EXPECT_FALSE(canTap("BattlePortrait-initiative-id_pip"));
    // More than a second after the first tap, so the two do not make a pair. The 0.6 seconds that
    // follow keep this tap from pairing with the next one.
    tapAt({600, 400});
    EXPECT_EQ(skips, 0);
    runSeconds(0.6f);
    tapAt({600, 400});
    tapAt({600, 400});
    EXPECT_EQ(skips, 1);

    screen->toggleUI(BattleInterface::Battle);
    screen->showModification();
    runSeconds(0.6f);
    EXPECT_EQ(banner->anchoredPosition().y, home);
    EXPECT_TRUE(canTap("BattlePortrait-initiative-id_pip"));
}

// The speed button goes round 1, 1.5, 2 and back to 1. A pause is reported as 0, and the next
// press starts again at 1 instead of going on from 1.5 to 2.
TEST_F(BattleHud, TheAutobattleControlsCycleTheSpeeds) {
    List<float> speeds;
    screen->onChangeSpeed += [&](float speed) { speeds.push_back(speed); };
    screen->setAutobattleButtonsActive(true, true);
    screen->showTurnCounter(3, 20);
    screen->setSkipTutorialButtonVisible(true);
    for (const char* button :
         {"_speedButton", "pauseAutobattleButton", "_speedButton", "_speedButton", "_speedButton"}) {
        tap(button);
    }
    checkLooks("battle_hud_autobattle");
    tap("_speedButton");
    EXPECT_THAT(speeds, ElementsAre(1.5f, 0, 1, 1.5f, 2, 1));
}

// Tries both ways to surrender, the button that a tap on the screen brings up and the back button,
// before, during and after the time it is allowed.
TEST_F(BattleHud, SurrenderIsOfferedOnlyWhileAllowed) {
    int surrenders = 0;
    screen->onSurrender += [&] { ++surrenders; };
    tapAt({600, 400});
    runSeconds(0.3f);
    EXPECT_FALSE(canTap("_surrenderBtn"));

    screen->setCanShowSurrenderButton(true);
    tapAt({600, 400});
    runSeconds(0.3f);
    EXPECT_TRUE(canTap("_surrenderBtn"));
    // The button goes away by itself: it can be tapped 0.3 seconds after the tap on the screen,
    // and no longer 2.2 seconds later.
    runSeconds(2.2f);
    EXPECT_FALSE(canTap("_surrenderBtn"));

    screen->onBackButton();
    waitForInterface();
    checkLooks("battle_hud_surrender");
    tap("okButton");
    EXPECT_EQ(surrenders, 1);

    // Once the battle has ended, the back button must open no window, so there is no surrender
    // left to confirm.
    screen->onBattleEnd();
    screen->onBackButton();
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");
    screen->shutdown();
}

// With the time scale at 0, whatever counts scaled time would stay frozen. The label, the counter
// and the bloom all have to finish regardless.
TEST_F(BattleHud, PopUpsAndTheBloomRunTheirCourseWhileTimeStandsStill) {
    const auto label = spawn("extends: GUI/Widgets/BattleLabel", objectAt("battleUI"))->getComponent<BattleLabel>();
    const auto counter = spawn(R"(
        fill: true
        CanvasGroup: {}
        DamageCounter: {hideTime: 0.2, counters: [{dmgType: Base, animateTime: 0.2}, {dmgType: Crit}, {dmgType: QTE, animateTime: 0.4}]}
        children: [{name: damageText, Text: {}}, {name: qteText, Text: {}}, {name: critText, Text: {}}])",
                               objectAt("battleUI"))
                             ->getComponent<DamageCounter>();
    // A reference to the live settings, so later reads see the flash. The resting intensity is
    // copied out before the first blow.
    const BloomSettings& bloom = spawn("extends: Graphics/MainCamera")->getComponentInChildren<ImageEffects>()->bloom;
    runFrames(2);
    const float intensity = bloom.intensity;
    Time::setTimeScale(0);
    label->show("hero/ability/strong_attack/name");
    counter->animateDamage(120, 30, 0, 1.5f, 0);
    // The second blow lands while the first flash is still bright. If it took the raised intensity
    // for the resting one, the bloom would not come back to its exact starting value below.
    for (int blow = 0; blow < 2; ++blow) {
        screen->heroDamaged(true);
        runSeconds(0.16f);
        EXPECT_GT(bloom.intensity, intensity * 2);
    }
    runUntil([&] { return showsText("+30"); }, 1);
    EXPECT_TRUE(showsText("120"));
    EXPECT_TRUE(showsText("Haymaker"));
    runSeconds(1.5f);
    EXPECT_FALSE(label->object()->activeSelf());
    EXPECT_FALSE(counter->object()->activeSelf());
    EXPECT_EQ(bloom.intensity, intensity);

    // The trial runs play the same again, the counter with the values it last counted.
    label->test();
    // Takes no figures, so "120" and "+30" can appear again just because the counter kept those of
    // animateDamage.
    counter->testAnimate();
    runUntil([&] { return showsText("+30"); }, 1);
    EXPECT_TRUE(showsText("120"));
    EXPECT_TRUE(showsText("Haymaker"));
    runSeconds(1.5f);
    EXPECT_FALSE(counter->object()->activeSelf());
}

// Walks one selection through its life: none at first, then slot 1, then slot 0, then dropped by
// the hide button. A chosen tactic goes into the selected slot and is ignored while there is none.
TEST_F(BattleHud, ATeamsRowOfTacticsSelectsOneSlotAtATimeAndHides) {
    const Ref<SceneObject> row = spawn("extends: GUI/Widgets/GUITacticsSelector", objectAt("battleUI"));
    const Ref<GUITacticsSelector> selector = row->getComponent<GUITacticsSelector>();
    List<List<std::string>> changes;
    selector->onTacticsChanged += [&changes](const List<std::string>& names) { changes.push_back(names); };
    runFrames(2);
    // Written twice, the names still take one press as one selection.
    selector->setCurrentTactics({"broadside", "second_wind", "war_cry"});
    selector->setCurrentTactics({"broadside", "second_wind", "war_cry"});
    const auto slot = [&](int index) { return row->findDescendant(format("Slot{0}", index)); };
    // The sprite's name ends in the slot's index plus one: slot 2 shows war_cry_3, and slot 0
    // later shows flourish_1.
    EXPECT_EQ(slot(2)->findDescendant("iconObject")->getComponent<Image>()->sprite()->name(), "war_cry_3");
    const Ref<SceneObject> hideButton = row->findDescendant("hideButton");
    EXPECT_FALSE(hideButton->activeSelf());

    selector->tacticChosen("flourish");
    EXPECT_TRUE(changes.empty()) << "nothing is selected yet";
    tap(slot(1));
    EXPECT_TRUE(hideButton->activeSelf());
    EXPECT_TRUE(slot(1)->getComponent<Animator>()->getBool("Select"));
    // Pressing another slot moves the selection in one step, so the first slot's animator must let
    // go as the second takes it.
    tap(slot(0));
    EXPECT_FALSE(slot(1)->getComponent<Animator>()->getBool("Select"));
    EXPECT_TRUE(slot(0)->getComponent<Animator>()->getBool("Select"));

    selector->tacticChosen("flourish");
    // The listener gets the whole row and not just the changed slot: the first name is replaced,
    // the other two stay as they were.
    EXPECT_THAT(changes, ElementsAre(List<std::string>{"flourish", "second_wind", "war_cry"}));
    EXPECT_EQ(slot(0)->findDescendant("iconObject")->getComponent<Image>()->sprite()->name(), "flourish_1");

    tap(hideButton);
    EXPECT_FALSE(hideButton->activeSelf());
    EXPECT_FALSE(slot(0)->getComponent<Animator>()->getBool("Select"));
    selector->tacticChosen("steady_aim");
    EXPECT_EQ(changes.count(), 1) << "the selection went with the hide button";
}

} // namespace
} // namespace tw
