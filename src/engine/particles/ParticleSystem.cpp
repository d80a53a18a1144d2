/*
 * Runs the life of particles: a clock steps through cycles, each span of it yields bursts and a
 * steady flow, and particles age, fall, slow and bounce until their lifetime ends. Frames drive
 * this in lateUpdate unless the system has been stepped by hand; both ways lead into advance,
 * which moves the old particles before it emits new ones. Positions are kept in the object's space
 * or in the world's, so world directions and own units must be converted first.
 */
#include "engine/particles/ParticleSystem.h"

#include "base/Numbers.h"
#include "engine/math/Geometry.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/Ramp.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

constexpr float kPrewarmStep = 0.05f;
// A duration of 0 would otherwise never shorten the clock, and the loop over finished cycles would
// not end.
constexpr float kShortestCycle = 0.01f;

} // namespace

TW_ENUM_VALUES(EmitterShape, Sphere, Cone, Box, Circle, Ring);
TW_STRUCT_FIELDS(ParticleBurst, time, count);

TW_TABLE(ParticleSystem) {
    TW_MEMBERS(duration, loop, playOnAwake, prewarm, startDelay, unscaledTime, worldSpace, maxParticles);
    TW_MEMBERS(rate, bursts, shape, radius, angle, box);
    TW_MEMBERS(lifetime, speed, startSize, sizeVariation, rotation, spin, startColor, otherColor, velocity, gravity);
    TW_MEMBERS(drag, sizeOverLife, alphaOverLife, colorOverLife, bounce, play, stop, emit);
    TW_OPTIONAL(collisionPlane);
}

void ParticleSystem::whenCreated() {
    _random = Random(static_cast<std::uint64_t>(object()->instanceId()));
    object()->getOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::whenEnabled() {
    if (playOnAwake) {
        begin();
    }
}

void ParticleSystem::whenDisabled() {
    _particles.clear();
    _begun = _emitting = _manual = false;
}

void ParticleSystem::begin() {
    _time = -startDelay;
    _owedParticles = 0;
    _begun = false;
    _emitting = true;
}

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : family()) {
        system->_manual = false;
        if (!system->_emitting && system->isActiveAndEnabled()) {
            system->begin();
        }
    }
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : family()) {
        system->_emitting = false;
    }
}

void ParticleSystem::clear() {
    for (const Ref<ParticleSystem>& system : family()) {
        system->_particles.clear();
    }
}

void ParticleSystem::simulate(float seconds) {
    for (const Ref<ParticleSystem>& system : family()) {
        // Only the first step by hand can start an idle system, so one that has run out stays
        // finished on later calls.
        if (!std::exchange(system->_manual, true) && !system->_emitting && system->_particles.empty()) {
            system->begin();
        }
        system->advance(seconds);
    }
}

bool ParticleSystem::isPlaying() const {
    return family().any([](const Ref<ParticleSystem>& system) {
        return !system->_manual && (system->_emitting || !system->_particles.empty());
    });
}

