/*
 * Turns the ids of a clan's look into sprites and colours. A country code names its flag file
 * directly, while emblems and backgrounds are first looked up in the clan model's lists for their
 * image name.
 */
#include "game/clan/catalogue/ClanHelper.h"

#include "engine/ui/Sprite.h"
#include "game/clan/IClanModel.h"
#include "game/clan/catalogue/ClanImages.h"
#include "game/core/resources/IResourceManager.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

ClanHelper::ClanHelper(Ptr<IResourceManager> resourceManager) : _resourceManager(std::move(resourceManager)) {}

Ptr<Sprite> ClanHelper::getFlagSprite(const std::string& countryCode) {
    // For example, the code "WW" loads "Sprites/Flags/WW".
    return loadSprite(ClanFlagsPath, countryCode);
}

Ptr<Sprite> ClanHelper::getEmblemSprite(const std::string& emblemId) {
    return loadImage(ClanEmblemPath, _clanModel->clanEmblems(), emblemId);
}

Ptr<Sprite> ClanHelper::getBackgroundSprite(const std::string& backgroundId) {
    return loadImage(ClanBackPath, _clanModel->clanBackgrounds(), backgroundId);
}

Color ClanHelper::getColor(const std::string& colourId) {
    const auto colour = _clanModel->clanImgColours().find([&](const auto& entry) { return entry->id == colourId; });
    // An unknown id gives white, so callers always get a usable colour.
    return colour ? GUIUtils::hexToColor(colour->colorHex) : Color::white();
}

Ptr<Sprite> ClanHelper::loadSprite(const std::string& folder, const std::string& name) {
    return _resourceManager->getResource<Sprite>(folder + "/" + name);
}

Ptr<Sprite> ClanHelper::loadImage(const std::string& folder, const List<Ptr<ImageTemplate>>& images,
                                  const std::string& id) {
    const auto image = images.find([&](const auto& entry) { return entry->id == id; });
    // An unknown id gives null without touching the resource manager, so callers must be ready for
    // no sprite.
    return image ? loadSprite(folder, image->image_name) : nullptr;
}

} // namespace tw
