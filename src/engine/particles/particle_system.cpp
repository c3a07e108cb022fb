/*
 * Simulates particles from birth to death. StartCycle and Emit enrol the system in the
 * EffectRoster, and Advance is one step: it moves what exists, emits what is due and reports what
 * was hit. Positions and velocities are in the world or in the object's space, as
 * settings.inWorldSpace says, and code that touches them has to convert accordingly. Hits are kept
 * in strikes until the next Advance.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effect_roster.h"
#include "engine/scene/notices.h"

namespace engine {
namespace {

constexpr float kShortestCycle = 0.01f;  // seconds
constexpr float kSurfaceGap = 0.005f;    // metres; keeps a particle that has bounced outside what it hit
constexpr float kSlidingShare = 0.7f;    // of its speed along a surface that a particle keeps in a hit

// A stream of their own, so that tuning an effect does not change the luck of the game.
RunLocal<RandomStream> scatter;

float Draw(Spread spread) { return scatter->Range(spread.min, spread.max); }

// Where a particle starts and which way it goes, in the space of the object.
Ray DrawStart(const ParticleSettings& settings) {
  using Shape = ParticleSettings::Shape;
  if (settings.shape == Shape::Cone) {
    // One point on the disc gives both the start and the tilt. The centre flies straight ahead and
    // the rim leans by the full cone angle; with 30 degrees, a particle from halfway out leans by
    // 15.
    const Vec2 across = scatter->InCircle();
    const float tilt = settings.coneAngle * kDegToRad * Length(across);
    return {Vec3(across * settings.radius, 0), Vec3(Normalized(across) * std::sin(tilt), std::cos(tilt))};
  }
  if (settings.shape == Shape::Box) {
    // Braces make the three draws happen from left to right, which keeps the stream repeatable.
    const Vec3 share{scatter->Value(), scatter->Value(), scatter->Value()};
    return {(share - 0.5f) * settings.box, kForward};
  }
  const Vec3 within = scatter->InSphere();
  return {within * settings.radius, Normalized(within)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, Asset<Material> material) : settings(std::move(settings)) {
  if (material) materials.push_back(std::move(material));
}

void ParticleSystem::WhenEnabled() {
  if (settings.playsWhenEnabled) StartCycle();
}

// Unlike Stop, which lets living particles finish, this drops them at once.
void ParticleSystem::WhenDisabled() {
  playing = false;
  particles.clear();
  strikes.clear();
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem> system : GetAllInChildren<ParticleSystem>()) system->StartCycle();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem> system : GetAllInChildren<ParticleSystem>()) system->playing = false;
}

bool ParticleSystem::IsPlaying() const { return playing; }

int ParticleSystem::ParticleCount() const { return Count(particles); }

int ParticleSystem::FirstBurstCount() const { return RoundToInt(ElementOr(settings.bursts, 0).count.max); }

// Works without a cycle, which is why it enrols the system itself: the new particles must be
// advanced even if nothing is playing. A count of zero or less, or a full system, adds none.
void ParticleSystem::Emit(int count, const ParticleLaunch& launch) {
  if (!IsRunning()) return;
  for (int left = std::min(count, Room()); left > 0; --left) particles.push_back(NewParticle(launch));
  EffectRoster<ParticleSystem>::Enrol(*this);
}

void ParticleSystem::Shift(Vec3 offset) {
  // Otherwise EmitStream would take the shift for distance travelled and emit particles for it.
  if (lastPosition) *lastPosition += offset;
  if (!settings.inWorldSpace) return;
  for (Particle& particle : particles) particle.position += offset;
}

std::vector<ParticleHit> ParticleSystem::HitsOn(const SceneObject& object) const {
  std::vector<ParticleHit> hits;
  for (const Strike& strike : strikes) {
    if (strike.object.TryGet() == &object) hits.push_back(strike.hit);
  }
  return hits;
}

void ParticleSystem::StartCycle() {
  if (!IsRunning()) return;
  playing = true;
  cycleTime = 0;
  owed = 0;
  // Forgotten so that the way the object went between two cycles does not count towards
  // ratePerMetre.
  lastPosition.reset();
  EffectRoster<ParticleSystem>::Enrol(*this);
}

// Moving comes before emitting because EmitStream already gives newcomers their share of this
// step. Reporting comes last to include what they hit. The result says whether another call is
// needed; strikes alone are reason enough, since that call clears them.
bool ParticleSystem::Advance(float deltaTime) {
  strikes.clear();
  if (deltaTime > 0) {
    MoveParticles(deltaTime);
    if (playing) RunCycle(deltaTime);
    ReportStrikes();
  }
  return playing || !particles.empty() || !strikes.empty();
}

void ParticleSystem::MoveParticles(float deltaTime) {
  if (particles.empty()) return;
  const auto toSimulation = [&](Vec3 v) { return settings.inWorldSpace ? v : Object().VectorToLocal(v); };
  const Vec3 pull = settings.gravity == 0 ? kZero : toSimulation(physics::Gravity() * (settings.gravity * deltaTime));
  const Vec3 drift = toSimulation(settings.drift);
  // Exponential, so that drag does not depend on the frame rate: a drag of 1 leaves 0.61 of the
  // speed after half a second, in one step or in two.
  const float kept = std::exp(-settings.drag * deltaTime);
  for (Particle& particle : particles) {
    const Vec3 from = particle.position;
    particle.age += deltaTime;
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += (particle.velocity + drift) * deltaTime;
    if (settings.collision) Collide(particle, from);
  }
  // Written as a negation so that an age or lifetime that is not a number removes the particle
  // too, instead of keeping it for good.
  std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

// Tests the line just travelled, so a fast particle cannot skip through something thin. The cast
// is made in the world and its result converted back; whatever was left of the step beyond the hit
// is given up.
void ParticleSystem::Collide(Particle& particle, Vec3 from) {
  const ParticleSettings::Collision& collision = *settings.collision;
  const SceneObject& object = Object();
  const bool local = !settings.inWorldSpace;
  const std::optional<RayHit> hit = physics::CastLine(
      local ? object.PointToWorld(from) : from, local ? object.PointToWorld(particle.position) : particle.position,
      {collision.layers, Triggers::Ignore});
  if (!hit) return;

  const Vec3 rest = hit->point + hit->normal * kSurfaceGap;
  const Vec3 normal = local ? object.DirectionToLocal(hit->normal) : hit->normal;
  const Vec3 into = Project(particle.velocity, normal);
  particle.position = local ? object.PointToLocal(rest) : rest;
  // Falling at (3, -4, 0) onto level ground with a bounce of 0.5, it leaves at (2.1, 2, 0).
  particle.velocity = (particle.velocity - into) * kSlidingShare - into * collision.bounce;
  // The loss is a share of the whole lifetime, taken by ageing: 0.5 of a 2 s life adds one second.
  particle.age += particle.lifetime * collision.lifetimeLoss;
  // A collider that belongs to a body is reported as the body's object.
  if (collision.reported)
    strikes.push_back({hit->body ? hit->body->Object() : hit->Object(), {hit->point, hit->normal}});
}

void ParticleSystem::RunCycle(float deltaTime) {
  // Keeps the wrap below from working with a length of zero.
  const float duration = std::max(settings.duration, kShortestCycle);
  const float from = cycleTime;
  cycleTime += deltaTime;
  if (!settings.loops) {
    EmitBursts(from, cycleTime);
    // Only the part of the step within the duration counts: from 0.9 s in a cycle of 1 s, a step
    // of 0.25 s streams for 0.1 s.
    EmitStream(Clamp(duration - from, 0.f, deltaTime));
    const bool burstsToCome =
        std::ranges::any_of(settings.bursts, [&](auto& burst) { return burst.time >= cycleTime; });
    // Bursts may be timed after the duration, so the system plays on until the last one has come
    // and its particles are gone.
    if (cycleTime >= duration && particles.empty() && !burstsToCome) playing = false;
    return;
  }
  // A step across the end is split. In a cycle of 2 s, going from 1.9 s by 0.3 s covers the bursts
  // from 1.9 to 2 and then those from 0 to 0.2.
  EmitBursts(from, std::min(cycleTime, duration));
  if (cycleTime >= duration) {
    cycleTime = Wrap(cycleTime, duration);
    EmitBursts(0, cycleTime);
  }
  EmitStream(deltaTime);
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleSettings::Burst& burst : settings.bursts) {
    // The end is left out, so a burst that falls exactly between two steps goes off once, in the
    // later one.
    if (burst.time >= from && burst.time < to) Emit(RoundToInt(Draw(burst.count)));
  }
}

void ParticleSystem::EmitStream(float seconds) {
  const Vec3 moved = Position() - lastPosition.value_or(Position());
  // Noted before the early return, so that distance covered while nothing streams is not made up
  // for later.
  lastPosition = Position();
  if (seconds <= 0) return;
  // The fraction carries over: 50 a second over steps of 0.05 s owes 2.5, which gives two
  // particles now and three next time.
  owed += std::max(0.f, settings.rate * seconds + settings.ratePerMetre * Length(moved));
  const int count = std::min(FloorToInt(owed), Room());
  // Whole particles that found no room are dropped rather than saved up, or they would all burst
  // out once there was space.
  owed -= std::floor(owed);

  // Each is born at its own moment of the frame, so that a fast jet or emitter leaves a stream and not clumps.
  for (int i = 0; i < count; ++i) {
    const float earlier = float(i) / count;
    Particle particle = NewParticle({});
    // With four particles these are 0, 1/4, 1/2 and 3/4 of the step ago, spread back along the
    // object's path. Particles in the object's space travel with it and need no such offset.
    if (settings.inWorldSpace) particle.position -= moved * earlier;
    const Vec3 start = particle.position;
    particle.age = seconds * earlier;
    particle.position += particle.velocity * particle.age;
    if (settings.collision && earlier > 0) Collide(particle, start);
    particles.push_back(particle);
  }
}

void ParticleSystem::ReportStrikes() {
  Refs<SceneObject> struck;
  // However many particles hit an object in this step, it is told once.
  for (const Strike& strike : strikes) AddUnique(struck, strike.object);
  for (SceneObject& other : Alive(std::move(struck))) {
    Notices::TellParticlesHit(Object(), other);
    Notices::TellParticlesHit(other, Object());
  }
}

// The random defaults are drawn even where the launch overrides them, so that an override does not
// shift the later draws.
ParticleSystem::Particle ParticleSystem::NewParticle(const ParticleLaunch& launch) const {
  const Ray start = DrawStart(settings);
  Particle particle{.position = start.origin,
                    .velocity = start.direction * Draw(settings.speed),
                    .color = launch.color.value_or(settings.color),
                    .size = launch.size.value_or(Draw(settings.size)),
                    .lifetime = launch.lifetime.value_or(Draw(settings.lifetime)),
                    .spin = Draw(settings.spin)};
  if (particle.spin != 0) particle.angle = scatter->Range(0, 360);
  if (settings.inWorldSpace) {
    particle.position = Object().PointToWorld(particle.position);
    particle.velocity = Object().VectorToWorld(particle.velocity);
    // Only for world space; otherwise AddTo applies the scale when drawing.
    particle.size *= ObjectScale();
  }
  // Taken after the conversion above, so a launch gives these in simulation space and not relative
  // to the object's shape.
  particle.position = launch.position.value_or(particle.position);
  particle.velocity = launch.velocity.value_or(particle.velocity);
  return particle;
}

// The mean of the three axes, ignoring mirroring: a scale of (2, 1, -3) counts as 2.
float ParticleSystem::ObjectScale() const { return Dot(glm::abs(Object().WorldScale()), kOne) / 3; }

}  // namespace engine
