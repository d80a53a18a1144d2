#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tw {

class Image;
class Material;
class RectTransform;
class Sprite;

struct AvatarViewData {
    /// With the picture and the template that the avatar library gives.
    static AvatarViewData of(const std::string& avatarId);

    bool isSameAs(const std::optional<AvatarViewData>& another) const {
        return another && another->avatarId == avatarId;
    }

    std::string avatarId;
    Ptr<Sprite> image;
    /// The name of an animated template; may be empty.
    std::string dynamicTemplate;
};

/// On the root of every template of "GUI/Avatars/".
class AvatarContainer : public Component {
    TW_CLASS(AvatarContainer, Component);

    Ref<Image> avatar;
};

/// Fills its rectangle with a player's avatar: a plain picture, or one inside an animated template.
class AvatarView : public Component {
    TW_CLASS(AvatarView, Component);

    static constexpr char AvatarsPath[] = "GUI/Avatars/{0}";
    static constexpr char SimpleAvatarName[] = "simpleAvatar";

    const std::optional<AvatarViewData>& avatarData() const { return _avatarData; }
    void setAvatarData(const std::optional<AvatarViewData>& data);
    /// Shows another avatar, but keeps `avatarData`.
    void updateAvatar(const std::optional<AvatarViewData>& data);

    std::string avatarId() const { return _avatarData ? _avatarData->avatarId : std::string(); }
    Ref<Image> avatarImage() const;
    Ref<RectTransform> avatarRectTransform() const;
    void MakeUnavailable(const Ptr<Material>& grayscaleMaterial);
    /// Cuts the picture to a disc, for a round frame: this one's and every later avatar's.
    void setRound(bool round);

private:
    std::optional<AvatarViewData> _avatarData;
    bool _round = false;
    /// A field, so that a copy of a filled view replaces its own.
    Ref<AvatarContainer> _avatarContainer;
};

} // namespace tw
