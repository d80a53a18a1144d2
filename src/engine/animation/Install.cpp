/*
 * Hooks animation into the engine at start-up: it registers the component classes, the loaders
 * that turn files into clips and graphs, and the readers for animation values in content fields.
 * It also puts the animation step into the frame loop and has the state that the drivers and
 * behaviours keep cleared at shutdown.
 */
#include "engine/animation/Install.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/Gradient.h"
#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/model/Model.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"

namespace tw {
namespace {

List<Ptr<AnimationClip>> loadClips(const AssetFile& file) {
    // A clip file holds one clip. The other extensions registered for this loader are models,
    // which yield a clip for each one they contain, or an empty list.
    if (file.extension() == "clip.yaml") {
        return {AnimationClip::read(file.yaml())};
    }
    List<Ptr<AnimationClip>> clips;
    const Ptr<Model> model = Assets::load<Model>(file.name());
    for (const ModelClip& clip : model->clips) {
        clips.push_back(AnimationClip::fromModel(clip));
    }
    return clips;
}

template <class T>
Ptr<T> readOrNone(const ContentNode& node) {
    // A null in content leaves the pointer empty instead of being read as a clip or graph.
    return node.isNull() ? nullptr : T::read(node);
}

} // namespace

void installAnimation() {
    ComponentClasses::add<Animator, ClipPlayer, ClipSet>();
    Assets::addLoader<AnimationClip>({"clip.yaml", "glb", "gltf"}, loadClips);
    Assets::addLoader<AnimatorGraph>({"anim.yaml"},
                                     [](const AssetFile& file) { return AnimatorGraph::read(file.yaml()); });
    addValueReader<Ptr<AnimationClip>>(readOrNone<AnimationClip>);
    addValueReader<Ptr<AnimatorGraph>>(readOrNone<AnimatorGraph>);
    addValueReader<AnimationCurve>(AnimationCurve::read);
    addValueReader<Gradient>(Gradient::read);
    FrameLoop::add(FramePhase::Animation, AnimationDriver::advanceAll);
    FrameLoop::atShutdown(AnimationDriver::forgetAll);
    FrameLoop::atShutdown(StateBehaviours::clear);
}

} // namespace tw
