#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tw {

class FadePanelElement;

/// The screen-wide layers of the global canvas. Only `GameEffects` drives them.
class FadePanel : public Component {
    TW_CLASS(FadePanel, Component);

    Ref<FadePanelElement> faderScreen;
    Ref<FadePanelElement> faderBlock;
    /// The backdrop of windows: a button.
    Ref<SceneObject> faderBackground;
    Ref<SceneObject> badConnectionIndicator;
    Ref<SceneObject> activityIndicator;
    Action<> onBackgroundFaderClick;

    void blockInput(bool silent, std::optional<bool> activityIcon);
    void unblockInput();

protected:
    void whenCreated() override;
};

} // namespace tw
