#include "ControlsTest.h"
#include "engine/ui/Graphic.h"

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
    {"GUI/Widgets/ChatMessageItem", "_messageArea/_writerButton"},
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

} // namespace
} // namespace tw
