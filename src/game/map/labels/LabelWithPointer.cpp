#include "game/map/labels/LabelWithPointer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/controls/animation/AnimatorPreserves.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/labels/MarkerLayout.h"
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

Ref<SceneObject> LabelWithPointer::wholePart() const {
    const Ref<RectTransform> mark = shield();
    return mark ? mark->object() : object();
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
    drawAsAControl(isPointerMode());
    return anyShown;
}

// The clan war's sea has no taunts, and its arrow keeps under the sea's own panels.
void LabelWithPointer::drawAsAControl(bool control) {
    if (!sharesTheMap() || std::exchange(_drawnAsAControl, control) == control) {
        return;
    }
    const Ref<Canvas> canvas = object()->getOrAddComponent<Canvas>();
    if (control) {
        GUIUtils::sort(canvas, GUIConstant::Sorting::RegionArrows);
    } else {
        canvas->setOverrideSorting(false);
    }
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
    Labels::spread(places, max, spacing);
}

void ClampArea::placeArrows() {
    const RectTransform& area = *RectTransform::of(object());
    const Vec2 min = area.offsetMin();
    const Vec2 max = RectTransform::of(object()->parent())->size() + area.offsetMax();
    _labels.removeIf([](const Ref<LabelWithPointer>& label) { return !label; });
    List<Ref<LabelWithPointer>> arrows;
    for (const Ref<LabelWithPointer>& label : _labels) {
        if (label->isPointerMode()) {
            arrows.push_back(label);
        }
    }
    const List<Vec2> places = arrowPlaces(
        arrows.map([](const Ref<LabelWithPointer>& label) { return label->projectedPosition(); }), min, max, _spacing);
    for (int index = 0; index < arrows.count(); ++index) {
        arrows[index]->placePointer(places[index]);
    }
    drawInOrder(arrows, places, 0);
    drawInOrder(arrows, places, 1);
}

// Along an edge each arrow draws under the one after it.
void ClampArea::drawInOrder(const List<Ref<LabelWithPointer>>& arrows, const List<Vec2>& places, int axis) {
    const RectTransform& area = *RectTransform::of(object());
    const float edges[] = {area.offsetMin()[1 - axis],
                           RectTransform::of(object()->parent())->size()[1 - axis] + area.offsetMax()[1 - axis]};
    for (const float edge : edges) {
        List<int> row;
        for (int index = 0; index < arrows.count(); ++index) {
            if (places[index][1 - axis] == edge) {
                row.push_back(index);
            }
        }
        row.sortBy([&](int index) { return places[index][axis]; });
        for (int i = 0; i + 1 < row.count(); ++i) {
            if (const Ref<SceneObject> arrow = arrows[row[i]]->object(); arrow->siblingIndex() != i) {
                arrow->setSiblingIndex(i);
            }
        }
    }
}

} // namespace tw::Labels
