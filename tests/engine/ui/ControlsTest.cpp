/*
 * Drives the UI controls with simulated touches, keys, wheel turns and typing, then checks what
 * the screen shows and what the listeners hear. A test builds a canvas from a YAML list through
 * the shared fixture, finds its objects by name, sends input and reads the result. Where a fade, a
 * spring or a layout needs time, frames or seconds are run before the reading. Drags and flicks
 * are given in pixels, but boxes and scroll positions in units, two to a pixel.
 */
#include "CanvasTest.h"

#include "base/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace tw {
namespace {

using Controls = CanvasTest;

/// A view 400 high over ten rows of 100, with a scrollbar.
constexpr const char* kList = R"(
- name: List
  size: 400
  Image: {}
  ScrollRect: {}
  children:
    - name: _content
      fill: [0, 0, 0, ~]
      VerticalLayoutGroup: {}
      ContentSizeFitter: {vertical: Preferred}
      children: [{name: Row, size: [400, 100], repeat: 10}]
    - {name: _verticalScrollbar, fill: [~, 0, -60, 0], width: 40, Image: {}, Scrollbar: {}, children: [{name: _handle}]})";

TEST_F(Controls, AButtonLooksPressedAndClicksOnlyWhileInteractable) {
    const Ref<SceneObject> root =
        show("- {name: Panel, CanvasGroup: {}, children: [{name: Ok, size: 200, Image: {}, Button: {}}]}");
    const Ref<Button> button = get<Button>("Ok");
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Input::pressTouch(0, pointOn("Ok"));
    // The tint is compared exactly, so the wait has to outlast the fade to the pressed colour.
    runSeconds(0.2f);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().pressed);
    Input::releaseTouch(0, pointOn("Ok"));
    runFrames();
    // Enter counts as the second click, after the one from lifting the finger.
    pressEnter();
    EXPECT_EQ(clicks, 2);

    // Spawned last under the root, the cover paints over the button; it must be gone before the
    // group's switch is tested.
    const Ref<SceneObject> cover = spawn("{Image: {}}", root);
    pressEnter();
    EXPECT_EQ(clicks, 2) << "Enter does not get past a cover";
    cover->destroyNow();

    // The switch is on the panel's group, not on the button, so the disabled tint shows that the
    // button heeds its ancestors.
    get<CanvasGroup>("Panel")->setInteractable(false);
    runSeconds(0.2f);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().disabled);
    tap("Ok");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    show(R"(
- ToggleGroup: {}
  HorizontalLayoutGroup: {}
  children:
    - {name: A, size: 200, Image: {}, Toggle: {isOn: true}, children: [{name: _checkmark}]}
    - {name: B, size: 200, Image: {}, Toggle: {}})");
    std::string changes;
    get<Toggle>("A")->onValueChanged += [&](bool on) { changes += on ? "A" : "a"; };
    get<Toggle>("B")->onValueChanged += [&](bool on) { changes += on ? "B" : "b"; };
    tap("B");
    tap("B");
    // A reports off before B reports on, and the second tap on B is silent, because the group will
    // not let its last toggle go.
    EXPECT_EQ(changes, "aB");
    EXPECT_FALSE(objectAt("A")->find("_checkmark")->activeSelf());
    get<Toggle>("B")->group()->allowSwitchOff = true;
    tap("B");
    EXPECT_EQ(changes, "aBb");
}

TEST_F(Controls, ASliderFollowsTheFingerInWholeSteps) {
    show(R"(
- name: Amount
  size: [1000, 100]
  Image: {}
  Slider: {minValue: 10, maxValue: 20, value: 10, wholeNumbers: true}
  children: [{name: _fill}, {name: _handle, size: 60}])");
    // 110 pixels are 220 units, so from the middle, at 500 of 1000, the finger ends at 720: 10 +
    // 0.72 * 10 = 17.2, rounded to 17.
    drag("Amount", {110, 0});
    EXPECT_EQ(get<Slider>("Amount")->value(), 17);
    // Both parts sit at the rounded value, not under the finger: the fill is 0.7 * 1000 wide, and
    // the handle of 60 is centred on 700, which puts its left edge at 670.
    EXPECT_EQ(boxOf("_fill"), (std::array{0, 0, 700, 100}));
    EXPECT_EQ(boxOf("_handle"), (std::array{670, 20, 60, 60}));
    get<Slider>("Amount")->setMaxValue(15);
    EXPECT_EQ(get<Slider>("Amount")->value(), 15);
}

TEST_F(Controls, AScrollViewDragsCoastsAndSpringsBack) {
    show(kList);
    const Ref<ScrollRect> list = get<ScrollRect>("List");
    // Grows as the content moves up: 0 at the top, and 600 at the end, which is 1000 of rows less
    // the 400 of the view.
    const auto scrolled = [&] { return list->content()->anchoredPosition().y; };
    drag("List", {0, 150});
    runSeconds(1);
    EXPECT_NEAR(scrolled(), 270, 1) << "all but the step that began the drag";

    list->setVerticalNormalizedPosition(1);
    flick("List", {0, 50});
    const float atRelease = scrolled();
    runSeconds(4);
    EXPECT_GT(scrolled(), atRelease + 100);
    // Compared exactly, so coasting must come to a full stop and not creep on.
    EXPECT_EQ(list->velocity, Vec2::zero());

    list->setVerticalNormalizedPosition(1);
    flick("List", {0, -200});
    // The finger pulls 400 units past the top, but the content gives way by less than half of
    // that.
    EXPECT_LT(scrolled(), -50);
    EXPECT_GT(scrolled(), -200);
    runSeconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.1);

    list->movement = ScrollMovement::Clamped;
    flick("List", {0, -200});
    EXPECT_NEAR(scrolled(), 0, 0.1);
    turnWheel("List", -50);
    EXPECT_NEAR(scrolled(), 600, 0.1);
}

