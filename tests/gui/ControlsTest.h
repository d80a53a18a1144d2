#pragma once

#include "engine/ui/RectTransform.h"
#include "support/game/ScreenTest.h"

namespace tw {

/// A stage with a bare canvas for controls to stand on. One pixel of the screen is two units.
class ControlsTest : public ScriptedScreenTest {
protected:
    ControlsTest() {
        openStage();
        waitForInterface();
        canvas = spawn("{name: Board, Canvas: {}, GraphicRaycaster: {}}");
    }

    template <class T>
    Ref<T> place(std::string_view yaml) {
        const Ref<SceneObject> object = spawn(yaml, canvas);
        runFrames(2);
        return object->getComponentInChildren<T>(true);
    }

    static List<int> upTo(int count) {
        List<int> numbers;
        for (int number = 0; number < count; ++number) {
            numbers.push_back(number);
        }
        return numbers;
    }

    Ref<SceneObject> canvas;
};

} // namespace tw
