/*
 * Combines the groups over an object into one alpha and one answer on interaction, and tells the
 * components below a group when that answer may have changed. Both queries walk the same list from
 * `groupsOver`, while changes to a group pass through `whenFieldsChanged`, which marks the canvas
 * for repainting.
 */
#include "engine/ui/CanvasGroup.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"

namespace tw {
namespace {

/// The enabled groups that count for the object, nearest first.
List<Ref<CanvasGroup>> groupsOver(const SceneObject& object) {
    List<Ref<CanvasGroup>> groups;
    for (const Ref<CanvasGroup>& group : object.getComponentsInParent<CanvasGroup>(true)) {
        if (group->enabled()) {
            groups.push_back(group);
            // The group that ignores its parents still counts itself; only those above it are left
            // out.
            if (group->ignoreParentGroups()) {
                break;
            }
        }
    }
    return groups;
}

} // namespace

TW_FIELDS(CanvasGroup, _alpha, _interactable, _blocksRaycasts, _ignoreParentGroups);

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    return groupsOver(object).all([](const Ref<CanvasGroup>& group) { return group->interactable(); });
}

float CanvasGroup::alphaOf(const SceneObject& object) {
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : groupsOver(object)) {
        // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if the inner one ignores its
        // parents.
        alpha *= group->alpha();
    }
    return alpha;
}

void CanvasGroup::setAlpha(float alpha) {
    const float clamped = math::clamp01(alpha);
    if (std::exchange(_alpha, clamped) != clamped) {
        whenFieldsChanged();
    }
}

void CanvasGroup::setInteractable(bool interactable) {
    _interactable = interactable;
    whenFieldsChanged();
}

void CanvasGroup::setIgnoreParentGroups(bool ignore) {
    _ignoreParentGroups = ignore;
    whenFieldsChanged();
    // `whenFieldsChanged` compares only what this group itself blocks, but here the say of the
    // groups above changes too.
    notifyControls();
}

void CanvasGroup::whenFieldsChanged() {
    Canvas::markDirty(*object());
    // A disabled group blocks nothing, so switching it on or off can change this as well.
    const bool blocking = enabled() && !_interactable;
    if (std::exchange(_noticedBlocking, blocking) != blocking) {
        notifyControls();
    }
}

void CanvasGroup::notifyControls() {
    for (const Ref<UiComponent>& component : getComponentsInChildren<UiComponent>()) {
        // An earlier component's reaction may have destroyed or disabled this one.
        if (component && component->isActiveAndEnabled()) {
            component->whenGroupChanged();
        }
    }
}

} // namespace tw
