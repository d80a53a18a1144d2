/*
 * Places the handle over a stretch of its parent that is the size long and starts at value times
 * (1 - size), and turns a press or drag back into a value by undoing that formula. A press goes
 * through the drag code as well, so both move the handle in the same way and raise the event only
 * when the value differs.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(Scrollbar, _value, _size, _direction, _handle);

void Scrollbar::setValue(float value) {
    const float before = _value;
    setValueWithoutNotify(value);
    if (_value != before) {
        onValueChanged(_value);
    }
}

void Scrollbar::setValueWithoutNotify(float value) {
    // Not clamped: a view pulled past its end reports here, and would be put back by hearing of a clamped value.
    _value = value;
    showValue();
}

void Scrollbar::setSize(float size) {
    _size = math::clamp01(size);
    showValue();
}

float Scrollbar::handleStart() const {
    // Clamping here keeps the handle on its track even when the stored value is beyond 0 to 1.
    // Value 0.5 with size 0.2 starts at 0.4 and ends at 0.6.
    return math::clamp01(_value) * (1 - _size);
}

void Scrollbar::showValue() {
    if (_handle) {
        spanTrack(*_handle, _direction, handleStart(), handleStart() + _size);
    }
}

void Scrollbar::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    const float grip = fractionOnTrack(*_handle, _direction, event).value_or(0) - handleStart();
    // A press on the handle keeps the finger's place on it, while a press elsewhere centres the
    // handle under the finger.
    _grip = grip >= 0 && grip <= _size ? grip : _size / 2;
    onDrag(event);
}

void Scrollbar::onPotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void Scrollbar::onDrag(PointerEventData& event) {
    const std::optional<float> fraction = fractionOnTrack(*_handle, _direction, event);
    // A handle of size 1 has no room to move, and the division below would be by zero. With size
    // 0.2 and grip 0.1, a finger at 0.7 gives 0.6 / 0.8 = 0.75.
    if (fraction && _size < 1 && acceptsInput() && event.pointerPress == object()) {
        setValue(math::clamp01((*fraction - _grip) / (1 - _size)));
    }
}

void Scrollbar::whenFieldsChanged() {
    Selectable::whenFieldsChanged();
    if (isActiveAndEnabled()) {
        showValue();
    }
}

void Scrollbar::whenEnabled() {
    Selectable::whenEnabled();
    showValue();
}

} // namespace tw
