/*
 * Gives the title a fixed least width once, then fits both widths to the current texts in every
 * frame.
 */
#include "game/gui/controls/layout/TextEllipsisLayoutGroup.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace tw {

TW_FIELDS(TextEllipsisLayoutGroup, titleLayout, title, ownerLayout, owner);

void TextEllipsisLayoutGroup::whenStarted() {
    titleLayout->setMinWidth(TitleMinWidth);
}

void TextEllipsisLayoutGroup::frameUpdate() {
    constexpr float kAllButOwnerMinWidth = TitleMinWidth + CloseButtonMinWidth + EllipsisPlusSpace;
    titleLayout->setPreferredWidth(title->preferredWidth());
    // The other parts take 440, so in a row of 800 a name of 500 gets 360, while one of 200 keeps
    // its 200.
    ownerLayout->setMinWidth(std::min(owner->preferredWidth(), rectTransform()->size().x - kAllButOwnerMinWidth));
}

} // namespace tw
