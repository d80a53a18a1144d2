#pragma once

#include "engine/ui/UiComponent.h"

namespace tw {

class LayoutElement;
class Text;

/// Shares a row between a title and its owner's name, so that a long name cannot squeeze the title out.
class TextEllipsisLayoutGroup : public UiComponent {
    TW_CLASS(TextEllipsisLayoutGroup, UiComponent);

    static constexpr float TitleMinWidth = 250;
    static constexpr float CloseButtonMinWidth = 100;
    static constexpr float EllipsisPlusSpace = 90;

    Ref<LayoutElement> titleLayout;
    Ref<Text> title;
    Ref<LayoutElement> ownerLayout;
    Ref<Text> owner;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;
};

} // namespace tw
