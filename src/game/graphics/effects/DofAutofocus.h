#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class IDepthOfFieldTarget;
class ImageEffects;

/// Keeps the far blur of the post-effects on its object just behind the deepest cutscene hero on screen. It enables
/// itself in scenes that have a cutscene player. Distances are in world units.
class DofAutofocus : public Component {
    TW_CLASS(DofAutofocus, Component);

public:
    /// Raised when one has enabled itself.
    static Event<>& onEnabled();

    void Initialize();
    /// Sets the depth of field for these heroes, as seen by the main camera.
    void focusOn(const List<Ref<SceneObject>>& heroes, bool nearBlur);

    float NearStart = 0.5f;
    float NearEnd = 2;
    float FarStartOffset = 0;
    float FarEndOffset = 0;
    /// Over `FarDistRange` the far blur falls from y to x.
    Vec2 FarCocRange{0.15f, 1};
    Vec2 FarDistRange{2, 12};

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override;

    Ref<ImageEffects> _imageEffects;
    Ref<IDepthOfFieldTarget> _cutsceneHelper;
    Ptr<IDisposable> _sceneLoadedHandler;
};

} // namespace tw
