/*
 * Fills the clan look catalogue and the country list from their JSON files, each in its
 * constructor.
 */
#include "game/clan/catalogue/ClanImages.h"

#include "base/Fields.h"
#include "game/core/storage/ISimpleStorage.h"

namespace tw {

TW_FIELDS(ColourTemplate, id, colorHex);
TW_FIELDS(ImageTemplate, id, image_name);
TW_FIELDS(ClanImgObj, colours, backgrounds, emblems);

ClanImages::ClanImages(Ptr<ISimpleDiskStorage> storage) {
    // Merges into the record that the header has already made, so a list missing from the file
    // stays empty.
    MergeObjectUtility::mergeTo(storage->readJson(FilePath)["objects"], clanImagesGO);
}

ClanCountries::ClanCountries(Ptr<ISimpleDiskStorage> storage) {
    for (const Json& code : storage->readJson(FilePath)["objects"].items()) {
        countries.push_back(code.toString());
    }
}

} // namespace tw
