/*
 * Plays the game's full-screen effects and tweens and checks the picture, the input block, the
 * loading flag and the order of callbacks. The fixture starts the game and spreads a white image
 * over the global canvas, so darkness in a screenshot comes from an effect. note() makes callbacks
 * that append a word to a shared list, and the tests compare the list with the order they expect.
 * Time passes only through runSeconds and runFrames, so whatever is checked right after a call had
 * to happen inside it.
 */
#include "engine/device/services/LocalServices.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/effects/LetterBox.h"
#include "game/gui/core/effects/Vignette.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

class EffectsTest : public ScriptedScreenTest {
protected:
    EffectsTest() {
        startGame();
        spawn("{Image: {color: white}}", GUICanvasGlobalContainer::globalCanvas());
    }

    // The callback holds its own pointer to the list, so it stays valid even if an effect calls it
    // after the fixture has gone.
    Action<> note(const std::string& what) {
        return [calls = calls, what] { calls->push_back(what); };
    }

    Ptr<IGameEffects> effects = service<IGameEffects>();
    Ptr<SharedList<std::string>> calls = make<SharedList<std::string>>();
};

} // namespace

TEST_F(EffectsTest, TheVignetteClosesFromTheCornersAndInputReturnsWithThePicture) {
    effects->showFader(false, 1, note("covered"), true);
    // The second request joins the fade already under way: its callback waits for the same end and
    // comes after the first.
    effects->showFader(true, {}, note("covered too"));
    runSeconds(0.6f);
    // At 0.6 s of 1 s the corner is dark while the centre is still white. At 1.3 s the centre is
    // dark too, and only then does loading begin.
    EXPECT_GT(screenshot().at(512, 384).r, 240);
    EXPECT_LT(screenshot().at(4, 4).r, 20);
    EXPECT_TRUE(calls->empty());
    EXPECT_FALSE(Application::isLoading());
    runSeconds(0.7f);
    EXPECT_LT(screenshot().at(512, 384).r, 20);
    EXPECT_TRUE(Application::isLoading()) << "what loads behind the cover sets the pace";
    const Ref<SceneObject> icon = SceneObject::findActive("SystemLoadIcon");
    ASSERT_TRUE(icon) << "the system's icon is drawn above the fader";
    EXPECT_EQ(icon->parent(), GUICanvasGlobalContainer::toppingContainer()->object());
    EXPECT_EQ(icon->siblingIndex(), icon->parent()->childCount() - 1);
    EXPECT_EQ(RectTransform::of(icon)->anchoredPosition(), Vec2(-160, 160)) << "where the fader's mock stands";
    EXPECT_EQ(RectTransform::of(icon)->sizeDelta(), Vec2(160, 160));
    EXPECT_GT(icon->getComponent<CanvasGroup>()->alpha(), 0.85f);
    // At 1024 by 768 pixels the interface has half a unit to a pixel.
    EXPECT_THAT(service<ServiceJournal>()->calls(), testing::Contains("phone.showLoadIcon 200 80x80 at 80,80"));

    effects->hideFaders({}, note("clear"));
    EXPECT_FALSE(Application::isLoading()) << "the fade out is drawn at the game's own pace";
    runSeconds(0.3f);
    // Input comes back only with the whole picture: still blocked after 0.3 s of the fade out,
    // free after 0.7 s.
    EXPECT_TRUE(effects->inputBlocked());
    runSeconds(0.4f);
    EXPECT_FALSE(effects->inputBlocked());
    EXPECT_GT(screenshot().at(4, 4).r, 240);
    EXPECT_THAT(*calls, testing::ElementsAre("covered", "covered too", "clear"));
    // The reference held since the icon appeared turns false when its object is destroyed.
    EXPECT_FALSE(icon);
    EXPECT_THAT(service<ServiceJournal>()->calls(), testing::Contains("phone.removeLoadIcon"));
}

