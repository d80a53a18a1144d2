#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Track.h"

namespace tw {

/// A `_handle` that covers the fraction `size` of its parent and stands at `value`; both run from 0 to 1.
class Scrollbar : public Selectable, public IPotentialDragHandler, public IDragHandler {
    TW_CLASS(Scrollbar, Selectable);

public:
    /// Raised for changes from code too.
    Event<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return _size; }
    void setSize(float size);

    void onPointerDown(PointerEventData& event) override;
    void onPotentialDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void whenFieldsChanged() override;

protected:
    void whenEnabled() override;

private:
    float handleStart() const;
    void showValue();

    float _value = 0;
    float _size = 0.2f;
    TrackDirection _direction = TrackDirection::BottomToTop;
    Ref<RectTransform> _handle;
    /// From the handle's start to the finger.
    float _grip = 0;
};

} // namespace tw