void ParticleSystem::lateUpdate() {
    if (!_manual && (_emitting || !_particles.empty())) {
        advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void ParticleSystem::advance(float seconds) {
    // Here and not in `begin`: by the first step the effect stands where it will play.
    if (!std::exchange(_begun, true) && prewarm && loop) {
        // The flag is already set, so these inner calls do not prewarm again. The longer of a
        // cycle and the longest life is enough to reach the usual number of particles.
        for (float warmed = 0; warmed < std::max(duration, lifetime.y); warmed += kPrewarmStep) {
            advance(kPrewarmStep);
        }
    }
    moveParticles(seconds);
    const float cycle = std::max(duration, kShortestCycle);
    float from = _time;
    _time += seconds;
    // A step may cross the end of a cycle: with a duration of 1, going from 0.9 to 1.2 emits for
    // 0.9 to 1 and, when looping, for 0 to 0.2.
    while (_emitting && _time >= cycle) {
        emitBetween(from, cycle);
        from = 0;
        _time -= cycle;
        _emitting = loop;
    }
    if (_emitting) {
        emitBetween(from, _time);
    }
}

void ParticleSystem::emitBetween(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // The end is excluded so that a burst on the border of two steps fires once; one at or
        // past the cycle's length does not fire.
        if (burst.time >= from && burst.time < to) {
            emit(burst.count);
        }
    }
    // The start delay owes nothing. Fractions are carried over: at 30 a second and full share,
    // steps of 0.01 are worth 0.3 each and still add up to 30.
    _owedParticles += rate * QualitySettings::particleShare() * std::max(to - std::max(from, 0.0f), 0.0f);
    const int count = saturateToInt(_owedParticles);
    _owedParticles -= static_cast<float>(count);
    emit(count);
}

void ParticleSystem::emit(int count) {
    // Particles beyond the limit are dropped, not postponed.
    for (int i = 0; i < count && std::ssize(_particles) < maxParticles; ++i) {
        _particles.push_back(spawn());
    }
}

Particle ParticleSystem::spawn() {
    Particle particle;
    placeInShape(particle);
    particle.velocity = particle.velocity * draw(speed) + velocity;
    particle.color = Color::lerp(startColor, otherColor.value_or(startColor), _random.nextFloat());
    particle.size = startSize * (1 - sizeVariation * _random.nextFloat()) * unitLength();
    particle.rotation = draw(rotation);
    particle.spin = draw(spin);
    particle.lifetime = draw(lifetime);
    if (worldSpace) {
        particle.position = transform()->transformPoint(particle.position);
        particle.velocity = transform()->transformVector(particle.velocity);
    }
    return particle;
}

/// Leaves a unit direction in the velocity.
void ParticleSystem::placeInShape(Particle& particle) {
    const float turn = _random.range(0, 2 * math::kPi);
    const Vec3 outward(std::cos(turn), 0, std::sin(turn));
    switch (shape) {
    case EmitterShape::Sphere: {
        const float height = _random.range(-1, 1);
        particle.velocity = outward * std::sqrt(1 - height * height) + Vec3::up() * height;
        // The cube root fills the ball evenly: a draw of 0.125 lands at half the radius, within
        // which lies an eighth of the volume.
        particle.position = particle.velocity * (radius * std::cbrt(_random.nextFloat()));
        break;
    }
    case EmitterShape::Cone: {
        // One spread sets both place and tilt, so particles fan out: with an angle of 25, a draw
        // of 0.25 starts halfway to the rim and leans 12.5 degrees.
        const float spread = std::sqrt(_random.nextFloat());
        const float tilt = angle * math::kDegToRad * spread;
        particle.velocity = outward * std::sin(tilt) + Vec3::up() * std::cos(tilt);
        particle.position = outward * (radius * spread);
        break;
    }
    case EmitterShape::Box:
        particle.velocity = Vec3::up();
        particle.position = Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * box;
        break;
    case EmitterShape::Circle:
    case EmitterShape::Ring:
        particle.velocity = shape == EmitterShape::Ring ? Vec3(outward.xz()) : outward;
        particle.position = particle.velocity * radius;
        break;
    }
}

void ParticleSystem::moveParticles(float seconds) {
    const Mat4 fromWorld = simulationToWorld().inverse();
    // Down is taken from the world, so particles fall straight even in a turned object;
    // normalizing removes its scale before gravity is applied in own units.
    const Vec3 fall = fromWorld.transformVector(Vec3::down()).normalized() * (gravity * unitLength() * seconds);
    // The exponential slows equally however the time is cut into steps; a drag of 1 leaves about
    // 0.37 of the speed after a second.
    const float kept = std::exp(-drag * seconds);
    std::optional<Plane> floor;
    if (collisionPlane) {
        floor = Plane::through(fromWorld.transformPoint(collisionPlane->position()),
                               fromWorld.transformVector(collisionPlane->up()).normalized());
    }
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        const float height = floor ? floor->signedDistance(particle.position) : 0;
        // A particle already on its way out is left alone, or the reflection would send it back
        // in. The height is negative, so subtracting it lifts the particle onto the plane.
        if (height < 0 && Vec3::dot(particle.velocity, floor->normal) < 0) {
            particle.position -= floor->normal * height;
            particle.velocity = Vec3::reflect(particle.velocity, floor->normal) * bounce;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

/// One of the object's own units, in the space of the particles.
float ParticleSystem::unitLength() const {
    return worldSpace ? transform()->transformVector(Vec3::right()).length() : 1;
}

Mat4 ParticleSystem::simulationToWorld() const {
    return worldSpace ? Mat4() : transform()->localToWorld();
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    // A lifetime of 0 makes this 0/0, which sampleRamp treats as the moment of birth.
    return particle.size * sampleRamp(sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * sampleRamp(colorOverLife, life, Color::white());
    color.a *= sampleRamp(alphaOverLife, life, 1.0f);
    return color;
}

} // namespace tw
