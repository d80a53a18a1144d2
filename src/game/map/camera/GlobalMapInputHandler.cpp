/*
 * Collects the drag events of a frame and raises them together, so that two moving fingers become
 * one pinch instead of two drags. Presses and lifts are passed on at once, and objects lying on
 * the map send their events to the same handler.
 */
#include "game/map/camera/GlobalMapInputHandler.h"

#include "game/core/scene/SceneObjects.h"

namespace tw {
namespace {

// Without a map input in the scene the event is dropped.
void redirect(void (GlobalMapInputHandler::*handle)(PointerEventData&), PointerEventData& event) {
    if (const Ref<GlobalMapInputHandler> input = SceneObjects::MapInput::instance()) {
        (*input.*handle)(event);
    }
}

} // namespace

TW_TABLE(GlobalMapInputHandler) {}

void GlobalMapInputHandler::frameUpdate() {
    // The lists are emptied before any listener runs, so events that arrive meanwhile wait for the
    // next frame.
    const auto begun = std::exchange(_beginDrags, {});
    const auto moved = std::exchange(_drags, {});
    const auto ended = std::exchange(_endDrags, {});
    if (!begun.empty()) {
        BeginDrag(*begun.front());
    }
    if (moved.count() == 1) {
        Drag(*moved.front());
    } else if (moved.count() > 1) {
        const Vec2 apart = moved[0]->position - moved[1]->position;
        // Fingers 100 pixels apart that each move 5 outwards give 110, so the pinch reports a
        // delta of 10.
        const Vec2 nextApart = apart + moved[0]->delta - moved[1]->delta;
        Pinch({apart.length(), nextApart.length() - apart.length(), moved[0], moved[1]});
    }
    if (!ended.empty()) {
        EndDrag(*ended.front());
    }
}

TW_TABLE(GlobalMapInputRedirect) {}

void GlobalMapInputRedirect::onPointerDown(PointerEventData& event) {
    redirect(&GlobalMapInputHandler::onPointerDown, event);
}

void GlobalMapInputRedirect::onPointerUp(PointerEventData& event) {
    redirect(&GlobalMapInputHandler::onPointerUp, event);
}

void GlobalMapInputRedirect::onBeginDrag(PointerEventData& event) {
    redirect(&GlobalMapInputHandler::onBeginDrag, event);
}

void GlobalMapInputRedirect::onDrag(PointerEventData& event) {
    _isDragging = true;
    redirect(&GlobalMapInputHandler::onDrag, event);
}

void GlobalMapInputRedirect::onEndDrag(PointerEventData& event) {
    _isDragging = false;
    redirect(&GlobalMapInputHandler::onEndDrag, event);
}

} // namespace tw
