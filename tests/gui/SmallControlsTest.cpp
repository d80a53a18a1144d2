/*
 * Puts the small interface controls on a canvas one at a time and uses them by touch, by wheel or
 * by direct calls. Most tests follow one course: place a control from a short description,
 * subscribe to its events, act, let time or frames run, then compare the recorded events and the
 * visible state. Time matters for buttons that wait or settle, for countdowns and for scrolling,
 * so the durations are chosen to fall clearly on one side of a limit. Tests that loop over cases
 * destroy their target at the end of a round, so that the next round's target is the one found by
 * name.
 */
#include "ControlsTest.h"
#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/buttons/ButtonInteractChecker.h"
#include "game/gui/controls/buttons/ButtonWaitExtension.h"
#include "game/gui/controls/buttons/DefaultButton.h"
#include "game/gui/controls/buttons/LockableButton.h"
#include "game/gui/controls/buttons/PressEffects.h"
#include "game/gui/controls/choices/CheckBox.h"
#include "game/gui/controls/layout/GUIGrid.h"
#include "game/gui/controls/layout/LightLayoutGroup.h"
#include "game/gui/controls/layout/TextEllipsisLayoutGroup.h"
#include "game/gui/controls/scrolling/ClampedScroll.h"
#include "game/gui/controls/scrolling/PaginationPanel.h"
#include "game/gui/controls/scrolling/Swipe.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/manager/SceneParameters.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/views/SafeTimeCounter.h"
#include "game/server/IServerTime.h"
#include <cmath>

namespace tw {
namespace {

using testing::ElementsAre;

// Keys for the tab test; Hold is the one for which that test gives no localized text.
enum class Deck { Upper, Lower, Hold };
TW_ENUM_VALUES(Deck, Upper, Lower, Hold);

TEST_F(ControlsTest, AButtonWaitsForItsSafeTimer) {
    const Ref<ButtonExtended> button = place<ButtonExtended>("{extends: Kit/Button, name: Ok}");
    int clicks = 0;
    button->onClickSingle += [&] { ++clicks; };
    const Ptr<SafeTimeCounter> timer = make<SafeTimeCounter>();
    timer->start();
    // While this timer runs, the button drops taps and shows its disabled colour.
    button->setSafeTimer(timer);
    tap("Ok");
    runSeconds(0.2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().disabled);

    // Together with the 0.2 s above, the timer has now had about 0.6 s and has run out.
    runSeconds(0.4f);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().normal);
    tap("Ok");
    EXPECT_EQ(clicks, 1);

