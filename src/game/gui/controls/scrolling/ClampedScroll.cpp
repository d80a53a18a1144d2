#include "game/gui/controls/scrolling/ClampedScroll.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr int kStartElement = 15;
/// In units a second: below the first the list is snapped, below the second it is stopped as it passes a row.
constexpr float kSnapSpeed = 50;
constexpr float kCatchSpeed = 100;
/// So many units into a row, the list goes on to the next.
constexpr float kSnapForwardFrom = 55;
constexpr float kSnapSeconds = 0.25f;

} // namespace

TW_FIELDS(ClampedScroll, content, baseElement, elementsCount, baseSize, currentSize, baseColor, currentColor);

void ClampedScroll::whenStarted() {
    _scroll = getComponent<ScrollRect>();
    _elementHeight = std::trunc(baseElement->rectTransform()->size().y);
    for (int index = 0; index < elementsCount; ++index) {
        _elements.push_back(GUIUtils::dupe(baseElement));
        _elements.back()->setText(std::to_string(index + 1));
        _elements.back()->object()->setActive(true);
        paint(index, 1);
    }
    baseElement->object()->setActive(false);
    const float padding = content->getComponent<LayoutGroup>()->padding().total().y;
    content->setSizeOnAxis(1, elementsCount * _elementHeight + padding);
    clamp(kStartElement * _elementHeight);
}

int ClampedScroll::currentId() const {
    if (_elements.empty()) {
        return kStartElement;
    }
    // The scroll view may rest a hair short of its last row.
    constexpr float kSlack = 0.05f;
    return tw::clamp(floorToInt((content->anchoredPosition().y + kSlack) / _elementHeight), 0, elementsCount - 1);
}

/// How far the list has moved on from the current number.
float ClampedScroll::pastRow() const {
    return content->anchoredPosition().y - currentId() * _elementHeight;
}

void ClampedScroll::frameUpdate() {
    highlight();
    if (_isDrag && _isDragEnd) {
        settle();
    }
}

void ClampedScroll::highlight() {
    const int current = currentId();
    if (_prevElement != current) {
        paint(_prevElement, 1);
        paint(_prevElement + 1, 1);
        _prevElement = current;
    }
    const float progress = pastRow() / _elementHeight;
    paint(current, progress);
    paint(current + 1, 1 - progress);
}

void ClampedScroll::paint(int index, float plainness) const {
    if (_elements.hasIndex(index)) {
        const float grey = math::lerp(currentColor, baseColor, plainness);
        _elements[index]->setFontSize(std::trunc(math::lerp(currentSize, baseSize, plainness)));
        _elements[index]->setColor({grey, grey, grey});
    }
}

void ClampedScroll::onBeginDrag(PointerEventData&) {
    _isDrag = true;
    _isDragEnd = false;
}

void ClampedScroll::onEndDrag(PointerEventData&) {
    _isDragEnd = true;
}

void ClampedScroll::onScroll(PointerEventData&) {
    _isDrag = true;
    _isDragEnd = true;
}

void ClampedScroll::settle() {
    const float speed = std::abs(_scroll->velocity.y);
    const bool atRow = pastRow() < 1 || _elementHeight - pastRow() < 1;
    if (speed < kSnapSpeed || (atRow && speed < kCatchSpeed)) {
        _isDrag = false;
        _isDragEnd = false;
        // Stopping the view does what switching its inertia off for a frame would: from here the snap moves it, not the
        // fling.
        _scroll->stopMovement();
        snap();
    }
}

/// Also from within a unit of a row: just short of it, the number before would count as the current one.
void ClampedScroll::snap() {
    const bool forward = pastRow() >= std::min(kSnapForwardFrom, _elementHeight - 1);
    const int row = std::min(currentId() + (forward ? 1 : 0), elementsCount - 1);
    // Our tweens run straight by default; easing out lets the list come to rest on its row instead of halting there.
    Tweens::stop(this);
    Tweens::value(this, content->anchoredPosition().y, row * _elementHeight, bind(this, &ClampedScroll::clamp),
                  {.time = kSnapSeconds, .ease = EaseCurveType::easeOutQuad, .ignoreTimeScale = true});
}

void ClampedScroll::clamp(float position) {
    if (!_isDrag) {
        content->setAnchoredPosition({content->anchoredPosition().x, position});
    }
}

} // namespace tw
