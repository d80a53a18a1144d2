#pragma once

#include "base/Ptr.h"
#include "engine/math/Color.h"

#include <string>

namespace tw {

class Sprite;

/// Turns the ids of a clan's look into things to show. An unknown id gives no sprite, or white.
class IClanHelper : public virtual Object {
public:
    virtual Ptr<Sprite> getFlagSprite(const std::string& countryCode) = 0;
    virtual Ptr<Sprite> getEmblemSprite(const std::string& emblemId) = 0;
    virtual Ptr<Sprite> getBackgroundSprite(const std::string& backgroundId) = 0;
    virtual Color getColor(const std::string& colourId) = 0;
};

} // namespace tw