    int holds = 0;
    button->onHold += [&] { ++holds; };
    // With long holds in use, the length of the press decides which event comes: 0.5 s is still a
    // click, bringing clicks from 1 to 2, and 0.8 s is a hold that does not click as well.
    button->setUseLongHold(true);
    hold("Ok", 0.5f);
    hold("Ok", 0.8f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(holds, 1);
}

// A paying button that takes another's place lets the taps meant for that one pass it by, for a moment after each
// appearance, and any press begun in that moment; it looks ready all the while. A button that stays where it is and
// turns into a paying one asks for the same moment with one call.
TEST_F(ControlsTest, APayingButtonTakesNoTapUntilItHasSettledAfterAppearing) {
    const Ref<ButtonExtended> button =
        place<ButtonExtended>("{extends: Kit/Button, name: Pay, ButtonExtended: {settlesOnAppearing: true}}");
    int clicks = 0;
    int plainClicks = 0;
    button->onClickSingle += [&] { ++clicks; };
    button->onClick += [&] { ++plainClicks; };
    // Clears both counters, performs the touch and returns the clicks it caused, so each
    // expectation below stands alone. It also checks that onClick and onClickSingle agree.
    const auto taps = [&](const std::function<void()>& touch) {
        clicks = plainClicks = 0;
        touch();
        EXPECT_EQ(clicks, plainClicks) << "the plain click goes with the counted one";
        return clicks;
    };
    // Off and on again without a frame between: becoming active is what starts the settling anew.
    const auto reappear = [&] {
        button->object()->setActive(false);
        button->object()->setActive(true);
    };

    EXPECT_EQ(taps([&] { tap("Pay"); }), 0) << "just appeared";
    EXPECT_NE(button->targetGraphic()->tint(), button->colors().disabled) << "it looks ready meanwhile";
    runSeconds(0.6f);
    EXPECT_EQ(taps([&] { tap("Pay"); }), 1) << "settled";

    reappear();
    EXPECT_EQ(taps([&] { tap("Pay"); }), 0) << "each appearance settles anew";
    // The press starts inside the settling time and lifts after it. What counts is when the press
    // began, so it is dropped; the hold has used the time up, so the next tap needs no wait.
    EXPECT_EQ(taps([&] { hold("Pay", 0.6f); }), 0) << "a press begun unsettled and lifted after";
    EXPECT_EQ(taps([&] { tap("Pay"); }), 1);

    const Ref<ButtonExtended> plain = place<ButtonExtended>("{extends: Kit/Button, name: Plain, position: [0, 400]}");
    int plainTaps = 0;
    plain->onClickSingle += [&] { ++plainTaps; };
    tap("Plain");
    EXPECT_EQ(plainTaps, 1) << "a button that does not settle takes its taps at once";
    // Asks for the same pause on a button that is already in view and does not settle when it
    // appears. The count stays at 1 until the 0.6 s have passed.
    plain->settle();
    tap("Plain");
    EXPECT_EQ(plainTaps, 1) << "asked to settle";
    runSeconds(0.6f);
    tap("Plain");
    EXPECT_EQ(plainTaps, 2);
}
TEST_F(ControlsTest, ALockedButtonExplainsItselfInsteadOfActing) {
    const Ref<LockableButton> button = place<LockableButton>("{extends: Kit/LockableButton, name: Join}");
    // Kept to show that locking swaps the background and that unlocking puts this same sprite
    // back.
    const Ptr<Sprite> background = button->btnBack->sprite();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Tooltip::Settings reason;
    reason.description = "The clan is at war";
    reason.appendToGO = button->object();
    button->lockButton(reason);
    tap("Join");
    runSeconds(0.5f);
    EXPECT_TRUE(showsText("The clan is at war"));
    EXPECT_NE(button->btnBack->sprite(), background);

    // Dismisses the tooltip first, so that the next tap reaches the button.
    tapAt({5, 5});
    button->unlockButton();
    tap("Join");
    // One click in all: the tap on the locked button was not reported.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->btnBack->sprite(), background);
}

TEST_F(ControlsTest, ARowLockedForAReasonShowsThatStatesTooltipAndActsAgainOnceUnlocked) {
    const Ref<LockableButton> button = place<LockableButton>("{extends: Kit/LockableButton, name: Join}");
    // Here the lock is given by the name of a state, and the explanation is that state's own text.
    button->lockContextMenu("clan_in_war");
    tap("Join");
    runSeconds(0.5f);
    EXPECT_FALSE(showsText("Not while a clan war is being fought.")) << "nobody listens, so nothing is explained";

    int clicks = 0;
    // The listener is what makes the locked button explain itself. It still does not hear the tap,
    // and the count stays at 0 until the unlocking.
    button->onClick += [&] { ++clicks; };
    tap("Join");
    runSeconds(0.5f);
    EXPECT_TRUE(showsText("Not while a clan war is being fought."));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->label->color(), GUIConstant::ColorPaltry());

    tapAt({5, 5});
    button->unlockContextMenu();
    tap("Join");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->label->color(), Color::white());
}

