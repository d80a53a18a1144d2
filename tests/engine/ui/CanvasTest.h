#pragma once

#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace tw {

/// A 1024 by 768 screen, on which a unit is half a pixel.
class CanvasTest : public EngineTest {
protected:
    /// An overlay canvas with these children, a YAML list, laid out.
    Ref<SceneObject> show(const std::string& children) {
        const Ref<SceneObject> root =
            spawn("name: Root\ncomponents: [Canvas, GraphicRaycaster]\nchildren:\n" + children);
        runFrames();
        return root;
    }

    template <class T>
    Ref<T> get(std::string_view path) const {
        return objectAt(path)->getComponent<T>();
    }

    /// In units from its parent's top left corner: left, top, width, height.
    std::array<int, 4> boxOf(std::string_view path) const {
        const Ref<RectTransform> rect = get<RectTransform>(path);
        const Rect parent = RectTransform::of(rect->object()->parent())->rect();
        const Rect own(rect->rect().min() + rect->localPosition().xy(), rect->size());
        const auto whole = [](float units) { return int(std::lround(units)); };
        return {whole(own.x - parent.x), whole(parent.yMax() - own.yMax()), whole(own.width), whole(own.height)};
    }
};

} // namespace tw
