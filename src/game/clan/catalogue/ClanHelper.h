/*
 * Declares the lookup of clan flags, emblems, backgrounds and colours, which keeps no sprites of
 * its own.
 */
#pragma once

#include "game/clan/catalogue/IClanHelper.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IClanModel;
class IResourceManager;
struct ImageTemplate;

/// Finds the clan images through the clan model's catalogue.
class ClanHelper : public IClanHelper {
public:
    // These folders have no closing slash, since `loadSprite` adds it.
    static constexpr char ClanFlagsPath[] = "Sprites/Flags";
    static constexpr char ClanEmblemPath[] = "GUI/Sprites/Clan/Emblems";
    static constexpr char ClanBackPath[] = "GUI/Sprites/Clan/Backgrounds";

    explicit ClanHelper(Ptr<IResourceManager> resourceManager);

    Ptr<Sprite> getFlagSprite(const std::string& countryCode) override;
    Ptr<Sprite> getEmblemSprite(const std::string& emblemId) override;
    Ptr<Sprite> getBackgroundSprite(const std::string& backgroundId) override;
    Color getColor(const std::string& colourId) override;

private:
    Ptr<Sprite> loadSprite(const std::string& folder, const std::string& name);
    // The file is named by the entry's `image_name`, not by `id`.
    Ptr<Sprite> loadImage(const std::string& folder, const List<Ptr<ImageTemplate>>& images, const std::string& id);

    Ptr<IResourceManager> _resourceManager;
    // Fetched lazily, so the constructor needs only the resource manager.
    LazyInjection<IClanModel> _clanModel;
};

} // namespace tw
