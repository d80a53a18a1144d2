#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace tw {

/// The clips that a model brings along, so that whoever animates it can ask for "attack" and get this model's own.
class ClipSet : public Component {
    TW_CLASS(ClipSet, Component);

    /// Empty when there is none of that name.
    Ptr<AnimationClip> find(std::string_view name) const;

    List<Ptr<AnimationClip>> clips;
};

} // namespace tw