TEST_F(ControlsTest, APressRecoloursScalesAndAnimatesTheButtonUntilItEnds) {
    // The three press effects get their parts by name: the highlight recolours _label and
    // BackgroundImage, and the animation sets the animator's Pressed parameter, which must exist
    // in the controller.
    const Ref<ButtonExtended> button = place<ButtonExtended>(
        "{extends: Kit/Button, name: Hail, Animator: {controller: {parameters: {Pressed: false}, states: {idle: {}}}}, "
        "HighlightButton: {settings: [{activeColor: '#D9A441', texts: "
        "[_label], images: [BackgroundImage]}]}, ButtonAnimation: {_pressedAnimationBoolName: Pressed}}");
    // The resting colours are applied by the first frame, so a check before it would be too early.
    runFrames(1);
    const Ref<Text> label = button->object()->findDescendant("_label")->getComponent<Text>();
    const Ref<Animator> animator = button->getComponent<Animator>();
    const Color brass = button->getComponent<HighlightButton>()->settings.front().activeColor;
    // Makes sure the highlight differs from plain white, since a match with a colour that had not
    // been loaded would prove little.
    ASSERT_NE(brass, Color::white());
    EXPECT_EQ(label->color(), Color::black()) << "the settings' resting colour from the first frame";
    // Called directly, without a touch, so the effects can be checked at once. Leaving the button
    // undoes all of them, just as they came together.
    button->onDown();
    EXPECT_EQ(label->color(), brass);
    EXPECT_EQ(button->object()->findDescendant("BackgroundImage")->getComponent<Image>()->color(), brass);
    EXPECT_TRUE(animator->getBool("Pressed"));
    button->onExit();
    EXPECT_EQ(label->color(), Color::black());
    EXPECT_FALSE(animator->getBool("Pressed"));

    // The scaling effect has pointer handlers of its own, so it is pressed and released separately
    // from the button.
    const Ref<PressButtonEffect> effect = button->getComponent<PressButtonEffect>();
    PointerEventData touch;
    effect->onPointerDown(touch);
    EXPECT_EQ(button->transform()->localScale(), effect->pushedScale);
    effect->onPointerUp(touch);
    EXPECT_EQ(button->transform()->localScale(), effect->activeScale);
}

TEST_F(ControlsTest, AnInteractionCheckerHearsEveryPressAnywhere) {
    place<ButtonExtended>("{extends: Kit/Button, name: Hail}");
    // The checker sits on an object of its own, unrelated to the button: it hears the press on
    // Hail and the one on the empty corner alike.
    const Ref<ButtonInteractChecker> checker = SceneObject::create("Checker")->addComponent<ButtonInteractChecker>();
    int presses = 0;
    checker->onClick += [&](const Ref<SceneObject>&) { ++presses; };
    tap("Hail");
    tapAt({5, 5});
    EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, ATooltipsTextGrowsAwayFromItsTarget) {
    // A target at the top leaves room below it, so its tooltip goes down, and one at the bottom
    // sends it up.
    for (const auto& [corner, placeDown] : {std::pair("topLeft", true), std::pair("bottomRight", false)}) {
        SCOPED_TRACE(corner);
        const Ref<RectTransform> target =
            place<RectTransform>(std::string("{name: Target, size: [200, 200], anchor: ") + corner + "}");
        Tooltip::Settings settings;
        settings.description = "Two lines\nof text";
        settings.appendToGO = target->object();
        const Ref<Tooltip> tooltip = Tooltip::show(std::move(settings), target->object());
        runFrames(3);
        // The text's pivot lies on the edge nearest the target, 1 for a tooltip below and 0 for
        // one above, so that further lines push the far edge outwards.
        EXPECT_EQ(tooltip->tooltipText()->rectTransform()->pivot(), Vec2(0.5f, placeDown ? 1.0f : 0.0f));
        const Rect around = target->screenRect();
        const Rect hint = tooltip->rectTransform()->screenRect();
        // Heights count upwards: a tooltip below has its top under the target's bottom edge.
        EXPECT_TRUE(placeDown ? hint.yMax() < around.yMin() : hint.yMin() > around.yMax());
        // Frames run after the closing and the destroying, so that neither is still about when the
        // next round places its own.
        tooltip->close();
        target->object()->destroyNow();
        runFrames(2);
    }
}

