/*
 * Draws a clan emblem from catalogue ids in three ways: whole from its text, as one cell of a
 * picker, or part by part as a preview. The three share the same border, back and emblem images.
 * Only the preview's changes are recorded in _selectedElements, from which formattedId composes
 * the text that updateAvatar can read back.
 */
#include "game/clan/widgets/ClanIconItem.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/gui/core/style/GUIConstant.h"

#include <cmath>

namespace tw {

TW_ENUM_VALUES(ImageType, Background, BackColor, Emblem, EmblemColor);

namespace {

/// A picker cell's slot is parchment, unless the colour drawn on it would vanish there.
constexpr Color kSlot = Color::rgb(0xEAD9B0);
constexpr Color kDarkSlot = Color::rgb(0x10232F);
// The smallest difference in brightness at which a colour still counts as visible on the slot.
constexpr float kLeastContrast = 0.25f;

// The weights add up to 1, so white gives 1, black 0 and pure green 0.7152.
float brightness(Color colour) {
    return 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
}

} // namespace

TW_TABLE(ClanIconItem) {
    TW_MEMBERS(_borderImage, _backImage, _gameImage);
    TW_OPTIONAL(_button, _checked);
}

void ClanIconItem::updateAvatar(const std::string& avatarId) {
    if (avatarId.empty()) {
        return;
    }
    const List<std::string> pieces = text::split(avatarId, ';', text::Split::RemoveEmpty);
    // Empty pieces are dropped before the count, so "a;;b;c" has three and hides the widget. A
    // later text with four ids shows it again.
    object()->setActive(pieces.count() == Parts);
    if (pieces.count() != Parts) {
        return;
    }
    const Ptr<Sprite> background = _clanHelper->getBackgroundSprite(pieces[0]);
    const Color emblemColour = _clanHelper->getColor(pieces[3]);
    _borderImage->setSprite(background);
    _borderImage->setColor(emblemColour);
    _backImage->setSprite(background);
    _backImage->setColor(_clanHelper->getColor(pieces[1]));
    _gameImage->setSprite(_clanHelper->getEmblemSprite(pieces[2]));
    _gameImage->setColor(emblemColour);
    // A widget set up as a colour cell has this image switched off, so it is switched on again
    // here.
    _gameImage->object()->setActive(true);
}

void ClanIconItem::init(ImageType imageType, const std::string& elementId) {
    object()->setName(elementId);
    _elementId = elementId;
    switch (imageType) {
    case ImageType::Background:
        _gameImage->setSprite(_clanHelper->getBackgroundSprite(elementId));
        break;
    case ImageType::Emblem:
        _gameImage->setSprite(_clanHelper->getEmblemSprite(elementId));
        break;
    case ImageType::BackColor:
    case ImageType::EmblemColor:
        _backImage->setColor(_clanHelper->getColor(elementId));
        _gameImage->object()->setActive(false);
        break;
    }
    // The handler is added without clearing earlier ones, so a cell should be initialised once; a
    // second init would make one tap select twice.
    if (_button) {
        _button->onClick += bind(this, [this, imageType] { selectItem(imageType); });
    }
}

void ClanIconItem::selectItem(ImageType imageType) {
    _borderImage->setColor(GUIConstant::CheckedElement);
    if (_checked) {
        _checked->setActive(true);
    }
    // The object's name is the element id that init gave it, so renaming the object would change
    // what listeners receive.
    if (ClickGridItem) {
        ClickGridItem(imageType, object()->name());
    }
}

void ClanIconItem::unSelectItem() {
    _borderImage->setColor(Color::white());
    if (_checked) {
        _checked->setActive(false);
    }
}

bool ClanIconItem::isSelected() const {
    // A cell without a _checked mark reports false even after selectItem.
    return _checked && _checked->activeSelf();
}

void ClanIconItem::changeItemColor(const std::string& colourId) {
    const Color colour = _clanHelper->getColor(colourId);
    _gameImage->setColor(colour);
    // The parchment slot's brightness is about 0.85. White differs from it by about 0.15, below
    // 0.25, and gets the dark slot; black differs by about 0.85 and keeps the parchment.
    _backImage->setColor(contrast(colour, kSlot) < kLeastContrast ? kDarkSlot : kSlot);
}

void ClanIconItem::changeLogo(ImageType imageType, const std::string& elementId) {
    switch (imageType) {
    case ImageType::Background:
        _borderImage->setSprite(_clanHelper->getBackgroundSprite(elementId));
        _backImage->setSprite(_borderImage->sprite());
        break;
    case ImageType::BackColor:
        _backImage->setColor(_clanHelper->getColor(elementId));
        break;
    case ImageType::Emblem:
        _gameImage->setSprite(_clanHelper->getEmblemSprite(elementId));
        break;
    case ImageType::EmblemColor:
        _gameImage->setColor(_clanHelper->getColor(elementId));
        // The frame follows the emblem's colour here as it does in updateAvatar.
        _borderImage->setColor(_gameImage->color());
        break;
    }
    _selectedElements[imageType] = elementId;
}

std::string ClanIconItem::formattedId() const {
    List<std::string> parts;
    // The map is seeded with all four types in enum order, so the ids come out in the order
    // updateAvatar expects, whatever order they were chosen in. A type not chosen yet contributes
    // an empty id.
    for (const auto& [type, id] : _selectedElements) {
        parts.push_back(id);
    }
    return text::join(parts, ";");
}

Color ClanIconItem::backColor() const {
    return _backImage->color();
}

float ClanIconItem::contrast(Color one, Color other) {
    return std::abs(brightness(one) - brightness(other));
}

} // namespace tw