TEST_F(Controls, AScrollViewAndItsBarFollowEachOtherAndAResizeIsReported) {
    show(kList);
    const Ref<ScrollRect> list = get<ScrollRect>("List");
    // The handle shows the visible share of the content: 400 of 1000, so 160 of the bar's 400.
    EXPECT_EQ(boxOf("_handle"), (std::array{0, 0, 40, 160}));
    const Vec2 handle = get<RectTransform>("_handle")->screenRect().center();
    // 60 pixels are 120 units, half of the 240 that the handle is free to travel.
    dragBetween(handle, handle - Vec2(0, 60));
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.5, 0.01);

    // The listener is added after the drag, so that the drag's own reports are not counted.
    int reports = 0;
    list->onValueChanged += [&] { ++reports; };
    runFrames(3);
    EXPECT_EQ(reports, 0);
    // An eleventh row makes the content 1100 high; the new layout must be reported once, not again
    // in each frame.
    instantiate(objectAt("Row"), list->content());
    runFrames(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(Controls, ADropdownPicksAnOptionOrClosesOnATapOutside) {
    show(R"(
- name: Wind
  size: [400, 100]
  Image: {}
  Dropdown: {options: [North, South]}
  children:
    - {name: _caption, Text: {}}
    - name: _list
      anchor: bottom
      pivot: top
      size: [400, 200]
      VerticalLayoutGroup: {}
      children: [{name: _item, size: [400, 100], Toggle: {}, Text: {}}])");
    tap("Wind");
    tap("South");
    EXPECT_EQ(get<Dropdown>("Wind")->value(), 1);
    EXPECT_EQ(textAt("_caption"), "South");
    tap("Wind");
    tapAt({10, 10});
    EXPECT_FALSE(get<Dropdown>("Wind")->isOpen());
    EXPECT_EQ(get<Dropdown>("Wind")->value(), 1);
}

TEST_F(Controls, AnInputFieldEditsScrollsAndCancels) {
    show(R"(
- name: Name
  size: [300, 100]
  Image: {}
  InputField: {characterLimit: 30}
  children: [{name: _placeholder, Text: {text: Your name}}, {name: _label, Text: {wrap: false, alignment: left}}])");
    const Ref<InputField> field = get<InputField>("Name");
    List<std::string> finished;
    field->onEndEdit += [&](const std::string& text) { finished.push_back(text); };
    type("Name", "<b>Ann");
    EXPECT_EQ(textAt("_label"), "<b>Ann");
    EXPECT_FALSE(showsText("Your name"));
    pressEnter();

    // 31 characters are typed and the last is refused. The limit counts characters, not bytes, of
    // which the four Cyrillic letters take two each.
    type("Name", "Анна of the seven seas and more");
    EXPECT_EQ(text::length(field->text()), 30);
    // The text is wider than the field, so the label shows its end, where the typing goes on.
    EXPECT_TRUE(textAt("_label").ends_with("and mor"));
    EXPECT_EQ(overflowingLabels(), List<std::string>());
    pressBack();
    EXPECT_FALSE(Input::keyDown(Key::Escape)) << "the keyboard takes the back key";

    type("Name", "Bo");
    tapAt({10, 10});
    // The back key ends the edit too, but with the text from before it, hence the second "<b>Ann".
    EXPECT_EQ(finished, (List<std::string>{"<b>Ann", "<b>Ann", "Bo"}));
    EXPECT_FALSE(OnScreenKeyboard::visible());
}

TEST_F(Controls, APollerSeesTheFinishedKeyboardWhileTheFieldStillHasTheFocus) {
    struct Sender : Component {
        void frameUpdate() override {
            const Ref<InputField> field = getComponent<InputField>();
            // Both conditions must hold in one frame: if the field let go of the focus as soon as
            // the keyboard was done, this would never send.
            if (field->isFocused() && field->keyboard()->status() == KeyboardStatus::Done) {
                // Appended, so that a message sent twice would show as "ahoyahoy".
                sent += field->keyboard()->text();
                // Emptied on the keyboard, from where it has to reach the field's own text.
                field->keyboard()->setText("");
            }
        }
        std::string sent;
    };
    show("- {name: Chat, size: [600, 100], InputField: {}, children: [{name: _label, Text: {}}]}");
    const Ref<Sender> sender = objectAt("Chat")->addComponent<Sender>();
    type("Chat", "ahoy");
    pressEnter();
    runFrames(2);
    EXPECT_EQ(sender->sent, "ahoy");
    EXPECT_EQ(get<InputField>("Chat")->text(), "");
}

} // namespace
} // namespace tw