TEST_F(ControlsTest, ATooltipsCountdownFillsItsGivenDescription) {
    const std::int64_t now = service<IServerTime>()->now().unixSeconds();
    const struct {
        // Seconds from the opening, while timeEnd is a moment in Unix seconds; a case may give
        // either or both.
        std::optional<int> duration;
        std::optional<std::int64_t> timeEnd;
        std::string preTimerInjection;
        std::string shown;
    } cases[] = {
        {60, std::nullopt, "", "Left 60s!"},
        // Of two countdowns the later one is the one that stays.
        {60, now + 3600, "", "Left 3600s!"},
        {std::nullopt, now + 90, "Sails in", "Left Sails in 90s!"},
    };
    for (const auto& [duration, timeEnd, preTimerInjection, shown] : cases) {
        SCOPED_TRACE(shown);
        const Ref<RectTransform> target = place<RectTransform>("{name: Target, size: [200, 200], anchor: center}");
        Tooltip::Settings settings(target->object(), "never_read");
        settings.title = "Harbour";
        // The time takes the first free place, {0}, unless there is an injection, which then takes
        // {0} and moves the time to {1}. The third case reads "Left Sails in 90s!", with the
        // additional description following directly.
        settings.description = preTimerInjection.empty() ? "Left {0}" : "Left {0} {1}";
        settings.additionalDescription = "!";
        settings.duration = duration;
        settings.timeEnd = timeEnd;
        settings.preTimerInjection = preTimerInjection;
        // Up to the whole second, so that the frames since `now` do not show.
        settings.timerFormat = [](TimeSpan left) {
            // Rounding up makes 59.9 seconds left still read as 60s.
            return toString(static_cast<std::int64_t>(std::ceil(left.totalSeconds()))) + "s";
        };
        const Ref<Tooltip> tooltip = Tooltip::show(std::move(settings), target->object());
        runFrames(3);
        EXPECT_EQ(tooltip->tooltipText()->text(), shown);
        // A ready description means the state's own texts are never looked up.
        EXPECT_TRUE(showsText("Harbour"));
        tooltip->close();
        target->object()->destroyNow();
        runFrames(2);
    }
}

// What it counted down to has come: it goes, rather than stay saying that it will come at no time left. One opened with
// no time left says so.
TEST_F(ControlsTest, ATooltipThatCountsDownClosesWhenItsTimeIsUp) {
    const struct {
        std::optional<int> duration;
        /// From the case's start.
        std::optional<int> endsIn;
        bool staysOpen;
    } cases[] = {{2, std::nullopt, false}, {std::nullopt, 2, false}, {0, std::nullopt, true}};
    for (const auto& [duration, endsIn, staysOpen] : cases) {
        SCOPED_TRACE(duration ? "a duration of " + toString(*duration) : std::string("an end"));
        // Read anew each round, because the rounds before have used up seconds and the end must
        // lie two seconds after this one's start.
        const std::int64_t now = service<IServerTime>()->now().unixSeconds();
        const Ref<RectTransform> target = place<RectTransform>("{name: Target, size: [200, 200], anchor: center}");
        Tooltip::Settings settings(target->object(), "never_read");
        settings.title = "Harbour";
        settings.description = "Sails in {0}";
        settings.duration = duration;
        if (endsIn) {
            settings.timeEnd = now + *endsIn;
        }
        const Ref<Tooltip> tooltip = Tooltip::show(std::move(settings), target->object());
        // One second in, a countdown of two is still running, so the tooltip must show in all
        // three cases.
        runSeconds(1);
        EXPECT_TRUE(showsText("Harbour"));
        // The countdown ticks once a second, and ends on the tick after its last second.
        runSeconds(3);
        EXPECT_EQ(showsText("Harbour"), staysOpen);
        // A countdown that ran out has closed its tooltip already, so the reference and the state
        // are checked before closing; the case without any time left still needs it.
        if (tooltip && tooltip->isShowed()) {
            tooltip->close();
        }
        target->object()->destroyNow();
        runFrames(2);
    }
}

TEST_F(ControlsTest, ATooltipWhoseSettingsNameNoPlaceStandsBesideItsTarget) {
    const Ref<RectTransform> target = place<RectTransform>("{name: Target, size: [200, 200], anchor: center}");
    Tooltip::Settings settings;
    // No appendToGO is set, so the target handed to show has to be enough to place the tooltip.
    settings.description = "A reason";
    const Ref<Tooltip> tooltip = Tooltip::show(std::move(settings), target->object());
    runFrames(3);
    ASSERT_TRUE(tooltip);
    EXPECT_TRUE(tooltip->object()->activeInHierarchy());
    EXPECT_TRUE(showsText("A reason"));
}

