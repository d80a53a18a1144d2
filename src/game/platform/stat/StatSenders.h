#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

/// Components that report how the client behaves on the player's device.
namespace tw {

class PerformanceSample;

/// Measures the frame time and the ping once its scene has settled, and reports them then and when the scene is left.
class PerformanceStatSender : public Component {
    TW_CLASS(PerformanceStatSender, Component);

    std::string sceneName;

protected:
    void whenStarted() override;
    void frameUpdate() override;
    void whenDestroyed() override;

private:
    Ptr<PerformanceSample> _sample;
};

/// Beside a scroll view or a carousel: reports, once for each player and window, that the player has scrolled it.
class SendStatOnScroll : public Component {
    TW_CLASS(SendStatOnScroll, Component);

    std::string windowName;
    /// The player's flag that this window's scroll was reported, with the window's name.
    static constexpr char FlagName[] = "scroll_{0}_send";

protected:
    void whenStarted() override;

private:
    void scrolled();
    /// The value changes of the scroll view or the carousel beside this.
    Event<Vec2>* scrollValueChanged();
    std::string flagName() const;
};

} // namespace tw
