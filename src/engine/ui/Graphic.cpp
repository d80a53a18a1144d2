/*
 * Decides what is redrawn when a graphic's look changes. Colour and material mark the mesh dirty
 * as well as the canvas, while a tint marks only the canvas and leaves the mesh as it is. Tints
 * pass through crossFadeTint, which runs fadeTint as a routine or shows the target at once.
 */
#include "engine/ui/Graphic.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/UiMaterials.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_FIELDS(Graphic, _color, _raycastTarget, _material);

void Graphic::setColor(Color color) {
    if (std::exchange(_color, color) != color) {
        markMeshDirty();
    }
}

void Graphic::setMaterial(Ptr<Material> material) {
    _material = std::move(material);
    markMeshDirty();
}

Ptr<Material> Graphic::materialForDrawing() const {
    return _material ? _material : UiMaterials::atlas();
}

void Graphic::crossFadeTint(Color tint, float seconds) {
    _tintFade.stop();
    _tintTarget = tint;
    if (seconds > 0 && isActiveAndEnabled() && tint != _tint) {
        _tintFade = fadeTint(tint, seconds);
        startRoutine(_tintFade);
    } else {
        showTint(tint);
    }
}

Routine Graphic::fadeTint(Color target, float seconds) {
    const Color start = _tint;
    // Starts one frame in: with frames of 0.25 s, a fade of 1 s shows 0.25, 0.5 and 0.75 of the
    // way, then the exact target.
    for (float elapsed = Time::unscaledDeltaTime(); elapsed < seconds; elapsed += Time::unscaledDeltaTime()) {
        showTint(Color::lerp(start, target, elapsed / seconds));
        co_await nextFrame;
    }
    showTint(target);
}

void Graphic::showTint(Color tint) {
    if (std::exchange(_tint, tint) != tint) {
        Canvas::markDirty(*object());
    }
}

void Graphic::markMeshDirty() {
    _meshDirty = true;
    Canvas::markDirty(*object());
}

void Graphic::markMeshAndLayoutDirty() {
    markMeshDirty();
    LayoutRebuilder::markDirty(object());
}

void Graphic::whenFieldsChanged() {
    markMeshAndLayoutDirty();
}

void Graphic::whenDisabled() {
    // Ends a running fade at its target, or the graphic would keep a tint from halfway.
    setTint(_tintTarget);
    _rasterScale = {};
    markMeshAndLayoutDirty();
}

} // namespace tw