TEST_F(ControlsTest, AWaitingButtonShowsAnIndicatorInPlaceOfItsLabel) {
    const Ref<Button> button = place<Button>("{extends: Kit/Button, size: [200, 80]}");
    ButtonWaitExtension::activateButtonWait(button, -40);
    // Waiting also blocks the button, so it cannot be tapped a second time meanwhile.
    EXPECT_FALSE(button->isInteractable());
    EXPECT_FALSE(button->object()->findDescendant("_label")->activeSelf());
    // The indicator is added after the button's own children, which is why it is looked up as the
    // last one.
    EXPECT_EQ(RectTransform::of(button->object()->children().back())->size(), Vec2(40, 40));
}

TEST_F(ControlsTest, DefaultButtonsHandTheSelectionBack) {
    const Ref<SceneObject> before = spawn("{name: Before}");
    // Each default button remembers what was selected when it came. The chain is Before, first,
    // second, and destroying the buttons in the reverse order walks back along it.
    EventSystem::current().setSelectedObject(before);
    const Ref<DefaultButton> first = place<DefaultButton>("{extends: Kit/Button, DefaultButton: {}}");
    const Ref<DefaultButton> second = place<DefaultButton>("{extends: Kit/Button, DefaultButton: {}}");
    EXPECT_EQ(EventSystem::current().selectedObject(), second->object());
    second->object()->destroyNow();
    EXPECT_EQ(EventSystem::current().selectedObject(), first->object());
    first->object()->destroyNow();
    EXPECT_EQ(EventSystem::current().selectedObject(), before);

    // One that started with nothing selected clears the selection when it goes.
    EventSystem::current().setSelectedObject(nullptr);
    const Ref<DefaultButton> alone = place<DefaultButton>("{extends: Kit/Button, DefaultButton: {}}");
    EXPECT_EQ(EventSystem::current().selectedObject(), alone->object());
    alone->object()->destroyNow();
    EXPECT_FALSE(EventSystem::current().selectedObject());
}

TEST_F(ControlsTest, ACheckBoxStartsQuietlyAndReportsEachTap) {
    const Ref<CheckBox> box =
        place<CheckBox>("{extends: GUI/Widgets/CheckBox, name: Agree, CheckBox: {defaultValue: true}}");
    List<bool> changes;
    // The box is checked from its default value, so the first tap reports false and the second
    // true; the handler hears the new value and not the old one.
    box->onChange += [&](bool checked) { changes.push_back(checked); };
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->object()->findDescendant("checkImage")->activeSelf());
    EXPECT_TRUE(changes.empty());
    tap("Agree");
    tap("Agree");
    EXPECT_EQ(changes, (List<bool>{false, true}));
}

TEST_F(ControlsTest, OnlyTheLandmarkParameterActsWhateverItsCaseAndBlanks) {
    // A parameter has to match as a whole, so "landmarks" does not count. Case is ignored, and so
    // are blanks inside the word, which lets "land mark" through.
    const struct {
        std::string_view parameters;
        bool shown;
    } cases[] = {{"", false}, {"night, landmarks", false}, {"LANDMARK, night", true}, {"night, land mark", true}};
    for (const auto& [parameters, shown] : cases) {
        // Spawned inactive and before the parameters are set, so it can come to show only by the
        // parameters reaching an object that is switched off.
        const Ref<SceneObject> landmark = spawn("{name: Landmark, active: false}");
        SceneParameters::setParameters(parameters);
        EXPECT_EQ(landmark->activeSelf(), shown) << parameters;
        landmark->destroyNow();
    }
}

TEST_F(ControlsTest, TheGlintSweepsUnlessItsGroupIsOff) {
    const auto group =
        place<CanvasGroup>("{size: [900, 100], CanvasGroup: {}, children: [{use: GUI/BlinkEffectContainer}]}");
    const Ref<Image> glint = group->getComponentInChildren<Image>();
    runSeconds(1);
    // After one second the glint stands at 980; another 2.4 seconds later it is below 600, which
    // shows that it has moved.
    EXPECT_NEAR(glint->rectTransform()->anchoredPosition().x, 980, 0.1);
    runSeconds(2.4f);
    EXPECT_LT(glint->rectTransform()->anchoredPosition().x, 600);
    // Turning the group off disables the image itself, so the glint disappears and is not left
    // standing in the middle of its sweep.
    group->setInteractable(false);
    runFrames();
    EXPECT_FALSE(glint->enabled());
}

