/*
 * Looks the canvas up anew on each call, and on attaching adds a RectTransform only where the
 * object lacks one.
 */
#include "engine/ui/UiComponent.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"

namespace tw {

TW_TABLE(UiComponent) {}

Ref<Canvas> UiComponent::canvas() const {
    return getComponentInParent<Canvas>(true);
}

void UiComponent::whenAttached() {
    object()->getOrAddComponent<RectTransform>();
}

} // namespace tw
