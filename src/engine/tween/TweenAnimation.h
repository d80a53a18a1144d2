#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace tw {

/// Tweens of one object that a template describes and code plays by their id. They run on unscaled time.
///
///     TweenAnimation:
///       tweens:
///         - {id: show, kind: Scale, from: 0, to: 1, time: 0.3, ease: easeOutBack, onComplete: whenShown}
class TweenAnimation : public Component {
    TW_CLASS(TweenAnimation, Component);

    /// `Rotate` turns by `to`.
    enum class Change { Move, Scale, Rotate, Fade };

    struct Entry {
        std::string id;
        Change kind = Change::Scale;
        std::optional<Vec3> from;
        Vec3 to;
        float time = 1;
        float delay = 0;
        EaseCurveType ease = EaseCurveType::linear;
        TweenLoopType loop = TweenLoopType::none;
        /// A method of the nearest object, from this one upwards, that has it.
        std::string onComplete;
    };

    /// Starts the tweens with that id, or all of them; those that are paused go on from where they were.
    void play(std::string_view id = {});
    void pause(std::string_view id = {});

    void checkContent() const override;

    List<Entry> tweens;
    bool playAutomatically = false;

protected:
    void whenEnabled() override;

private:
    void start(const Entry& entry, const std::string& name);
    Ref<SceneObject> receiverOf(const std::string& method) const;
};

TW_ENUM(TweenAnimation::Change);
TW_STRUCT(TweenAnimation::Entry);

} // namespace tw
