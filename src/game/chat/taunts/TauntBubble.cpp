#include "game/chat/taunts/TauntBubble.h"

#include "base/Fields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIView.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {
namespace {

constexpr float kGap = 30;
/// Pixels the bubble may stand from where the screen wants it before it is moved: no nudges while its captain rests.
constexpr float kStillness = 0.5f;

} // namespace

TW_FIELDS(TauntBubble, _text, _button, _canvas);

void TauntBubble::whenCreated() {
    GUIView::whenCreated();
    _button->onClick += bind(this, &TauntBubble::hide);
    if (const Ref<Canvas> root = SceneUtils::findRoot<Canvas>(this); root != _canvas) {
        _canvas->setOverrideSorting(true);
        _canvas->setSortingLayer(root->sortingLayer());
        _canvas->setSortingOrder(root->sortingOrder() + 1);
    }
}

void TauntBubble::whenEnabled() {
    GUIView::whenEnabled();
    place();
}

// A bubble asked for while its captain's view is out of sight, as when the map closes for another screen, has no
// canvas above it to find its side of the screen by; it is placed once it comes into sight.
void TauntBubble::show(const std::string& localeId) {
    hide();
    localization()->translate(_text, localeId);
    show();
}

void TauntBubble::standIn(const Ref<RectTransform>& place) {
    if (_place == place) {
        return;
    }
    _place = place;
    if (isActive()) {
        TauntBubble::place();
    }
}

// On the left half the bubble is mirrored, and its text mirrored back. On the upper half it hangs below its captain,
// upside down with its text turned back, since above it would go under the top bar and the map's buttons.
void TauntBubble::place() {
    if (_place) {
        standInPlace();
        return;
    }
    const Ref<RectTransform> rect = rectTransform();
    const ScreenPart part = GUIUtils::getScreenPart(object()->parent()->getComponent<RectTransform>());
    const bool mirrored = GUIUtils::isLeft(part);
    const bool hanging = GUIUtils::isUp(part);
    const Vec2 corner{mirrored ? 1.0f : 0.0f, hanging ? 0.0f : 1.0f};
    const Vec3 flip{mirrored ? -1.0f : 1.0f, hanging ? -1.0f : 1.0f, 1};
    rect->setAnchors(corner, corner);
    _home = {mirrored ? kGap : -kGap, 0};
    rect->setAnchoredPosition(_home);
    rect->setLocalScale(flip);
    _text->transform()->setLocalScale(flip);
    keepOnScreen();
}

void TauntBubble::lateUpdate() {
    if (_place) {
        standInPlace();
    } else {
        keepOnScreen();
    }
}

// Mirrored, so that the tail is on the left towards the captain, at the left of the place and halfway up it; a place
// lower than the captain has the bubble hang, with its tail on top.
void TauntBubble::standInPlace() {
    const Ref<RectTransform> rect = rectTransform();
    const Ref<RectTransform> captain = RectTransform::of(object()->parent());
    if (!captain) {
        return;
    }
    const std::array<Vec3, 4> area = _place->worldCorners();
    const Vec2 centre{(area[0].x + area[2].x) / 2, (area[0].y + area[2].y) / 2};
    const std::array<Vec3, 4> face = captain->worldCorners();
    const bool hanging = centre.y < std::min(face[0].y, face[2].y);
    const Vec3 flip{-1, hanging ? -1.0f : 1.0f, 1};
    if (rect->localScale() != flip) {
        rect->setLocalScale(flip);
        _text->transform()->setLocalScale(flip);
    }
    const std::array<Vec3, 4> drawn = rect->worldCorners();
    const float height = std::abs(drawn[2].y - drawn[0].y);
    // The pivot is the tail's corner: bottom left when mirrored, top left when it also hangs.
    const float left = std::min(area[0].x, area[2].x);
    const Vec3 tail{left, centre.y + (hanging ? height : -height) / 2, rect->position().z};
    if ((rect->position() - tail).length() > kStillness) {
        rect->setPosition(tail);
    }
}

std::optional<Rect> TauntBubble::boxBesideItsCaptain() const {
    if (_place || !isActive()) {
        return std::nullopt;
    }
    return rectTransform()->screenRect();
}

// Where the bubble would reach past an edge, it slides back by as much, on each axis, so that it reads whole. A rival
// ship's taunt shows only while its captain stands whole on the screen, where its bubble seldom reaches past one.
void TauntBubble::keepOnScreen() {
    const Ref<RectTransform> rect = rectTransform();
    const Vec2 placed = rect->anchoredPosition();
    const Rect drawn = rect->screenRect();
    const Vec3 scale = rect->localScale();
    const Vec2 units = rect->rect().size() * Vec2(std::abs(scale.x), std::abs(scale.y));
    if (drawn.width <= 0 || drawn.height <= 0 || units.x <= 0 || units.y <= 0) {
        return;
    }
    const Vec2 pixelsPerUnit = drawn.size() / units;
    const Vec2 wanted = GUIUtils::homeOnScreen(_home, placed, drawn, pixelsPerUnit);
    if ((wanted - placed).length() > kStillness) {
        rect->setAnchoredPosition(wanted);
    }
}

} // namespace tw
