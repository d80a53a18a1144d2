/*
 * Keeps the selected state in the object's name alone: `isSelected` searches it for the marker,
 * and `setSelected` rewrites it before restyling the label and the image.
 */
#include "game/gui/controls/tabs/TabButton.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_TABLE(TabButton) {
    TW_MEMBERS(_selected, _deselected, _deselectedTextColor, _selectedSprite, _deselectedSprite);
    TW_OPTIONAL(text);
}

Ref<Button> TabButton::button() const {
    return getComponent<Button>();
}

bool TabButton::isSelected() const {
    return object()->name().find(SelectedMarker) != std::string::npos;
}

void TabButton::setIsSelected(bool selected) {
    if (selected != isSelected()) {
        setSelected(selected);
    }
}

void TabButton::markSelected(bool selected) {
    // The old marker is removed first, so selecting twice leaves one marker, not two.
    object()->setName(tw::text::replace(object()->name(), SelectedMarker, "") + (selected ? SelectedMarker : ""));
}

void TabButton::setSelected(bool toSelected) {
    markSelected(toSelected);
    if (text) {
        text->setColor(toSelected ? _deselectedTextColor : _selected);
    }
    const Ref<Image> image = button() ? button()->targetGraphic().as<Image>() : nullptr;
    // Without a button, or with a target graphic that is not an image, only the name and the label
    // change.
    if (!image) {
        return;
    }
    image->setColor(toSelected ? _selected : _deselected);
    if (const Ptr<Sprite>& sprite = toSelected ? _selectedSprite : _deselectedSprite) {
        image->setSprite(sprite);
    }
}

} // namespace tw
