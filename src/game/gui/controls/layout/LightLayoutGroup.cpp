/*
 * Places a group's elements one after another along one axis. Changes to the element list only
 * raise `needResize`; the manager, with which a group is registered while enabled, later calls
 * `OnLateUpdate`, which runs `Resize` and through it `arrange`. That clears the flag and records
 * the room it used, against which later size changes are measured.
 */
#include "game/gui/controls/layout/LightLayoutGroup.h"

#include "base/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/gui/controls/layout/LightLayoutGroupManager.h"

namespace tw {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr int kWatchedPasses = 3;

// Sizes that differ by rounding noise alone count as equal, so a pass writes no size it did not change.
bool differs(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

} // namespace

TW_ENUM_VALUES(ItemAlign, ConstantSize, SourceSize, AutoPadding, ShrinkContent);
TW_ENUM_VALUES(HorizontalLightLayoutGroup::Orientation, LeftToRight, RightToLeft);
TW_ENUM_VALUES(VerticalLightLayoutGroup::Orientation, TopToBottom, BottomToTop);
TW_FIELDS(LightLayoutGroup, autoResize, ignoreDeactivated, ignoreImageZeroAlpha, ignoreCanvasGroupZeroAplha,
          inverseChildOrder, elementWidth, elementHeight, minPadding, itemAlign);
TW_FIELDS(HorizontalLightLayoutGroup, ShrinkHeight, _orientation);
TW_FIELDS(VerticalLightLayoutGroup, ShrinkWidth, _orientation);

void LightLayoutGroup::whenEnabled() {
    _layoutManager->RegisterLayout(this);
}

void LightLayoutGroup::whenDisabled() {
    _layoutManager->UnRegisterLayout(this);
}

void LightLayoutGroup::whenParentChanged() {
    if (autoResize) {
        // Counted down once per pass, so a size that settles a little after the move is still
        // noticed.
        _isDirtyCounter = kWatchedPasses;
    }
}

void LightLayoutGroup::AddElement(ObjectArg element) {
    if (element->parent() != object()) {
        element->setParent(this, false);
    }
    const Ref<RectTransform> rect = RectTransform::of(element);
    // `arrange` writes positions measured from the group's top left corner, which hold only with
    // these anchors.
    rect->setAnchors(kTopLeft, kTopLeft);
    // Looked up once, and only for the test that needs them.
    _elements.push_back({rect, ignoreCanvasGroupZeroAplha ? element->getComponent<CanvasGroup>() : Ref<CanvasGroup>(),
                         ignoreImageZeroAlpha ? element->getComponent<Graphic>() : Ref<Graphic>()});
    needResize = true;
}

void LightLayoutGroup::AddElements(const List<Ref<SceneObject>>& elements) {
    for (const Ref<SceneObject>& element : elements) {
        AddElement(element);
    }
}

Ref<RectTransform> LightLayoutGroup::CreateAndAddElement(ObjectArg original) {
    AddElement(instantiate(*original, this));
    return _elements.back().rect;
}

bool LightLayoutGroup::DeleteElement(ObjectArg element) {
    if (_elements.empty()) {
        return false;
    }
    const int index = _elements.findIndex(
        [&](const LightLayoupGroupElement& own) { return own.rect && own.rect->object().get() == element.get(); });
    if (index < 0) {
        // Nothing was removed, so this only passes on a request that was already waiting.
        return needResize;
    }
    _elements.removeAt(index);
    needResize = true;
    return true;
}

bool LightLayoutGroup::DeleteElements(const List<Ref<SceneObject>>& elements) {
    if (_elements.empty()) {
        return false;
    }
    for (const Ref<SceneObject>& element : elements) {
        // The deletion stands first: the other way round, a pending layout would short-circuit it
        // and leave the element in the list.
        needResize = DeleteElement(element) || needResize;
    }
    return needResize;
}

void LightLayoutGroup::Reinit() {
    _elements.clear();
    AddElements(object()->children());
    // Only the children taken here are reversed; an element added later still goes to the end.
    if (inverseChildOrder) {
        _elements.reverse();
    }
    _oldSize = rectTransform()->size();
}

// The graphic and canvas group are those found when the element was added, so an alpha test
// switched on afterwards passes such elements until `Reinit`.
bool LightLayoutGroup::NeedToShowElement(const LightLayoupGroupElement& element) const {
    return element.rect && !(ignoreDeactivated && !element.rect->object()->activeSelf()) &&
           !(ignoreImageZeroAlpha && element.graphic && element.graphic->color().a == 0) &&
           !(ignoreCanvasGroupZeroAplha && element.canvasGroup && element.canvasGroup->alpha() == 0);
}

void LightLayoutGroup::OnLateUpdate() {
    if (_isDirtyCounter > 0) {
        --_isDirtyCounter;
        needResize = needResize || (autoResize && differs(rectTransform()->size(), _oldSize));
    }
    if (needResize) {
        Resize();
    }
}

void LightLayoutGroup::arrange(int axis, bool backwards, bool fillAcross) {
    const Vec2 room = rectTransform()->size();
    const auto shown = _elements.filter([this](const auto& element) { return NeedToShowElement(element); });
    const int gaps = shown.count() - 1;
    // A reference, so shrinking overwrites the public `elementWidth` or `elementHeight` itself.
    float& length = axis == 0 ? elementWidth : elementHeight;
    // With nothing shown the last length stays: the next pass that shows something works it out again.
    if (itemAlign == ItemAlign::ShrinkContent && !shown.empty()) {
        // With room 320, four shown and padding 10, each gets (320 - 30) / 4 = 72.5.
        length = (room[axis] - gaps * minPadding) / shown.count();
    }
    const bool spreads = itemAlign == ItemAlign::AutoPadding && gaps > 0;
    // With room 320 and four elements of 50, the gap is 120 / 3 = 40. It never drops below
    // `minPadding`, so elements that are too long run past the end. A single element has no gap to
    // widen.
    const float gap = spreads ? std::max(minPadding, (room[axis] - shown.count() * length) / gaps) : minPadding;

    float used = 0;
    for (const LightLayoupGroupElement& element : shown) {
        Vec2 size = itemAlign == ItemAlign::SourceSize ? element.rect->size() : Vec2(elementWidth, elementHeight);
        size[1 - axis] = fillAcross ? room[1 - axis] : size[1 - axis];
        // From the top left corner, with y downwards.
        Vec2 center = size / 2;
        // Backwards in a room of 320, a first element of 50 is centred at 320 - 0 - 25 = 295.
        center[axis] = backwards ? room[axis] - used - center[axis] : used + center[axis];
        element.rect->setAnchoredPosition({center.x, -center.y});
        if (differs(size, element.rect->size())) {
            element.rect->setSizeDelta(size);
        }
        used += size[axis] + gap;
    }
    // Cleared here and not in `OnLateUpdate`, so a `Resize` that does not call `arrange` has to
    // clear it itself, or it runs again in every pass.
    needResize = false;
    _oldSize = room;
}

} // namespace tw
