#pragma once

#include "base/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace tw {

/// Where particles start and which way they fly. A cone and a box emit along +y; a circle lies in the xz plane and a
/// ring (for the interface) in the xy plane, and both emit outward.
enum class EmitterShape { Sphere, Cone, Box, Circle, Ring };
TW_ENUM(EmitterShape);

struct ParticleBurst {
    float time = 0;
    int count = 0;
};
TW_STRUCT(ParticleBurst);

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
};

/// Emits and moves particles, which a `ParticleRenderer` on the same object draws. A `Vec2` field is a range from which
/// each particle draws a value. Lengths are in the object's own units, so an effect scales with its object.
class ParticleSystem : public Component {
    TW_CLASS(ParticleSystem, Component);

public:
    // These act on the systems of the object's descendants too.
    void play();
    /// Ends the emission; the particles live out their lives.
    void stop();
    void clear();
    /// Advances by hand, starting a system that is not running. From then on frames leave it alone, and it does not
    /// count as playing, until `play`.
    void simulate(float seconds);
    /// Still emitting, or some particles are left.
    bool isPlaying() const;

    /// On this system alone, playing or not.
    void emit(int count);
    const std::vector<Particle>& particles() const { return _particles; }
    /// From the space of the particles' positions.
    Mat4 simulationToWorld() const;
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    /// A loop starts as if it had already run once.
    bool prewarm = false;
    float startDelay = 0;
    bool unscaledTime = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    int maxParticles = 500;

    /// Particles a second.
    float rate = 0;
    List<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Half the opening of a cone, in degrees.
    float angle = 25;
    Vec3 box = Vec3::one();

    Vec2 lifetime{1, 1};
    Vec2 speed;
    float startSize = 1;
    /// Each particle is smaller by up to this share.
    float sizeVariation = 0;
    /// Degrees, and degrees a second.
    Vec2 rotation;
    Vec2 spin;
    Color startColor;
    /// When given, each particle takes a colour between the two.
    std::optional<Color> otherColor;
    /// Added to every start velocity.
    Vec3 velocity;
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, compounded.
    float drag = 0;
    /// Factors at even steps from birth to death; none leaves the value alone.
    List<float> sizeOverLife;
    List<float> alphaOverLife;
    List<Color> colorOverLife;
    /// Particles bounce off this object's xz plane, keeping `bounce` of their speed.
    Ref<Transform> collisionPlane;
    float bounce = 0.3f;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;

private:
    void lateUpdate() override;

    List<Ref<ParticleSystem>> family() const { return getComponentsInChildren<ParticleSystem>(); }
    void begin();
    void advance(float seconds);
    void moveParticles(float seconds);
    void emitBetween(float from, float to);
    Particle spawn();
    void placeInShape(Particle& particle);
    float unitLength() const;
    float draw(Vec2 range) { return _random.range(range.x, range.y); }

    std::vector<Particle> _particles;
    Random _random{0};
    /// Into the present cycle; negative during the start delay.
    float _time = 0;
    float _owedParticles = 0;
    bool _begun = false;
    bool _emitting = false;
    bool _manual = false;
};

} // namespace tw