TEST_F(ControlsTest, TabsFollowTapsAndAvailability) {
    // The window gives texts for upper and lower but none for Hold, which is the cause of the
    // error expected below.
    const Ref<SceneObject> window = spawn(R"(
fill: true
GUILocalized: {localizedTabs: {upper: interface/bad_connection, lower: interface/bad_connection}}
children: [{name: Divider, size: 1}, {name: Page, size: 1}])",
                                          canvas);
    List<Deck> open{Deck::Upper, Deck::Lower, Deck::Hold};
    // The check reads the list by reference each time it is asked, so assigning to the list later
    // changes which tabs are available at the next refresh.
    const auto tabs = TabPanel::createAfterDivider(window)->init<Deck>([&](Deck deck) { return open.contains(deck); });
    expectError("missing localization for 'Hold' tab");
    // The panel is put between Divider and Page and not at the end of the window.
    EXPECT_EQ(window->child(1)->name(), "Tabs");
    EXPECT_NE(textAt("Tabs/Lower"), "Lower");
    List<Deck> selected;
    tabs->onSelected += [&](Deck deck) { selected.push_back(deck); };

    // With nothing selected, the refresh picks the first available tab, Upper, and reports it.
    tabs->refresh();
    tap("Tabs/Hold");
    // Tapping the tab that is already selected reports nothing, hence a single Hold in the
    // expected list.
    tap("Tabs/Hold_Selected");
    // The selected tab is no longer available, so the refresh moves the selection to Lower. With
    // just one tab left there is nothing to choose, and the panel hides.
    open = {Deck::Lower};
    tabs->refresh();
    EXPECT_THAT(selected, ElementsAre(Deck::Upper, Deck::Hold, Deck::Lower));
    EXPECT_FALSE(tabs->tabButton(Deck::Hold)->isSelected());
    EXPECT_FALSE(tabs->object()->activeSelf());
}

TEST_F(ControlsTest, LightGroupsPlaceTheirShownElements) {
    // The first word picks the kind of group and the rest are its settings; the positions are the
    // elements' centres from the top left. Constant size steps by 100 + 10, giving 50, 160, 270.
    // Automatic padding shares the spare 400 - 300 over two gaps, giving 50, 200, 350. Source size
    // keeps the width of 20 and steps by 30. Shrunk content divides 320 less two paddings by
    // three, so each element is 100 high and the centres lie 110 apart.
    const std::pair<std::string, List<Vec2>> cases[] = {
        {"Horizontal itemAlign: ConstantSize", {{50, -25}, {160, -25}, {270, -25}}},
        {"Horizontal orientation: RightToLeft", {{350, -25}, {240, -25}, {130, -25}}},
        {"Horizontal itemAlign: AutoPadding, ShrinkHeight: true", {{50, -160}, {200, -160}, {350, -160}}},
        {"Horizontal itemAlign: SourceSize, inverseChildOrder: true", {{70, -10}, {40, -10}, {10, -10}}},
        {"Vertical orientation: BottomToTop", {{50, -295}, {50, -235}, {50, -175}}},
        {"Vertical itemAlign: ShrinkContent", {{50, -50}, {50, -160}, {50, -270}}},
    };
    for (const auto& [setting, expected] : cases) {
        // Splits the setting at its first blank: the part before completes the component's name,
        // and the part from there on joins the component's fields.
        const std::size_t blank = setting.find(' ');
        const auto group = place<LightLayoutGroup>(
            "{size: [400, 320], children: [{size: 20, active: false}, {size: 20, repeat: 3}], " +
            setting.substr(0, blank) +
            "LightLayoutGroup: {elementWidth: 100, elementHeight: 50, minPadding: 10, ignoreDeactivated: true," +
            setting.substr(blank) + "}}");
        List<Vec2> positions;
        // Starts at 1 because child 0 is inactive; as deactivated elements are ignored, it must
        // take no place in the row either.
        for (int child = 1; child <= 3; ++child) {
            positions.push_back(RectTransform::of(group->object()->child(child))->anchoredPosition());
        }
        EXPECT_EQ(positions, expected) << setting;
    }
}

