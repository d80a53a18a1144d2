/*
 * Serves packaged text assets as files by looking them up in the asset package.
 */
#include "game/core/storage/ResourceLoader.h"

#include "engine/assets/Assets.h"
#include "game/core/storage/RootFolder.h"

namespace tw {

std::optional<std::string> ResourceLoader::readFile(const std::string& fileName) {
    const Ptr<TextAsset> asset = Assets::find<TextAsset>(fileName, &Assets::package());
    return asset ? std::optional(asset->text()) : std::nullopt;
}

std::optional<std::string> ResourceLoader::readText(const std::string& fileName) {
    return decodeTextFile(readFile(fileName));
}

bool ResourceLoader::fileExists(const std::string& fileName) {
    // Looks the asset up and takes its text, so a caller that needs the content should just read
    // it.
    return readFile(fileName).has_value();
}

} // namespace tw
