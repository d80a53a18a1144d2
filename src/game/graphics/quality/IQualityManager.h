#pragma once

#include "game/graphics/Quality.h"
#include "game/graphics/quality/GraphicsSettings.h"

namespace tw {

/// The quality level that the client runs at, and its settings.
class IQualityManager : public virtual Object {
public:
    virtual Quality quality() const = 0;
    /// Empty before `initManager`, and when the packaged settings are missing.
    virtual Ptr<GraphicsSettings> settings() const = 0;
    /// Reads the settings and the player's choice, and applies them. Called at every start and restart.
    virtual void initManager() = 0;
};

/// The block of the level in force. Empty when there is none yet: readers then keep their own defaults.
Ptr<GraphicsSettings::Data> currentGraphicsSettings();

} // namespace tw
