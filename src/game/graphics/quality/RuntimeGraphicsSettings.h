#pragma once

#include "game/graphics/quality/GraphicsSettings.h"

namespace tw {

/// A copy of one level's settings that the developers' overlay may edit.
class IRuntimeGraphicsSettings : public virtual Object {
public:
    virtual Ptr<GraphicsSettings::Data> graphicsSettings() const = 0;
    virtual void initSettings(const GraphicsSettings::Data& source) = 0;
};

class RuntimeGraphicsSettings : public IRuntimeGraphicsSettings {
public:
    Ptr<GraphicsSettings::Data> graphicsSettings() const override { return _graphicsSettings; }
    void initSettings(const GraphicsSettings::Data& source) override {
        _graphicsSettings = make<GraphicsSettings::Data>(source);
    }

private:
    Ptr<GraphicsSettings::Data> _graphicsSettings;
};

} // namespace tw
