#include "game/gui/core/loader/GUICanvasGlobalContainer.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/effects/LetterBox.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

// Every part may be missing: whoever uses one checks for it.
TW_TABLE(GUICanvasGlobalContainer) {
    TW_OPTIONAL(debugPanel, fpsCounter, UICamera, letterBox, statsPanel, notificationQueue, _canvas, _toppingContainer);
}
TW_FIELDS(GUICanvasSetter, _canvas);

// Both are reached through the container's own canvas rather than a search by name: the scene-object cache finds the
// container again once the permanent scene has been reloaded, so nothing stale is kept here.
Ref<RectTransform> GUICanvasGlobalContainer::windowsContainer() {
    return RectTransform::of(globalCanvas());
}

Ref<Canvas> GUICanvasGlobalContainer::globalCanvas() {
    const Ref<GUICanvasGlobalContainer> container = SceneObjects::GlobalCanvas::instance();
    return container ? container->_canvas : nullptr;
}

Ref<Canvas> GUICanvasGlobalContainer::toppingContainer() {
    const Ref<GUICanvasGlobalContainer> container = SceneObjects::GlobalCanvas::instance();
    return container ? container->_toppingContainer : nullptr;
}

void GUICanvasGlobalContainer::whenStarted() {
    if (_toppingContainer) {
        GUIUtils::sort(_toppingContainer, GUIConstant::Sorting::BlockingObjects);
    }
    if (_canvas) {
        GUIUtils::sort(_canvas, GUIConstant::Sorting::GlobalCanvas);
    }
    if (UICamera) {
        UICamera->object()->setActive(true);
    }
}

void GUICanvasSetter::whenCreated() {
    GUIUtils::sort(_canvas, GUIConstant::Sorting::RegionCanvas);
    startRoutine(bindWhenPossible());
}

Routine GUICanvasSetter::bindWhenPossible() {
    while (!SceneObjects::GlobalCanvas::instance()) {
        co_await nextFrame;
    }
    for (const Ref<Canvas>& canvas : getComponentsInChildren<Canvas>()) {
        canvas->setCamera(SceneObjects::GlobalCanvas::instance()->UICamera);
    }
}

} // namespace tw
