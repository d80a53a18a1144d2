#pragma once

#include "engine/ui/UiComponent.h"

namespace tw {

/// Shows the graphics below it, and lets them be touched, only inside its rectangle.
class RectMask : public UiComponent {
    TW_CLASS(RectMask, UiComponent);

public:
    /// The part of the rectangle that shows, in its own space.
    Rect area() const { return _padding.shrink(rectTransform()->rect()); }

    void whenFieldsChanged() override;

protected:
    void whenEnabled() override { whenFieldsChanged(); }
    void whenDisabled() override { whenFieldsChanged(); }

private:
    Insets _padding;
};

} // namespace tw