TEST_F(ControlsTest, ALightGroupForgetsOneRecordOfAnElementAtATime) {
    const auto group =
        place<LightLayoutGroup>("{size: [400, 100], children: [{size: 20, repeat: 3}], "
                                "HorizontalLightLayoutGroup: {elementWidth: 100, elementHeight: 50, minPadding: 10}}");
    const Ref<SceneObject> first = group->object()->child(0);
    // The group has taken in its children already, so this gives the first one a second record.
    group->AddElement(first);
    EXPECT_TRUE(group->DeleteElement(first));
    runFrames(1);
    // The record added last still places the element, now at the end of the row.
    EXPECT_EQ(RectTransform::of(first)->anchoredPosition(), Vec2(270, -25));
    // With the earlier record gone, the second child moves up to the front of the row.
    EXPECT_EQ(RectTransform::of(group->object()->child(1))->anchoredPosition(), Vec2(50, -25));
    EXPECT_FALSE(group->DeleteElements({SceneObject::create("Stranger")})) << "nothing left to lay out";
}

TEST_F(ControlsTest, AGridRulesItsRectangle) {
    const auto grid = place<GUIGrid>("{size: [100, 45], GUIGrid: {}, children: [{name: _line, active: false}]}");
    // One template line, then three lines across and six upright ones. The template is inactive
    // and stays as child 0, so the lines across are children 1 to 3 and the upright ones 4 to 9.
    ASSERT_EQ(grid->object()->childCount(), 1 + 3 + 6);
    EXPECT_EQ(RectTransform::of(grid->object()->child(3))->size(), Vec2(100, 1));
    // The last upright line is centred on the right edge, so half of its single unit lies inside:
    // 100 - 0.5.
    EXPECT_EQ(RectTransform::of(grid->object()->child(9))->offsetMin(), Vec2(99.5f, 0));
}

// The title keeps its least width and asks for its whole text; the owner's name is promised only what the title, the
// close button and the ellipsis leave of the row.
TEST_F(ControlsTest, AnOwnersNameIsPromisedOnlyWhatTheRestOfItsRowLeaves) {
    const auto row = place<TextEllipsisLayoutGroup>(R"(
        {size: [600, 80],
         TextEllipsisLayoutGroup: {titleLayout: Title, title: Title, ownerLayout: Owner, owner: Owner},
         children: [{name: Title, size: [100, 80], LayoutElement: {}, Text: {text: Charts, fontSize: 40}},
                    {name: Owner, size: [100, 80], LayoutElement: {},
                     Text: {text: Marlowe Ashby, fontSize: 40, wrap: false, ellipsis: true}}]})");
    const auto layout = [&](std::string_view name) {
        return row->object()->findDescendant(name)->getComponent<LayoutElement>();
    };
    // Measured from the text itself, as the widths depend on the font.
    const float ownerNeeds = row->object()->findDescendant("Owner")->getComponent<Text>()->preferredWidth();
    const float titleNeeds = row->object()->findDescendant("Title")->getComponent<Text>()->preferredWidth();
    // These two bounds keep the test meaningful: the name must need more than the 160 left in a
    // row of 600, and less than the 560 left in a row of 1000.
    ASSERT_GT(ownerNeeds, 160);
    ASSERT_LT(ownerNeeds, 560);
    EXPECT_EQ(layout("Title")->minWidth(), 250);
    EXPECT_EQ(layout("Title")->preferredWidth(), titleNeeds);
    EXPECT_EQ(layout("Owner")->minWidth(), 160) << "600 less the 440 kept for the rest";

    row->rectTransform()->setSizeDelta({1000, 80});
    // The minimum is worked out again with the layout, so a frame has to pass after the resizing.
    runFrames(1);
    EXPECT_EQ(layout("Owner")->minWidth(), ownerNeeds) << "the whole name fits";
}

