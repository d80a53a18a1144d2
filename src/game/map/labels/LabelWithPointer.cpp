#include "game/map/labels/LabelWithPointer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/controls/animation/AnimatorPreserves.h"
#include "game/map/objects/MapObject.h"

namespace tw::Labels {

TW_FIELDS(LabelWithPointer, _iconMaterialWrapper, _labelBackground, _iconBackground, _pointerBackground,
          _animatorPreserves);

void LabelWithPointer::init(const Ref<MapSceneObject>& target) {
    _iconMaterialWrapper->setMaterialTo({_labelBackground, _iconBackground, _pointerBackground});
    Label::init(target);
}

void LabelWithPointer::whenStarted() {
    if (const Ref<ClampArea> area = object()->parent()->getComponentInChildren<ClampArea>()) {
        area->add(Ref<LabelWithPointer>(this));
    }
    const Ptr<IRegionObjectsInteractor> interactor = service<IRegionObjectsInteractor>();
    interactor->onInteracted += bind(this, &LabelWithPointer::followInteraction);
    interactor->onStoppedInteract += bind(this, [this] { followInteraction(nullptr); });
    followInteraction(interactor->currentInteraction());
    const Ref<Animator> animator = getComponent<Animator>();
    const bool visible = isVisibleWhileInteracting(interactor->currentInteraction());
    AnimatorExtension::forceState(animator, visible ? "Visible" : "Invisible");
    // A label made while the map is zoomed in starts at its close size, rather than growing into it.
    if (environmentCamera()) {
        const bool close = isCloseRange();
        _animatorPreserves->SetBool("IsInCloseRange", close);
        AnimatorExtension::forceState(animator, close ? "LabelAppear" : "LabelDisappear");
    }
}

bool LabelWithPointer::isVisibleWhileInteracting(const Ptr<MapObject>& interaction) const {
    const bool missionShip = interaction.as<MapObjectShip>() && !interaction.as<MapObjectPvPShip>();
    if (!interaction || missionShip || interaction.as<MapObjectChest>()) {
        return true;
    }
    const auto building = interaction.as<MapObjectPvPBuilding>();
    return object()->name() == (building ? building->sceneObjectId : interaction->id);
}

void LabelWithPointer::followInteraction(const Ptr<MapObject>& interaction) {
    _animatorPreserves->SetBool("IsVisible", isVisibleWhileInteracting(interaction));
}

bool LabelWithPointer::isPointerMode() const {
    return object()->activeSelf() && _pointerBackground->object()->activeSelf();
}

Vec2 LabelWithPointer::visibleOffset() const {
    return isCloseRange() ? Label::visibleOffset() : Vec2(1.05f, 1.05f);
}

// The arrow's animation layer stays weighed in: its two states, which "IsPointer" switches, move the marker either way,
// and a weight dropped to nothing would cut the way back from the arrow short.
bool LabelWithPointer::visibleElements() {
    const bool anyShown = showParts();
    _animatorPreserves->SetBool("IsInCloseRange", isCloseRange());
    _animatorPreserves->SetBool("IsPointer", isPointerMode());
    return anyShown;
}

void LabelWithPointer::updatePosition() {
    if (!isPointerMode()) {
        Label::updatePosition();
    }
}

// Turned in the container's units, in which the screen's sides keep their true lengths: a turn worked out in the
// viewport's units would be skewed by the screen's shape. The area is measured in every frame, since the container
// changes its size with the screen.
void LabelWithPointer::placePointer(Vec2 position) {
    setAnchoredPosition(position);
    const Vec2 way = targetPosition() - position;
    const Quat turn = Quat::euler(0, 0, std::atan2(way.y, way.x) * math::kRadToDeg);
    if (_pointerBackground->transform()->localRotation() != turn) {
        _pointerBackground->transform()->setLocalRotation(turn);
    }
}

TW_FIELDS(ClampArea, _spacing);

void ClampArea::spread(List<float>& places, float max, float spacing) {
    for (int i = 0; i + 1 < places.count(); ++i) {
        const auto followers = static_cast<float>(places.count() - 1 - i);
        places[i] = std::min(places[i], max - followers * spacing);
        places[i + 1] = std::max(places[i + 1], places[i] + spacing);
    }
}

void ClampArea::lateUpdate() {
    const RectTransform& area = *RectTransform::of(object());
    const Vec2 min = area.offsetMin();
    const Vec2 max = RectTransform::of(object()->parent())->size() + area.offsetMax();
    _labels.removeIf([](const Ref<LabelWithPointer>& label) { return !label; });

    List<Arrow> arrows;
    for (const Ref<LabelWithPointer>& label : _labels) {
        if (label->isPointerMode()) {
            arrows.push_back({label, Vec2::max(min, Vec2::min(label->projectedPosition(), max))});
        }
    }
    fixOverlaps(arrows, 0, max.y, max.x);
    fixOverlaps(arrows, 0, min.y, max.x);
    fixOverlaps(arrows, 1, min.x, max.y);
    fixOverlaps(arrows, 1, max.x, max.y);
    // The edges' arrows go clear of the buttons along the same edges. Each keeps the turn it took at its place on the
    // edge: turned again, it would reach out of the room that it slid into.
    for (const Arrow& arrow : arrows) {
        arrow.label->placePointer(arrow.position);
        arrow.label->keepClearOfControls();
    }
}

void ClampArea::fixOverlaps(List<Arrow>& arrows, int axis, float edge, float max) const {
    List<Arrow*> row;
    for (Arrow& arrow : arrows) {
        if (arrow.position[1 - axis] == edge) {
            row.push_back(&arrow);
        }
    }
    row.sortBy([axis](const Arrow* arrow) { return arrow->position[axis]; });
    List<float> places = row.map([axis](const Arrow* arrow) { return arrow->position[axis]; });
    spread(places, max, _spacing);
    for (int i = 0; i < row.count(); ++i) {
        row[i]->position[axis] = places[i];
        // Arrows overlap along an edge: each draws under the one after it, and the last keeps its place.
        if (const Ref<SceneObject> arrow = row[i]->label->object(); i + 1 < row.count() && arrow->siblingIndex() != i) {
            arrow->setSiblingIndex(i);
        }
    }
}

} // namespace tw::Labels
