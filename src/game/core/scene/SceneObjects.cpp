/*
 * Looks up four named rectangles through two helpers with different reach: one searches active
 * objects only, the other every root's tree, inactive objects included. Each accessor owns a
 * static reference, which its helper fills and gives back on later calls.
 */
#include "game/core/scene/SceneObjects.h"

#include "engine/ui/RectTransform.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {

namespace {

// Only the search asks for an active object: a remembered rectangle is still returned after it was
// hidden.
Ref<RectTransform> activeRectangle(Ref<RectTransform>& remembered, std::string_view name) {
    if (!remembered) {
        remembered = SceneUtils::objectByName<RectTransform>(name);
    }
    return remembered;
}

Ref<RectTransform> anyRectangle(Ref<RectTransform>& remembered, std::string_view name) {
    // A remembered rectangle makes this null, which skips the search.
    if (const Ref<SceneObject> object = remembered ? nullptr : SceneUtils::objectByNameFromAll(name)) {
        remembered = object->transform().as<RectTransform>();
    }
    return remembered;
}

} // namespace

Ref<RectTransform> SceneObjects::LabelsContainer::instance() {
    static Ref<RectTransform> remembered;
    return activeRectangle(remembered, "SceneObjectLabels");
}

Ref<RectTransform> SceneObjects::ShipBattleState::instance() {
    static Ref<RectTransform> remembered;
    return activeRectangle(remembered, "CurrentState");
}

Ref<RectTransform> SceneObjects::SideButtonsGroup::instance() {
    static Ref<RectTransform> remembered;
    return anyRectangle(remembered, "SideButtonsGroup");
}

Ref<RectTransform> SceneObjects::SkipTutorialRoot::instance() {
    static Ref<RectTransform> remembered;
    return anyRectangle(remembered, "SkipTutorialRoot");
}

} // namespace tw