TEST_F(EffectsTest, InputStaysBlockedWhileAnyNamedReasonIsHeld) {
    // ShopModel is taken twice and released once. That one release removes both entries, and
    // ClientUI alone keeps the input blocked.
    effects->blockInput(true, {}, BlockSender::ShopModel);
    effects->blockInput(true, {}, BlockSender::ShopModel);
    effects->blockInput(true, {}, BlockSender::ClientUI);
    effects->unblockInput(BlockSender::ShopModel);
    EXPECT_THAT(logText(), testing::HasSubstr("keeping block for: ClientUI\n")) << "one release takes every entry";
    // Neither a release without a name nor one for a reason that was not taken may lift the block
    // of ClientUI.
    for (const std::optional<BlockSender> stranger : {std::optional<BlockSender>(), {BlockSender::QuestAction}}) {
        effects->unblockInput(stranger);
        EXPECT_TRUE(effects->inputBlocked()) << (stranger ? "a reason never taken" : "no reason");
    }
    effects->unblockInput(BlockSender::ClientUI);
    EXPECT_FALSE(effects->inputBlocked());

    // A block without a name is a hold of its own, lifted by a release without a name.
    effects->blockInput(false, {}, {});
    EXPECT_TRUE(effects->inputBlocked());
    effects->unblockInput({});
    EXPECT_FALSE(effects->inputBlocked());

    effects->blockInput(true, {}, BlockSender::ShopModel);
    effects->blockInput(true, {}, BlockSender::ClientUI);
    effects->unblockInputFromAll();
    EXPECT_FALSE(effects->inputBlocked());
}

// No frame runs between the two calls, so the fade is reversed before its first step. Both
// callbacks must still come, in order, and neither the fader nor the input block may stay behind.
TEST_F(EffectsTest, AFadeTurnedRoundBeforeItBeganStillEnds) {
    effects->showFader(true, {}, note("covered"));
    effects->hideFaders({}, note("clear"));
    runSeconds(1);
    EXPECT_THAT(*calls, testing::ElementsAre("covered", "clear"));
    EXPECT_FALSE(effects->inputBlocked());
    EXPECT_FALSE(Application::isLoading());
    EXPECT_FALSE(SceneObject::findActive("faderScreen"));
}

TEST_F(EffectsTest, ASecondSlideTheSameWayFinishesTheLetterbox) {
    effects->letterboxing(2);
    runSeconds(0.2f);
    // The first slide has run 0.2 s of its 2 s. The second call takes it to the full height of 150
    // at once, as no frame runs before the check.
    effects->letterboxing(2, true, note("in"));
    EXPECT_EQ(SceneObject::findOfType<LetterBox>()->currentLetterboxHeight(), 150);
    EXPECT_TRUE(SceneObject::findActive("TapToSkip"));

    effects->unLetterboxing(0.2f, note("out"));
    // The hint to tap goes at the call itself, while the bars take their 0.2 s to leave.
    EXPECT_FALSE(SceneObject::findActive("TapToSkip"));
    runSeconds(0.4f);
    EXPECT_FALSE(SceneObject::findOfType<LetterBox>());
    EXPECT_THAT(*calls, testing::ElementsAre("in", "out"));
}

TEST_F(EffectsTest, AVignetteFadesInHoldsFadesOutAndHidesWhateverTheTimeScale) {
    const Ref<SceneObject> edge =
        spawn("{Image: {color: '#10232F'}, Vignette: {valueFrom: 0.1, valueTo: 0.8, timeToShow: 0.2, timeShowed: 0.5, "
              "timeToHide: 0.4}}",
              GUICanvasGlobalContainer::globalCanvas());
    runFrames(2);
    EXPECT_FALSE(edge->activeSelf()) << "hidden until it is shown";

    // With the game's time stopped, the fades can advance only by unscaled time.
    Time::setTimeScale(0);
    edge->getComponent<Vignette>()->show();
    const auto alpha = [&] { return edge->getComponent<Image>()->color().a; };
    runSeconds(0.1f);
    // Half of the 0.2 s has passed. An even fade from 0.1 to 0.8 would stand at 0.45, so a value
    // above 0.5 shows the easing.
    EXPECT_GT(alpha(), 0.5f) << "the fade in eases out";
    EXPECT_LT(alpha(), 0.8f);
    runSeconds(0.5f);
    // 0.6 s lies in the hold, which lasts from 0.2 s to 0.7 s.
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    runSeconds(0.3f);
    EXPECT_TRUE(edge->activeSelf());
    // 0.9 s is 0.2 s into the fade out of 0.4 s, so the alpha is near 0.8 - 0.35 = 0.45. The fade
    // ends at 1.1 s, before the last check at 1.2 s.
    EXPECT_NEAR(alpha(), 0.8f - 0.7f * (0.2f / 0.4f), 0.08f) << "the fade out is linear";
    runSeconds(0.3f);
    EXPECT_FALSE(edge->activeSelf());
    // The scale is global, so it is put back before anything else runs.
    Time::setTimeScale(1);

    const Ref<SceneObject> early = spawn("{Image: {}, Vignette: {}}", GUICanvasGlobalContainer::globalCanvas());
    early->getComponent<Vignette>()->show();
    runFrames(2);
    EXPECT_TRUE(early->activeSelf()) << "shown before its first frame, it is not hidden by that frame";
}

