#pragma once

#include "base/List.h"

#include <optional>

namespace tw {

class SceneObject;

/// What a cutscene's depth of field keeps sharp: the heroes of the shot, near or far. The cutscene player is one.
class IDepthOfFieldTarget : public virtual Object {
public:
    /// None while no shot is playing.
    virtual const std::optional<List<Ref<SceneObject>>>& cutsceneHeroes() const = 0;
    virtual bool isNearDOF() const = 0;
};

} // namespace tw
