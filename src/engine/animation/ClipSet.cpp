/*
 * Finds a clip by comparing whole names exactly, so case matters.
 */
#include "engine/animation/ClipSet.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(ClipSet, clips);

Ptr<AnimationClip> ClipSet::find(std::string_view name) const {
    return clips.find([&](const Ptr<AnimationClip>& clip) { return clip->name() == name; });
}

} // namespace tw