TEST_F(EffectsTest, ATweenCompletesTheOneOfItsKindEvenWhenThatStartsAnother) {
    const Ref<SceneObject> panel =
        spawn("{anchor: right, size: 200, position: [-20, 0]}", GUICanvasGlobalContainer::globalCanvas());
    const auto fade = [panel](bool in, Action<> onComplete) {
        const auto settings = make<FaderSettings>();
        settings->target = panel;
        settings->isFadeIn = in;
        settings->onComplete = onComplete;
        service<IGUIAnimation>()->fadeObject(settings);
    };
    const auto slide = make<SlidingSettings>();
    slide->target = panel;
    slide->horizontal = true;
    slide->offset = 300;
    // The slide and the fades share a panel but are of different kinds, so neither ends the other.
    // The panel goes from -20 by 300 to 280.
    service<IGUIAnimation>()->slideObject(slide);

    // The fade in starts a fade out from its own completion. The new one must survive the end of
    // the old, which the final alpha of 0 shows.
    fade(true, [fade, next = note("chained")] { fade(false, next); });
    runSeconds(2.2f);
    EXPECT_EQ(RectTransform::of(panel)->anchoredPosition().x, 280);
    EXPECT_EQ(panel->getComponent<CanvasGroup>()->alpha(), 0);

    // Starting the second fade completes the first at once, so "overtaken" is noted. Stopping the
    // second drops it without completion, so "stopped" is missing from the list.
    fade(false, note("overtaken"));
    fade(true, note("stopped"));
    service<IGUIAnimation>()->stopAnimationRecursive(panel);
    runSeconds(1.2f);
    EXPECT_THAT(*calls, testing::ElementsAre("chained", "overtaken"));
}

TEST_F(EffectsTest, ASettingsRecordReusedFromItsOwnCompletionCompletesAgain) {
    const Ref<SceneObject> panel = spawn("{size: 200}", GUICanvasGlobalContainer::globalCanvas());
    const Ptr<IGUIAnimation> animation = service<IGUIAnimation>();
    const auto count = make<NumberAdditionSettings>();
    count->target = panel;
    count->from = 0;
    count->to = 10;
    count->time = 0.2f;
    List<float> values;
    int completions = 0;
    count->onChange = [&values](float value) { values.push_back(value); };
    // The record is changed and started again while its own completion is still being called, so
    // its finished state must not leak into the new run. The condition restarts it once only;
    // without it the count would go on for ever.
    count->onComplete = [&, count] {
        if (++completions == 1) {
            count->from = 10;
            count->to = 20;
            animation->changeNumber(count);
        }
    };
    animation->changeNumber(count);
    // Long enough for both runs of 0.2 s, from 0 to 10 and from 10 to 20.
    runSeconds(0.6f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(count->isCompleted);
    EXPECT_EQ(values.back(), 20);

    // The same finished record once more, to no change: its value and its completion come at once.
    count->from = 20;
    // From 20 to 20 there is nothing to animate, so both callbacks come inside the call, before
    // any frame. This third completion does not start another run.
    animation->changeNumber(count);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(values.back(), 20);

    const auto fade = make<FaderSettings>();
    fade->target = panel;
    fade->isFadeIn = true;
    // With no duration the fade is done inside the call, and the delay of 0.25 s is not waited
    // for.
    fade->time = 0;
    fade->delay = 0.25f;
    fade->onComplete = note("faded");
    animation->fadeObject(fade);
    EXPECT_THAT(*calls, testing::ElementsAre("faded"));
    EXPECT_EQ(panel->getComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(panel->getComponent<CanvasGroup>()->blocksRaycasts());

    fade->time = 0.1f;
    fade->onComplete = note("faded late");
    // With a duration the delay counts again. The panel drops from 1 to the fade's starting alpha
    // of 0 and stays there at 0.2 s; the fade then runs from 0.25 s to 0.35 s and is over by the
    // check at 0.5 s.
    animation->fadeObject(fade);
    runSeconds(0.2f);
    EXPECT_EQ(panel->getComponent<CanvasGroup>()->alpha(), 0) << "the fade waits out its delay";
    runSeconds(0.3f);
    EXPECT_EQ(panel->getComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_THAT(*calls, testing::ElementsAre("faded", "faded late"));
}

} // namespace tw
