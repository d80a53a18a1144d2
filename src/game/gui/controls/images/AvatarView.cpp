/*
 * Turns an avatar id into a picture and an optional template name, then shows them by building a
 * container under the view. Each update replaces the whole container, so anything set on its
 * images is lost unless it is applied again, as the round cut is.
 */
#include "game/gui/controls/images/AvatarView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/profile/IProfileModel.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_FIELDS(AvatarContainer, avatar);

TW_TABLE(AvatarView) {
    TW_OPTIONAL(_avatarContainer);
}

// An empty id gets the default picture and no template, without asking the profile.
AvatarViewData AvatarViewData::of(const std::string& avatarId) {
    if (avatarId.empty()) {
        return {avatarId, GUIConstant::getAvatar(GUIConstant::DefaultAvatarName), {}};
    }
    const Ptr<IProfileModel> profile = service<IProfileModel>();
    return {avatarId, GUIConstant::getAvatar(profile->avatarIdToImageId(avatarId)),
            profile->avatarIdToDynamicTemplate(avatarId)};
}

void AvatarView::setAvatarData(const std::optional<AvatarViewData>& data) {
    updateAvatar(data);
    _avatarData = data;
}

void AvatarView::updateAvatar(const std::optional<AvatarViewData>& data) {
    // The old container goes first, even for empty data, which therefore leaves the view blank and
    // `avatarImage` null.
    SceneUtils::disableDestroyAndReset(_avatarContainer);
    if (!data) {
        return;
    }
    const auto find = [](std::string_view name) -> Ref<AvatarContainer> {
        return service<IResourceManager>()->getResource<AvatarContainer>(format(AvatarsPath, name));
    };
    // No template name, or a null result for it, leads to the plain container: "GUI/Avatars/{0}"
    // becomes "GUI/Avatars/simpleAvatar".
    const Ref<AvatarContainer> animated = data->dynamicTemplate.empty() ? nullptr : find(data->dynamicTemplate);
    _avatarContainer = instantiate(animated ? animated : find(SimpleAvatarName), object());
    RectTransform::of(_avatarContainer)->fillParent({0, -1, -1, 0});
    _avatarContainer->avatar->setSprite(data->image);
    // A new container knows nothing of an earlier `setRound`, so the stored choice is applied
    // here.
    _avatarContainer->avatar->setRound(_round);
}

void AvatarView::setRound(bool round) {
    _round = round;
    if (const Ref<Image> image = avatarImage()) {
        image->setRound(round);
    }
}

Ref<Image> AvatarView::avatarImage() const {
    return _avatarContainer ? _avatarContainer->avatar : nullptr;
}

Ref<RectTransform> AvatarView::avatarRectTransform() const {
    return RectTransform::of(object());
}

// Changes only the images present now; after another `updateAvatar` it has to be called again.
void AvatarView::MakeUnavailable(const Ptr<Material>& grayscaleMaterial) {
    if (_avatarContainer) {
        for (const Ref<Image>& image : _avatarContainer->getComponentsInChildren<Image>()) {
            image->setMaterial(grayscaleMaterial);
        }
    }
}

} // namespace tw
