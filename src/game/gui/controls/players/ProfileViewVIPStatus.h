#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Material;
class Text;

/// The ribbons with a player's VIP levels, which hang from an avatar.
class ProfileViewVIPStatus : public Component {
    TW_CLASS(ProfileViewVIPStatus, Component);

    struct Item {
        /// Its parent is shown and hidden.
        Ref<Text> _status;
        Ref<Image> _ribbon;
        Color _outlineColor = Color::black();
        float _ribbonOrgHeight = 0;
        Ptr<Material> material;
    };

    static Ref<ProfileViewVIPStatus> load(ObjectArg parent);

    /// One level for each ribbon; one that is missing or below 1 hides its ribbon.
    void update(const List<int>& levels);
    void hide() { update({}); }
    /// The first ribbon, which a button around the badge tints as it is pressed.
    Ref<Image> firstRibbon() const { return _items.empty() ? Ref<Image>() : _items[0]._ribbon; }

private:
    static void showLevel(Item& item, int level);

    List<Item> _items;
};
TW_STRUCT(ProfileViewVIPStatus::Item);

} // namespace tw
