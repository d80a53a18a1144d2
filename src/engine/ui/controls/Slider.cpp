/*
 * Holds a value between two limits and shows it as a fraction of the track, on the fill, the
 * handle or both. The setters and the drag all pass through set, which clamps, rounds, updates the
 * parts and then raises the event. Changing a limit or the rounding sends the present value
 * through the same path, so it is fitted to the new rule and reported if it moved.
 */
#include "engine/ui/controls/Slider.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"

namespace tw {

TW_TABLE(Slider) {
    TW_MEMBERS(_value, _minValue, _maxValue, _wholeNumbers, _direction);
    TW_OPTIONAL(_fill, _handle);
}

float Slider::normalizedValue() const {
    return math::inverseLerp(_minValue, _maxValue, _value);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(math::lerp(_minValue, _maxValue, fraction));
}

void Slider::setMinValue(float value) {
    _minValue = value;
    setValue(_value);
}

void Slider::setMaxValue(float value) {
    _maxValue = value;
    setValue(_value);
}

void Slider::setWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    setValue(_value);
}

void Slider::set(float value, bool notify) {
    // NaN becomes the minimum; stored, it would differ even from itself and count as a change at
    // every call.
    const float inRange = std::isnan(value) ? _minValue : math::clamp(value, _minValue, _maxValue);
    const float allowed = _wholeNumbers ? std::nearbyint(inRange) : inRange;
    const bool changed = std::exchange(_value, allowed) != allowed;
    // Shown even when the value is unchanged, because a new limit moves the fraction: 5 is half of
    // 0 to 10 but a quarter of 0 to 20.
    showValue();
    if (changed && notify) {
        onValueChanged(allowed);
    }
}

void Slider::showValue() {
    const float fraction = normalizedValue();
    const Ref<Image> image = _fill ? _fill->getComponent<Image>() : nullptr;
    if (image && image->fillMethod() != FillMethod::None) {
        image->setFillAmount(fraction);
    } else if (_fill) {
        spanTrack(*_fill, _direction, 0, fraction);
    }
    if (_handle) {
        // Both ends are the same fraction, so the anchors meet along the track and the handle's
        // length comes from its offsets alone.
        spanTrack(*_handle, _direction, fraction, fraction);
    }
}

void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    onDrag(event);
}

void Slider::onPotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void Slider::onDrag(PointerEventData& event) {
    // The finger is measured along the parent of the handle, or of the fill when there is no
    // handle. With neither there is no track to measure.
    const Ref<RectTransform>& part = _handle ? _handle : _fill;
    if (!part || !acceptsInput() || event.pointerPress != object()) {
        return;
    }
    // The fraction may lie beyond 0 to 1 when the finger leaves the track; set holds the resulting
    // value within the limits.
    if (const std::optional<float> fraction = fractionOnTrack(*part, _direction, event)) {
        setNormalizedValue(*fraction);
    }
}

void Slider::whenFieldsChanged() {
    Selectable::whenFieldsChanged();
    if (isActiveAndEnabled()) {
        showValue();
    }
}

void Slider::whenEnabled() {
    Selectable::whenEnabled();
    showValue();
}

} // namespace tw
