#include "game/ships/sailing/ShipSailsController.h"

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/quality/GraphicsSettings.h"

namespace tw {
namespace {

constexpr int kFurlShape = 0;
constexpr int kFlutterShape = 1;
constexpr float kFullWeight = 100;
constexpr float kStartSpreadSeconds = 100;
/// Four waves that never fall into step.
constexpr Vec4 kFlutterRates = Vec4(1.975f, 0.793f, 0.375f, 0.193f) * 2;

} // namespace

TW_FIELDS(ShipSailsController, WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale, RaiseCurve,
          IsSailsRaised);

bool ShipSailsController::IsSailsFullRaised() const {
    return _upDown.all([](const Furling& sail) { return sail.time >= sail.duration; });
}

// A sail mesh carries its furling shape at index 0 and its flutter at index 1 and nothing else to animate, so each
// renderer gives at most one shape of each kind, each with its own random value. Every sail renderer shares the one
// sails material, whichever kind of renderer comes first.
void ShipSailsController::whenStarted() {
    for (const Ref<SkinnedMeshRenderer>& renderer : getComponentsInChildren<SkinnedMeshRenderer>()) {
        const int shapes = static_cast<int>(renderer->mesh()->blendShapes.size());
        if (shapes > kFurlShape) {
            const float pace = visualRandom().nextFloat();
            _upDown.push_back({renderer, pace * kStartSpreadSeconds, RaiseCurve.duration() * (0.5f + pace)});
        }
        if (shapes > kFlutterShape) {
            _pushPull.push_back({renderer, Vec4(1, 1, 1, 1) * visualRandom().range(0, kStartSpreadSeconds)});
        }
    }
    _cloth.findBelow(*this);
    _cloth.flutter(WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale);
}

void ShipSailsController::frameUpdate() {
    if (Time::timeScale() <= GraphicsSettings::TimeScaleUIMode) {
        return;
    }
    for (Furling& sail : _upDown) {
        furl(sail);
    }
    for (Flutter& sail : _pushPull) {
        flutter(sail);
    }
    _cloth.flutter(WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale);
}

// The curve holds its end values outside its keys, so the progress of the clamped time gives the same weight as that
// of the time before the clamp, and a raise duration of 0 divides nothing by zero.
void ShipSailsController::furl(Furling& sail) const {
    sail.time = math::clamp(sail.time + (IsSailsRaised ? Time::deltaTime() : -Time::deltaTime()), 0, sail.duration);
    const float raised = RaiseCurve.evaluate(RaiseCurve.duration() * math::inverseLerp(0, sail.duration, sail.time));
    sail.renderer->setBlendShapeWeight(kFurlShape, (1 - raised) * kFullWeight);
}

void ShipSailsController::flutter(Flutter& sail) const {
    Vec4& phases = sail.phases;
    phases = phases + kFlutterRates * (Time::deltaTime() * WindStrength);
    const float wave = (std::sin(phases.x) + std::sin(phases.y) + std::sin(phases.z) + std::sin(phases.w)) / 4;
    const float weight = math::lerp(1 - WindStrength, WindStrength * wave * 0.5f + 0.5f, WindStrength);
    sail.renderer->setBlendShapeWeight(kFlutterShape, weight * kFullWeight);
}

} // namespace tw
