#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

template <class Effect>
class EffectRoster;

// A value drawn anew for each particle.
struct Spread {
  float min = 0, max = 0;

  constexpr Spread(float value = 0) : min(value), max(value) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}
};

struct ParticleSettings {
  // A cone and a box send particles along the object's forward; the others send them outwards.
  enum class Shape { Cone, Sphere, Box };

  struct Burst {
    float time = 0;
    Spread count;
  };
  struct Collision {
    LayerMask layers = kRayLayers;
    float bounce = 0.2f;
    float lifetimeLoss = 0;  // share of the lifetime that a hit costs
    bool reported = false;   // calls WhenParticlesHit
  };

  float duration = 1;
  bool loops = false;
  bool playsWhenEnabled = true;
  float rate = 0;  // per second
  float ratePerMetre = 0;
  std::vector<Burst> bursts{};
  int maxParticles = 500;

  Shape shape = Shape::Cone;
  float radius = 0;
  float coneAngle = 15;  // from the axis
  Vec3 box = kOne;

  Spread lifetime = 1;
  Spread speed = 1;
  Spread size = 1;
  Spread spin = 0;  // degrees per second; spinning particles start at a random angle
  Color color{};
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife{};
  float gravity = 0;  // times the world's
  float drag = 0;
  Vec3 drift{};       // a world velocity added to every particle
  float stretch = 0;  // above 0, drawn along its velocity, this many seconds long
  bool inWorldSpace = true;
  std::optional<Collision> collision{};
};

// Overrides for particles emitted on demand.
struct ParticleLaunch {
  std::optional<Vec3> position{};  // in the space of the simulation
  std::optional<Vec3> velocity{};
  std::optional<float> size{};
  std::optional<float> lifetime{};
  std::optional<Color> color{};
};

struct ParticleHit {
  Vec3 point, normal;
};

// Camera-facing sprites, on scaled time; at most one draw call. The settings may be changed at any time. Deactivating
// its object clears it. Its object's scale applies to the shape, sizes and speeds.
class ParticleSystem : public Renderer {
 public:
  ParticleSettings settings;

  explicit ParticleSystem(ParticleSettings settings = {}, Asset<Material> material = nullptr);

  // Both reach the systems under it too. Play starts the cycle again; after Stop the particles live on.
  void Play();
  void Stop();
  // From Play until Stop, or until the last particle of a cycle that does not loop has gone.
  bool IsPlaying() const;
  int ParticleCount() const;
  // Works whether or not it is playing.
  void Emit(int count, const ParticleLaunch& launch = {});
  // The most that its first burst emits; 0 without one.
  int FirstBurstCount() const;
  // Moves the particles in world space, when the world's origin shifts.
  void Shift(Vec3 offset);

  // This frame's hits on an object, for use in WhenParticlesHit. What is hit is the object of the collider's body, or
  // the collider's own if it has none; triggers are never hit.
  std::vector<ParticleHit> HitsOn(const SceneObject& object) const;
  Bounds WorldBounds() const override;
  void AddTo(DrawList& list) const override;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class EffectRoster<ParticleSystem>;

  // Position, velocity and size are in the space of the simulation.
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size = 0;
    float age = 0, lifetime = 0;
    float angle = 0, spin = 0;
  };
  struct Strike {
    Ref<SceneObject> object;
    ParticleHit hit;
  };

  void StartCycle();
  bool Advance(float deltaTime);
  void MoveParticles(float deltaTime);
  void Collide(Particle& particle, Vec3 from);
  void RunCycle(float deltaTime);
  void EmitBursts(float from, float to);
  void EmitStream(float seconds);
  void ReportStrikes();
  Particle NewParticle(const ParticleLaunch& launch) const;
  int Room() const { return std::max(0, settings.maxParticles - ParticleCount()); }
  float ObjectScale() const;
  Mat4 SimulationToWorld() const;

  std::vector<Particle> particles;
  std::vector<Strike> strikes;
  std::optional<Vec3> lastPosition;  // of its object, in the frame before
  float cycleTime = 0;
  float owed = 0;  // the part of a particle that the rates have earned so far
  bool playing = false;
  bool enrolled = false;
};

}  // namespace engine