TEST_F(ControlsTest, ThePickerSettlesOnAWholeNumber) {
    const Ref<ClampedScroll> picker = place<ClampedScroll>("{extends: Kit/NumberPicker, name: Age}");
    // The id counts from zero, so the picker starts on id 15 for the number 16.
    EXPECT_EQ(picker->currentId() + 1, 16);
    for (const float distance : {100.0f, -70.0f, 45.0f}) {
        const int before = picker->currentId();
        flick("Age", {0, distance});
        runSeconds(4);
        // The product is positive only if the id changed, and changed in the direction of the
        // flick.
        EXPECT_GT((picker->currentId() - before) * distance, 0);
        // Rows are 110 high, so a settled list stands at a whole multiple of that: id 15 belongs
        // to 1650.
        EXPECT_NEAR(picker->content->anchoredPosition().y, picker->currentId() * 110, 0.01);
    }
    // A mouse's wheel moves the list as a drag does, and it too must leave a whole number in the window.
    for (const float notches : {-1.0f, 2.0f}) {
        const int before = picker->currentId();
        turnWheel("Age", notches);
        runSeconds(1);
        // The wheel runs the other way round: notches below zero raise the id, so here the product
        // must be negative.
        EXPECT_LT((picker->currentId() - before) * notches, 0);
        EXPECT_NEAR(picker->content->anchoredPosition().y, picker->currentId() * 110, 0.01);
    }
}

TEST_F(ControlsTest, AnInnerViewPassesOnOnlyDragsAcrossIt) {
    // The inner list scrolls up and down inside an outer one that scrolls sideways. The inner one
    // is 1600 wide in a view of 800, which gives the outer list room to move.
    const Ref<ScrollRect> outer = place<ScrollRect>(R"(
extends: Kit/HorizontalList
name: Outer
size: 800
children:
  - {use: Kit/VerticalList, name: Inner, size: [1600, 700], children: [{size: 2000}],
     ScrollTransfer: {target: /, dontTransferIfUse: true}})");
    // Mostly along the inner list's own direction, so the small sideways part must not reach the
    // outer one.
    drag("Inner", {-10, 100});
    EXPECT_EQ(outer->content()->anchoredPosition().x, 0);
    drag("Inner", {-100, 10});
    EXPECT_LT(outer->content()->anchoredPosition().x, -150);
}

TEST_F(ControlsTest, OnlyAQuickStraightStrokeIsASwipe) {
    List<Swipe::SwipeDirection> swipes;
    place<Swipe>("{fill: true, Swipe: {}}")->onSwipe += [&](Swipe::SwipeDirection way) { swipes.push_back(way); };
    // Of the five strokes the first and the last count. The second is just 49 long, the third
    // strays 60 to the side over its 200, and the fourth takes half a second.
    dragBetween({400, 400}, {600, 410});
    dragBetween({400, 400}, {449, 400});
    dragBetween({400, 400}, {600, 460});
    dragBetween({400, 400}, {200, 400}, 0.5f);
    // Heights count upwards, so going from 400 to 200 is a stroke down.
    dragBetween({400, 400}, {400, 200});
    EXPECT_THAT(swipes, ElementsAre(Swipe::SwipeDirection::Right, Swipe::SwipeDirection::Down));
}

TEST_F(ControlsTest, PageButtonsShowOnlyWhereThereIsAPage) {
    const Ref<PaginationPanel> pages = place<PaginationPanel>("extends: Kit/Pagination");
    List<int> shown;
    pages->onPageChange += [&](int page) { shown.push_back(page); };
    // Three pages with the last one current, as pages count from zero; the refresh reports page 2
    // itself, which is the first entry expected below.
    pages->refresh(3, 2);
    EXPECT_FALSE(canTap("_nextPage"));
    tap("_previousPage");
    // The text counts from one, so page 1 reads as "2/3".
    EXPECT_EQ(textAt("_pageNumberText"), "2/3");
    tap("_previousPage");
    EXPECT_FALSE(canTap("_previousPage"));
    EXPECT_THAT(shown, ElementsAre(2, 1, 0));
}

TEST_F(ControlsTest, TheKitsControlsLookRight) {
    spawn("{extends: Kit/Panel}", canvas);
    const auto tabs = place<TabPanel>("{extends: GUI/Widgets/TabPanel, fill: [0, 200, 0, ~], height: 132}");
    tabs->init({"Crew", "Cargo", "Gems and skills", "Charts", "Log", "Rivals"});
    tabs->setCurrent(1);
    place<ClampedScroll>("{extends: Kit/NumberPicker}");
    // In the middle of its range, page 3 of 12 has a neighbour on either side, so both page
    // buttons are in the picture and the text reads "4/12".
    place<PaginationPanel>("{extends: Kit/Pagination, position: [0, -400]}")->refresh(12, 3);
    checkLooks("Controls");
}

} // namespace
} // namespace tw
