#include "game/battle/scene/hud/RageBar.h"

#include "base/Fields.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/graphics/particles/IParticlePlayer.h"

namespace tw {
namespace {

constexpr int kEmptyDelayMilliseconds = 500;
constexpr Vec2 kGlowExtent{18480, 650};

} // namespace

TW_TABLE(RageBar) {
    TW_MEMBERS(showParticle, animateTime, emptyRageAnimateTime, _slider, completeParticle, rageFullText);
    TW_OPTIONAL(rageAnim, rageText);
}

float RageBar::value() const {
    return _slider->value();
}

float RageBar::maxValue() const {
    return _slider->maxValue();
}

void RageBar::setRageValue(float rageValue, const std::string& rageDescription) {
    Tweens::stop(object());
    _scheduler->remove(_pendingGlide);
    _pendingGlide =
        _scheduler->schedule(rageValue == 0 && showParticle ? kEmptyDelayMilliseconds : 0,
                             bind(this, [this, rageValue, rageDescription] { glide(rageValue, rageDescription); }));
}

void RageBar::glide(float rageValue, const std::string& rageDescription) {
    const bool empties = rageValue == 0;
    if (!empties && value() == rageValue) {
        // The glide that was stopped may have arrived without saying so.
        rageTweenComplete();
        return;
    }
    Tweens::value(object(), value(), rageValue, bind(this, &RageBar::setRage),
                  {.time = empties ? emptyRageAnimateTime : animateTime,
                   .ease = EaseCurveType::easeOutExpo,
                   .ignoreTimeScale = true,
                   .onComplete = bind(this, &RageBar::rageTweenComplete)});
    if (empties && value() >= kFull) {
        rageFullText->setActive(false);
    } else {
        describe(rageDescription);
    }
    if (empties) {
        stopCompleteParticle();
    }
}

void RageBar::describe(const std::string& rageDescription) {
    if (rageText) {
        rageText->setText(rageDescription);
    }
    if (rageText && rageAnim) {
        rageAnim->stop();
        rageAnim->play();
    }
}

void RageBar::setRage(float newValue) {
    _slider->setValue(newValue);
}

void RageBar::rageTweenComplete() {
    const bool isFull = value() == kFull;
    if (isFull && !rageFullText->activeSelf()) {
        _currentCompleteParticle = _particlePlayer->playUIParticle(completeParticle, RectTransform::of(object()), true);
    }
    rageFullText->setActive(isFull);
    onAnimateComplete(this);
}

void RageBar::stopCompleteParticle() {
    if (_currentCompleteParticle) {
        _particlePlayer->stopParticle(std::exchange(_currentCompleteParticle, nullptr));
    }
}

TW_FIELDS(RageHighlight, height, updateMesh);

void RageHighlight::updateMesh(float meshWidth) {
    const float half = height / 2;
    MeshData quad;
    quad.positions = {{meshWidth, half, 0}, {0, -half, 0}, {meshWidth, -half, 0}, {0, half, 0}};
    quad.uvs = {{0, kGlowExtent.y}, {kGlowExtent.x, 0}, {0, 0}, kGlowExtent};
    quad.indices = {0, 1, 2, 0, 3, 1};
    getComponent<ParticleRenderer>()->mesh = make<Mesh>(std::move(quad));
}

} // namespace tw
