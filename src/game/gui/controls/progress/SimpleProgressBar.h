/*
 * Declares a bar with two values and the interface through which they are read and set. The values
 * are independent: nothing here ties the second to the first, and each lives in its own slider.
 */
#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Slider;

class ISimpleProgressBar : public virtual Object {
public:
    virtual float firstValue() const = 0;
    virtual void setFirstValue(float value) = 0;
    virtual float secondValue() const = 0;
    virtual void setSecondValue(float value) = 0;
};

/// Two sliders as one loading bar.
class SimpleProgressBar : public Component, public ISimpleProgressBar {
    TW_CLASS(SimpleProgressBar, Component);

    Ref<Slider> first;
    Ref<Slider> second;

    float firstValue() const override;
    void setFirstValue(float value) override;
    float secondValue() const override;
    void setSecondValue(float value) override;
};

} // namespace tw
