/*
 * Each frame, destroyed labels leave, active ones follow their objects and arrows are placed; then
 * the labels are asked for changes, and which markers show is worked out again only if there was
 * one.
 */
#include "game/map/labels/LabelsLayer.h"

#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/map/labels/Label.h"
#include "game/map/labels/LabelWithPointer.h"
#include "game/map/labels/MarkerLayout.h"

namespace tw::Labels {

TW_TABLE(LabelsLayer) {}

void LabelsLayer::add(const Ref<Label>& label) {
    _labels.push_back(label);
    _joined = true;
}

void LabelsLayer::lateUpdate() {
    // A label that is gone counts as a change: what it hid may show again.
    _joined |= _labels.removeIf([](const Ref<Label>& label) { return !label; }) > 0;
    // Those that have not yet followed their objects in this frame do now: the arrows and the hiding need them all.
    for (const Ref<Label>& label : _labels) {
        if (label->object()->activeInHierarchy()) {
            label->follow();
        }
    }
    // A miss is kept too: a clamp area added after the first update is not found.
    if (!std::exchange(_clampAreaLookedUp, true)) {
        _clampArea = object()->getComponentInChildren<ClampArea>();
    }
    if (_clampArea) {
        _clampArea->placeArrows();
    }
    bool changed = std::exchange(_joined, false);
    for (const Ref<Label>& label : _labels) {
        // `|=` does not stop at the first yes, so every label is asked.
        changed |= label->changedSinceAsked();
    }
    if (!changed) {
        return;
    }
    List<MarkerBoxes> boxes;
    List<Label*> shown;
    for (const Ref<Label>& label : _labels) {
        if (!label->sharesTheMap()) {
            continue;
        }
        if (std::optional<MarkerBoxes> marker = label->boxes()) {
            // The two lists grow together: if the second of three labels has no boxes, the third
            // takes index 1 in both.
            boxes.push_back(std::move(*marker));
            shown.push_back(label.get());
        }
    }
    const List<MarkerShows> shows = whatShows(boxes, Rect{Vec2(), Screen::size()});
    for (int index = 0; index < shown.count(); ++index) {
        shown[index]->showOnly(shows[index]);
    }
}

} // namespace tw::Labels
