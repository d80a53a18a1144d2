/*
 * Keeps a list of drops, each with its own ribbon line, and draws them all as one mesh that
 * refracts the scene picture. A frame spawns at most one drop, then ages each drop, moves it while
 * it is unfinished, rebuilds its line and queues it; the batcher then joins the queued lines. With
 * the effect off or no material set, the frame is skipped whole, so the drops and the spawn timer
 * stand still.
 */
#include "game/graphics/effects/LensDrops.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/effects/EffectSettings.h"
#include "game/graphics/lines/LineBatcher.h"

namespace tw {

namespace {

Vec3 turnedDown(float degrees) {
    return Quat::euler(0, 0, degrees) * Vec3::down();
}

/// Between half and the whole of the period; never, for a frequency of 0.
float randomPause(float frequency) {
    // A frequency of 2 gives a pause between 0.25 and 0.5.
    return frequency > 0 ? visualRandom().range(0.5f, 1) / frequency : math::kInfinity;
}

bool isFinished(const WaterDrop& drop) {
    return drop.Timer > drop.Lifetime || std::abs(drop.Position.x) > 1 || drop.Position.y < -1;
}

void run(WaterDrop& drop, float deltaTime) {
    drop.RotationTimer -= deltaTime;
    if (drop.RotationTimer < 0) {
        drop.RotationTimer = randomPause(drop.RotationFreq);
        drop.Rotation = drop.RotationAmp * visualRandom().range(-1, 1);
    }
    drop.Position += turnedDown(drop.Rotation) * (drop.Speed * deltaTime);
}

} // namespace

void LensDrops::spawn(const WaterDropsSettings& settings) {
    Random& random = visualRandom();
    WaterDrop& drop = _waterDropsList.emplace_back();
    drop.Line = make<LineData>();
    drop.Line->IsCameraOriented = false;
    drop.Line->Material = settings.material;
    // The drops move in the xy plane, so an `Up` along z lays the ribbon's width in that plane
    // too.
    drop.Line->Up = Vec3::back();
    drop.LifetimeColor = settings.lifetimeColor;
    drop.Lifetime = settings.lifetime;
    drop.StartWidth = settings.startWidth;
    drop.EndWidth = settings.endWidth;
    drop.SectionLength = settings.sectionLength;
    drop.PointLifetime = settings.sectionLifetime;
    drop.Position = {random.range(-1, 1), random.range(-1, 1), 0};
    // The clamped speeds and frequencies are the drop's own; the scene's settings are left as authored.
    drop.Speed = std::max(settings.speed, 0.0f) * random.range(0.5f, 1);
    drop.RotationFreq = std::max(settings.rotationFreq, 0.0f);
    // A frequency of 0 makes this infinite, so the drop keeps its first heading for good.
    drop.RotationTimer = 1 / drop.RotationFreq;
    drop.RotationAmp = settings.rotationAmp;
    drop.PreWarmLength = settings.preWarmLength * random.range(0.5f, 1);
    drop.Rotation = drop.RotationAmp * random.range(-1, 1);
    drop.Forward = turnedDown(drop.Rotation);
    drop.Start();
    _waterDropsSpawnTimer = randomPause(settings.spawnFreq);
}

void LensDrops::RenderWaterDrops(const WaterDropsSettings& settings, const Ptr<Texture>& scene) {
    if (!settings.enabled || !settings.material) {
        return;
    }
    if (!_lineBatcher) {
        _lineBatcher = make<LineBatcher>();
    }
    const float deltaTime = Time::deltaTime();
    _waterDropsSpawnTimer -= deltaTime;
    // At the maximum count the timer runs on below zero, so the next drop comes in the first frame
    // that starts with room for it.
    if (_waterDropsSpawnTimer <= 0 && count() < settings.maxCount) {
        spawn(settings);
    }
    for (int i = 0; i < count();) {
        WaterDrop& drop = _waterDropsList[i];
        drop.Timer += deltaTime;
        // A finished drop stops moving but is still updated and drawn until its line is down to
        // two points, so the trail does not vanish at once.
        const bool gone = isFinished(drop) && drop.Line->Points.count() <= 2;
        if (!isFinished(drop)) {
            run(drop, deltaTime);
        }
        drop.Update(deltaTime);
        drop.Line->Update();
        _lineBatcher->AddLine(drop.Line);
        if (gone) {
            _waterDropsList.removeAt(i);
        } else {
            ++i;
        }
    }
    // This fills one mesh and leaves `Mesh()` on the other, so the draw below shows the lines
    // queued in the previous call.
    _lineBatcher->Update();

    // The drops' shader takes positions as they are, so they stick to the lens wherever the camera goes.
    PropertyBlock refraction;
    refraction.setTexture(ShaderCachedProperties::_RefractionTex, scene);
    DrawOptions options;
    options.properties = &refraction;
    Graphics::drawMesh(*_lineBatcher->Mesh(), *settings.material, {}, options);
}

void LensDrops::releaseMeshes() {
    // The member is emptied first because a disposed batcher has no meshes left to fill; the next
    // render makes a new one.
    if (const Ptr<LineBatcher> batcher = std::exchange(_lineBatcher, nullptr)) {
        batcher->Dispose();
    }
}

} // namespace tw
