#include "ControlsTest.h"
#include "engine/ui/Graphic.h"
#include "support/game/InterfaceChecks.h"

namespace tw {
namespace {

/// Where a finger reaches a control: every graphic of it that takes touches, in the interface's units.
Rect hitArea(const Ref<SceneObject>& control) {
    Rect area;
    for (const Ref<Graphic>& graphic : control->getComponentsInChildren<Graphic>()) {
        if (!graphic->raycastTarget()) {
            continue;
        }
        const Rect box = graphic->rectTransform()->screenRect();
        area = area.empty() ? box : area.united(box);
    }
    // One pixel of the stage is two units.
    return {area.x * 2, area.y * 2, area.width * 2, area.height * 2};
}

struct SmallControl {
    const char* widget;
    const char* control;
};

// Controls that are drawn smaller than a fingertip and reach one by a hit area of their own, and fields that were
// drawn too low.
const SmallControl kSmallControls[] = {
    {"GUI/Widgets/ChatMessageItem", "_messageArea/_profile/AvatarHolder/avatar"},
    {"GUI/Widgets/ChatMessageItem", "_messageArea/_profile/Lines/_nickName"},
    {"GUI/Widgets/RentHeroItem", "_priceInput"},
    {"GUI/Widgets/TreasureHunt/EventCard", "_hideShowPartiesBtn"},
    {"GUI/Widgets/TreasureHunt/EventCard", "Turns/_progressTooltipButton"},
    {"GUI/Widgets/GUIInfoTactic", "tacticInfo/_infoButton"},
};

TEST_F(ControlsTest, SmallControlsStillTakeAFingertip) {
    for (const SmallControl& entry : kSmallControls) {
        SCOPED_TRACE(std::string(entry.widget) + " " + entry.control);
        const Ref<SceneObject> widget = spawn(std::string("{name: Widget, use: ") + entry.widget + "}", canvas);
        runFrames(2);
        const Ref<SceneObject> control = widget->find(entry.control);
        ASSERT_TRUE(control);
        const Rect area = hitArea(control);
        EXPECT_GE(area.width, 130);
        EXPECT_GE(area.height, 130);
        widget->destroy();
        runFrames(1);
    }
}

struct TargetCase {
    const char* control;
    bool tooSmall;
};

// What the gallery's check of touch targets holds each control to: its hit area through its parents' scales, and only
// where a finger can reach it.
const TargetCase kTargetCases[] = {
    {"{name: Probe, use: Kit/IconButton, size: 72}", true},
    {"{name: Probe, use: Kit/IconButton, size: 72, children: [{name: HitArea, fill: -29, Image: {color: clear}}]}",
     false},
    {"{name: Probe, use: Kit/IconButton, size: 200, scale: 0.5}", true},
    {"{name: Probe, use: Kit/Button, size: [520, 136]}", false},
    {"{name: Probe, use: Kit/IconButton, size: 72, ButtonExtended: {_interactable: false}}", false},
    {"{name: Probe, size: 400, CanvasGroup: {blocksRaycasts: false}, children: [{use: Kit/IconButton, size: 72}]}",
     false},
    {"{name: Probe, size: 400, RectMask: {}, children: [{use: Kit/Button, anchor: bottom, size: [400, 136], position: "
     "[0, -80]}]}",
     true},
};

TEST_F(ControlsTest, TheTouchCheckFindsTheTargetsThatAFingerMisses) {
    for (const TargetCase& entry : kTargetCases) {
        SCOPED_TRACE(entry.control);
        const Ref<SceneObject> probe = spawn(entry.control, canvas);
        runFrames(2);
        const bool reported = InterfaceChecks::targetsTooSmall().any(
            [](const std::string& fault) { return fault.find("/Probe") != std::string::npos; });
        EXPECT_EQ(reported, entry.tooSmall);
        probe->destroy();
        runFrames(1);
    }
}

} // namespace
} // namespace tw
