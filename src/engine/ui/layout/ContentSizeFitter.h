#pragma once

#include "engine/ui/UiComponent.h"

namespace tw {

enum class FitMode { Unconstrained, Min, Preferred };
TW_ENUM(FitMode);

/// Resizes its rectangle, round the pivot, to what the object's text, image or layout group asks for.
class ContentSizeFitter : public UiComponent {
    TW_CLASS(ContentSizeFitter, UiComponent);

public:
    FitMode horizontalFit() const { return _horizontal; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return _vertical; }
    void setVerticalFit(FitMode mode);

    /// A step of `LayoutRebuilder`.
    void fit(int axis);
    void whenFieldsChanged() override;

protected:
    void whenEnabled() override { whenFieldsChanged(); }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace tw
