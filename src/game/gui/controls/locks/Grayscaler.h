#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace tw {

class Image;
class Material;

/// Greys out the images on and below the objects that its template lists, and restores them.
class Grayscaler : public Component {
    TW_CLASS(Grayscaler, Component);

    struct Settings {
        /// 0 takes the shared grey material as it is.
        float _grayScaleCoeff = 0;
        List<Ref<SceneObject>> _objects;
        List<Ref<SceneObject>> _except;
    };

    List<Settings> settings;

    /// Images below another grayscaler are that one's, unless `includeChildGrayscalers`.
    void setGrayscaleMode(bool active, bool forceUpdate = false, bool includeChildGrayscalers = false);

private:
    bool covers(const Image& image, const Settings& setting, bool includeChildGrayscalers) const;
    void turnGray(Image& image, float strength);
    static void restore(Image& image);

    bool _isActive = false;
    std::map<float, Ptr<Material>> _materialsCache;
};
TW_STRUCT(Grayscaler::Settings);

} // namespace tw
