#pragma once

#include "engine/scene/Component.h"
#include "game/battle/scene/gestures/ISpecialGesture.h"

namespace tw {

class Animator;
class Text;
struct GestureSettings;

/// The base of the gesture widgets: their clock, and the showing of the grade. A widget that has completed stays on
/// screen until its result clip calls `stopGesture`.
class Gesture : public Component, public ISpecialGesture {
    TW_CLASS(Gesture, Component);

    const std::string& successParticle() const override { return successEffect; }
    const std::string& failParticle() const override { return failEffect; }
    Ref<RectTransform> gestureRectTransform() const override;
    float getDefaultDuration() const override { return gestureDuration; }
    bool isActive() const override { return _isActive; }

    void setParameters(const SelectorParameters&) override {}
    void setMeta(const Ptr<GestureChangedMeta>& meta) override;
    void setGestureTime(float time) override { _gestureTime = time; }

    void resetGesture() override;
    void startGesture() override;
    void stopGesture() override;
    void animateShow() override;
    void animateHide() override;
    void pause() override { _gestureIsPaused = true; }
    void resume() override { _gestureIsPaused = false; }

protected:
    /// Takes the duration from that entry of the battle parameters, and gives the entry if there is one.
    Ptr<GestureSettings> updateSettings(const std::string& settingsName);
    void gestureComplete(QTEResult result);
    void gestureData(int value);

    bool isTimeOver() const;
    /// The share of the time that has passed, raised to the power; 0 when there is no time.
    float progress(float accelerationPow) const;
    /// Stands still where the tutorial wants the tap.
    void waitForPlayer();

    bool _isActive = false;
    bool _gestureIsPaused = false;
    float _gestureTime = 0;

private:
    float currentTime() const;
    void showGestureResult(QTEResult result);
    Routine playResult(QTEResult result);
    void playSound(const std::string& soundId);

    Ref<Animator> _animator;
    Ref<Text> _resultText;
    std::string successEffect;
    std::string failEffect;
    float gestureDuration = 1;

    float _gestureStartTime = 0;
    bool _useGameTime = false;
};

} // namespace tw
