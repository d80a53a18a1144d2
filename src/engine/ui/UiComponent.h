#pragma once

#include "engine/ui/RectTransform.h"

namespace tw {

/// The base of components that need their object to have a rectangle; attaching one gives it that. A class that
/// overrides a life-cycle hook of an interface component must call the base's.
class UiComponent : public Component {
    TW_CLASS(UiComponent, Component);

public:
    Ref<RectTransform> rectTransform() const { return RectTransform::of(object()); }
    /// The nearest canvas on or above this object.
    Ref<Canvas> canvas() const;

protected:
    void whenAttached() override;
    /// The rectangle has another size or pivot. Only while active and enabled.
    virtual void whenRectChanged() {}
    /// A `CanvasGroup` on or above this object changed whether it is interactable.
    virtual void whenGroupChanged() {}

private:
    friend class CanvasGroup;
    friend class RectTransform;
};

} // namespace tw
