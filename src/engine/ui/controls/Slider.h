#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Track.h"

namespace tw {

/// A value in a range, shown by a `_fill` that grows over its parent and a `_handle` that moves along its own. Either
/// may be absent; a slider that is not interactable is a progress bar. A fill that is an image with a fill method is
/// revealed instead of stretched.
class Slider : public Selectable, public IPotentialDragHandler, public IDragHandler {
    TW_CLASS(Slider, Selectable);

public:
    /// Raised for changes from code too.
    Event<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float fraction);
    float minValue() const { return _minValue; }
    void setMinValue(float value);
    float maxValue() const { return _maxValue; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool whole);
    const Ref<RectTransform>& fillRect() const { return _fill; }
    const Ref<RectTransform>& handleRect() const { return _handle; }

    void onPointerDown(PointerEventData& event) override;
    void onPotentialDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void whenFieldsChanged() override;

protected:
    void whenEnabled() override;

private:
    void set(float value, bool notify);
    void showValue();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    TrackDirection _direction = TrackDirection::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace tw
