#pragma once

#include "base/Record.h"

namespace tw {

/// The look of one screen: an entry of "Settings/ImageEffects", keyed "logic scene-environment scene", "logic scene"
/// or "default".
struct ImageEffectsSettings : Record {
    struct Bloom : Record {
        /// "RRGGBB" or "RRGGBBAA".
        std::string tint;
        float treshold = 0;
        float intensity = 0;
        TW_RECORD(Bloom);
    };

    struct Dof : Record {
        float farStart = 0;
        float farEnd = 0;
        float farMaxCoC = 0;
        TW_RECORD(Dof);
    };

    struct Lut : Record {
        std::string texture;
        float contribution = 0;
        TW_RECORD(Lut);
    };

    // Every entry has all three groups; one left out of the text reads as zeros and no texture.
    Ptr<Bloom> bloom = make<Bloom>();
    Ptr<Dof> dof = make<Dof>();
    Ptr<Lut> lut = make<Lut>();
    TW_RECORD(ImageEffectsSettings);
};

} // namespace tw
