#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class Button;
class IClanHelper;
class Image;

/// Which part of a clan's emblem a picker cell or a change stands for.
enum class ImageType { Background, BackColor, Emblem, EmblemColor };
TW_ENUM(ImageType);

/// A clan's emblem ("GUI/Widgets/ClanIconItem"): a background shape in one colour, an emblem in another, and a frame in
/// the emblem's colour. Its text is four catalogue ids, "background;background colour;emblem;emblem colour". The same
/// widget is the live preview of the creation window, and, with a button, one cell of its pickers.
class ClanIconItem : public Component {
    TW_CLASS(ClanIconItem, Component);

    static constexpr int Parts = 4;

    /// A picker cell was chosen.
    Event<ImageType, const std::string&> ClickGridItem;

    /// Hides the emblem for a text of other than four ids; an empty text changes nothing.
    void updateAvatar(const std::string& avatarId);

    // As a picker cell.
    void init(ImageType imageType, const std::string& elementId);
    void selectItem(ImageType imageType);
    void unSelectItem();
    void changeItemColor(const std::string& colourId);
    const std::string& elementId() const { return _elementId; }
    bool isSelected() const;

    // As the preview.
    void changeLogo(ImageType imageType, const std::string& elementId);
    /// The text of what the preview shows.
    std::string formattedId() const;

    Color backColor() const;

    /// How far apart two colours stand in brightness, from 0 to 1.
    static float contrast(Color one, Color other);

private:
    Ref<Image> _borderImage;
    Ref<Image> _backImage;
    Ref<Image> _gameImage;
    Ref<Button> _button;
    Ref<SceneObject> _checked;
    LazyInjection<IClanHelper> _clanHelper;
    OrderedMap<ImageType, std::string> _selectedElements{
        {ImageType::Background, {}}, {ImageType::BackColor, {}}, {ImageType::Emblem, {}}, {ImageType::EmblemColor, {}}};
    std::string _elementId;
};

} // namespace tw
