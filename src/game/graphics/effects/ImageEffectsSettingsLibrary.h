/*
 * Ties the generic resources library to the image effects record: it hands the base class the log,
 * the storage and a fixed path, and names the root "settings".
 */
#pragma once

#include "game/data/libraries/SimpleLibrary.h"
#include "game/graphics/effects/ImageEffectsSettings.h"

namespace tw {

class ImageEffectsSettingsLibrary : public SimpleResourcesLibrary<ImageEffectsSettings> {
public:
    static constexpr char TemplatesFilePath[] = "Settings/ImageEffects";

    ImageEffectsSettingsLibrary(Ptr<ILog> log, Ptr<ISimpleResourcesStorage> storage)
        : SimpleResourcesLibrary(std::move(log), std::move(storage), TemplatesFilePath) {}

protected:
    std::string rootName() const override { return "settings"; }
};

} // namespace tw
