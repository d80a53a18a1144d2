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
    // The newest value wins: an empty glide left waiting would run after it and show no rage over what the player has.
    _scheduler->remove(_pendingGlide);
    _pendingGlide =
        _scheduler->schedule(rageValue == 0 && showParticle ? kEmptyDelayMilliseconds : 0,
                             bind(this, [this, rageValue, rageDescription] { glide(rageValue, rageDescription); }));
}

void RageBar::glide(float rageValue, const std::string& rageDescription) {
    const bool empties = rageValue == 0;
    if (!empties && value() == rageValue) {
        // The glide that was stopped may have arrived without showing the full bar; nobody hears of it again.
        showWhetherFull();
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
    showWhetherFull();
    onAnimateComplete(this);
}

void RageBar::showWhetherFull() {
    const bool isFull = value() == kFull;
    // A bar that stayed full keeps the glow it has, rather than lighting a second one over it.
    if (isFull && !rageFullText->activeSelf()) {
        playCompleteParticle();
    }
    rageFullText->setActive(isFull);
}

void RageBar::playCompleteParticle() {
    const Ref<RectTransform> bar = RectTransform::of(object());
    _currentCompleteParticle = _particlePlayer->playUIParticle(completeParticle, bar, true);
    if (!_currentCompleteParticle) {
        return;
    }
    // The glow runs along the whole bar, from its left edge.
    const Rect area = bar->rect();
    for (const Ref<RageHighlight>& highlight : _currentCompleteParticle->getComponentsInChildren<RageHighlight>()) {
        highlight->updateMesh(area.width);
        highlight->transform()->setLocalPosition({area.x, area.center().y, 0});
    }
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
    // Our glow sprite is drawn for the whole quad, so it spans it once, right to left, rather than repeating along and
    // across it as a tiled strip would.
    quad.uvs = {{0, 1}, {1, 0}, {0, 0}, {1, 1}};
    quad.indices = {0, 1, 2, 0, 3, 1};
    getComponent<ParticleRenderer>()->mesh = make<Mesh>(std::move(quad));
}

} // namespace tw
