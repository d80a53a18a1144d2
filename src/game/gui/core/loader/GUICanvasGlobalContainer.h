#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Camera;
class Canvas;
class LetterBox;
class RectTransform;
class StatsPanel;

/// The permanent canvas that all windows hang under, with what lives on it. `SceneObjects::GlobalCanvas` finds it.
class GUICanvasGlobalContainer : public Component {
    TW_CLASS(GUICanvasGlobalContainer, Component);

    static constexpr char GlobalCanvasName[] = "GlobalCanvas";

    // None until the permanent scene is loaded.
    static Ref<RectTransform> windowsContainer();
    static Ref<Canvas> globalCanvas();
    /// Above every window.
    static Ref<Canvas> toppingContainer();

    /// The developer's panel and the frame counter, which a player's build leaves out.
    Ref<SceneObject> debugPanel;
    Ref<SceneObject> fpsCounter;
    Ref<Camera> UICamera;
    Ref<LetterBox> letterBox;
    Ref<StatsPanel> statsPanel;
    /// Where the toasts queue up; the notification services find their queues on it each time.
    Ref<SceneObject> notificationQueue;

protected:
    /// Sorts the canvases and wakes the camera, each only when it is there: a canvas for a test may have none.
    void whenStarted() override;

private:
    Ref<Canvas> _canvas;
    /// For what blocks input: it is sorted above the windows.
    Ref<Canvas> _toppingContainer;
};

/// On the root canvas of a screen's scene: sorts it below the windows and shows it through the interface camera.
class GUICanvasSetter : public Component {
    TW_CLASS(GUICanvasSetter, Component);

protected:
    void whenCreated() override;

private:
    Routine bindWhenPossible();

    Ref<Canvas> _canvas;
};

} // namespace tw
