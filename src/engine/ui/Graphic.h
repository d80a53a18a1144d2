#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/draw/UiMesh.h"

namespace tw {

class Material;

/// The size and sharpness that a graphic's pictures are rasterised for. While an animation scales or resizes the
/// graphic these lag behind, so that the pictures are stretched instead of drawn anew in every frame.
struct RasterScale {
    Vec2 size;
    float pixelsPerUnit = 0;

    bool operator==(const RasterScale&) const = default;
};

/// Something that a canvas draws and that touches can hit.
class Graphic : public UiComponent {
    TW_CLASS(Graphic, UiComponent);

public:
    Color color() const { return _color; }
    void setColor(Color color);
    void setAlpha(float alpha) { setColor(_color.withAlpha(alpha)); }

    /// Whether touches stop here, even when the graphic is fully transparent.
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }

    /// None for the standard one. Graphics of other materials batch only with those of materials alike.
    const Ptr<Material>& material() const { return _material; }
    void setMaterial(Ptr<Material> material);
    /// `material`, or else the standard one.
    virtual Ptr<Material> materialForDrawing() const;

    /// A second colour that multiplies the first; controls show their state with it.
    Color tint() const { return _tint; }
    void setTint(Color tint) { crossFadeTint(tint, 0); }
    /// In unscaled time; at once while the graphic is not shown.
    void crossFadeTint(Color tint, float seconds);

    /// Whether a canvas has drawn it at least once.
    bool hasBeenDrawn() const { return _rasterScale.pixelsPerUnit > 0; }

    void whenFieldsChanged() override;

protected:
    /// Adds the quads, in the space of the rectangle and with `color` applied.
    virtual void buildMesh(UiMesh& mesh, const RasterScale& scale) = 0;
    void markMeshDirty();
    /// The preferred size may have changed as well.
    void markMeshAndLayoutDirty();

    void whenEnabled() override { markMeshAndLayoutDirty(); }
    void whenDisabled() override;

private:
    friend class CanvasPainter;

    Routine fadeTint(Color target, float seconds);
    void showTint(Color tint);

    Color _color;
    bool _raycastTarget = true;
    Ptr<Material> _material;
    Color _tint;
    Color _tintTarget;
    Routine _tintFade;

    // Kept for the painter.
    UiMesh _mesh;
    bool _meshDirty = true;
    Rect _meshRect;
    int _atlasGeneration = 0;
    RasterScale _rasterScale;
    RasterScale _lastWanted;
};

} // namespace tw
