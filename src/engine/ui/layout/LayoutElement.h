#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace tw {

/// Overrides the sizes that its object asks a layout for. A negative number, the default, overrides nothing.
class LayoutElement : public UiComponent, public ILayoutElement {
    TW_CLASS(LayoutElement, UiComponent);

public:
    float minWidth() const { return _minWidth; }
    void setMinWidth(float width) { change(_minWidth, width); }
    float minHeight() const { return _minHeight; }
    void setMinHeight(float height) { change(_minHeight, height); }
    float preferredWidth() const { return _preferredWidth; }
    void setPreferredWidth(float width) { change(_preferredWidth, width); }
    float preferredHeight() const { return _preferredHeight; }
    void setPreferredHeight(float height) { change(_preferredHeight, height); }
    float flexibleWidth() const { return _flexibleWidth; }
    void setFlexibleWidth(float weight) { change(_flexibleWidth, weight); }
    float flexibleHeight() const { return _flexibleHeight; }
    void setFlexibleHeight(float weight) { change(_flexibleHeight, weight); }
    /// The parent's group leaves the object where its anchors put it: for a backdrop or a badge.
    bool ignoreLayout() const { return _ignoreLayout; }
    void setIgnoreLayout(bool ignore);

    LayoutSizes layoutSizes(int axis) const override;
    int layoutPriority() const override { return 2; }
    void whenFieldsChanged() override;

protected:
    void whenEnabled() override { whenFieldsChanged(); }
    void whenDisabled() override { whenFieldsChanged(); }

private:
    void change(float& field, float value);

    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    bool _ignoreLayout = false;
};

} // namespace tw
