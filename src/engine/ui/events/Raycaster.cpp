/*
 * Answers which objects lie under a screen point, either by walking the scene tree below a canvas
 * or by casting a ray at colliders. Raycasters enter a shared list when enabled and leave it when
 * disabled, and `all()` hands out that list. `GraphicRaycaster` turns the point into a ray, lets
 * `GraphicSearch` collect the graphics it hits in painting order, and reverses them so that the
 * front one comes first. `PhysicsRaycaster` leaves the search to `Physics`, limited to the layers
 * and the range of its camera.
 */
#include "engine/ui/events/Raycaster.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/physics/Collider.h"
#include "engine/render/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/draw/CanvasNode.h"

namespace tw {
namespace {

List<Ref<Raycaster>>& enabledRaycasters() {
    static List<Ref<Raycaster>> raycasters;
    return raycasters;
}

/// Finds the graphics of one canvas that a ray hits, in painting order.
class GraphicSearch {
public:
    GraphicSearch(const Canvas& canvas, const Ray& ray) : _canvas(canvas), _ray(ray) {}

    List<Ref<SceneObject>> run() {
        // What lies above the canvas has its say too, outermost first.
        List<const SceneObject*> ancestors;
        for (auto* above = _canvas.object()->parentPointer(); above; above = above->parentPointer()) {
            ancestors.insertAt(0, above);
        }
        Reach reach;
        // Folds the ancestors' state down to the canvas, so that a disabled canvas, a mask or a
        // group further up counts here too.
        for (const SceneObject* ancestor : ancestors) {
            const CanvasNode node(*ancestor);
            reach = below(node, at(node, reach));
        }
        visit(*_canvas.object(), reach);
        return _hits;
    }

private:
    struct Reach {
        bool shown = true;
        bool blocks = true;
        bool insideMasks = true;
    };

    bool hits(const Component& component, const Rect& area) const {
        // The point is in the component's own space, so the test also holds for turned and scaled
        // rectangles; a ray that misses the plane hits nothing.
        const std::optional<Vec2> point = pointOnPlane(_ray, component.transform()->localToWorld());
        return point && area.contains(*point);
    }

    // Applies what acts on the object itself as well as on its children. A canvas that overrides
    // sorting escapes the masks above it. A group that ignores its parents starts afresh, so
    // `blocks` can turn true again further down, while `shown` cannot.
    static Reach at(const CanvasNode& node, Reach reach) {
        if (node.canvas) {
            reach.shown = reach.shown && node.canvas->isActiveAndEnabled();
            reach.insideMasks = reach.insideMasks || node.canvas->overrideSorting();
        }
        if (node.group) {
            reach.blocks = (reach.blocks || node.group->ignoreParentGroups()) && node.group->blocksRaycasts();
        }
        return reach;
    }

    // A mask cuts only what is below its object, so this runs after the object's own graphic has
    // been tested.
    Reach below(const CanvasNode& node, Reach reach) const {
        reach.insideMasks = reach.insideMasks && (!node.mask || hits(*node.mask, node.mask->area()));
        return reach;
    }

    void visit(SceneObject& object, Reach reach) {
        const CanvasNode node(object);
        reach = at(node, reach);
        // No graphic of this canvas can be hit further down, so the whole branch is dropped. A
        // false `blocks` must not end the walk, because a group below may ignore its parents.
        if (!reach.shown || !reach.insideMasks ||
            (node.canvas && node.canvas != &_canvas && node.canvas->overrideSorting())) {
            return;
        }
        Graphic* graphic = node.graphic;
        if (reach.blocks && graphic && graphic->raycastTarget() && hits(*graphic, graphic->rectTransform()->rect())) {
            _hits.push_back(&object);
        }
        reach = below(node, reach);
        for (const Ptr<SceneObject>& child : object.childList()) {
            if (child->activeSelf()) {
                visit(*child, reach);
            }
        }
    }

    const Canvas& _canvas;
    Ray _ray;
    List<Ref<SceneObject>> _hits;
};

} // namespace

TW_TABLE(Raycaster) {}
TW_TABLE(GraphicRaycaster) {}
TW_FIELDS(PhysicsRaycaster, eventMask);

const List<Ref<Raycaster>>& Raycaster::all() {
    return enabledRaycasters();
}

void Raycaster::whenEnabled() {
    enabledRaycasters().push_back(this);
}

void Raycaster::whenDisabled() {
    enabledRaycasters().remove(this);
}

Ref<Camera> GraphicRaycaster::eventCamera() const {
    const Ref<Canvas> canvas = getComponent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}

List<RaycastResult> GraphicRaycaster::raycast(Vec2 screenPoint) {
    const Ref<Canvas> canvas = getComponent<Canvas>();
    const Ref<Camera> camera = eventCamera();
    // An overlay canvas works without a camera; the other modes need an enabled one.
    if (!canvas || (canvas->mode() != CanvasMode::Overlay && !(camera && camera->isActiveAndEnabled()))) {
        return {};
    }
    const Ray ray = rayThroughScreenPoint(screenPoint, camera);
    const Ref<Canvas> sorting = canvas->sortingCanvas();
    // One distance for the whole canvas, as for drawing it: within a canvas, the painting order decides.
    const Vec3 onCanvas =
        canvas->rootCanvas()->rectTransform()->screenPointToWorld(screenPoint, camera).value_or(Vec3());
    const float distance = camera ? Vec3::distance(ray.origin, onCanvas) : 0;

    List<RaycastResult> results = GraphicSearch(*canvas, ray).run().map([&](const Ref<SceneObject>& hit) {
        return RaycastResult{
            hit, this, camera, distance, onCanvas, sorting->sortingLayerIndex(), sorting->sortingOrder()};
    });
    results.reverse();
    return results;
}

Ref<Camera> PhysicsRaycaster::eventCamera() const {
    return getComponent<Camera>();
}

List<RaycastResult> PhysicsRaycaster::raycast(Vec2 screenPoint) {
    const Ref<Camera> camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled() ||
        !camera->pixelRect().contains(camera->windowToScreen(screenPoint))) {
        return {};
    }
    // A layer must be in all three masks: with 0b0111 for the camera and 0b0110 for `eventMask`,
    // only layers 1 and 2 can remain.
    const int layers = camera->cullingMask & eventMask & Physics::kDefaultLayers;
    return Physics::raycastAll(rayThroughScreenPoint(screenPoint, camera), camera->farClipPlane, layers)
        .map([&](const RaycastHit& hit) {
            return RaycastResult{hit.collider->object(), this, camera, hit.distance, hit.point};
        });
}

} // namespace tw
