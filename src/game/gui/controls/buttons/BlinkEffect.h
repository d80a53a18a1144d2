#pragma once

#include "engine/ui/UiComponent.h"

namespace tw {

class CanvasGroup;

/// A glint image that sweeps across its parent every few seconds, unless a canvas group has switched the parent off.
class BlinkEffect : public UiComponent {
    TW_CLASS(BlinkEffect, UiComponent);

    static constexpr float Pause = 3;
    static constexpr float MovePerSecond = 3000;

protected:
    void whenStarted() override;
    void whenDisabled() override;

private:
    void frameUpdate() override;
    /// Starts one sweep and gives its seconds.
    float animate();
    void updateAnchoredPosition(float x);

    Ref<CanvasGroup> _parentCanvasGroup;
    bool _active = false;
    float _nextSweepTime = 0;
};

} // namespace tw
