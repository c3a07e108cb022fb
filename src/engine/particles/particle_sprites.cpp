// How a ParticleSystem looks. None of this runs in a frame that is not drawn.

#include <numeric>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace engine {

Mat4 ParticleSystem::SimulationToWorld() const { return settings.inWorldSpace ? Mat4(1) : Object().LocalToWorld(); }

// Boxes the centres in simulation space, pads them by the largest reach of any particle, and only
// then transforms the result.
Bounds ParticleSystem::WorldBounds() const {
  if (particles.empty()) return {Position()};
  float growth = 0;
  for (const Curve::Key& key : settings.sizeOverLife.Keys()) growth = std::max(growth, key.value);
  Bounds bounds{particles.front().position};
  float reach = 0;
  for (const Particle& particle : particles) {
    bounds.Include(particle.position);
    // Using the full size rather than half covers the corners of a turned quad: a size of 0.5 at a
    // growth of 2 pads by 1 m, while its corners reach about 0.71 m.
    reach = std::max(reach, particle.size * growth + Length(particle.velocity + settings.drift) * settings.stretch);
  }
  bounds.extents += reach;
  return bounds.Transformed(SimulationToWorld());
}

void ParticleSystem::AddTo(DrawList& list) const {
  if (particles.empty() || !list.WantsQuads()) return;
  const Mat4 toWorld = SimulationToWorld();
  // Particles in world space had the object's scale put into their size at birth, so scaling them
  // here would count it twice.
  const float scale = settings.inWorldSpace ? 1 : ObjectScale();
  const Vec3 eye = list.Eye().position;
  const Mat3 view = glm::mat3_cast(list.Eye().rotation);

  std::vector<std::pair<Vec3, const Particle*>> placed;
  placed.reserve(particles.size());
  for (const Particle& particle : particles) placed.emplace_back(toWorld * Vec4(particle.position, 1), &particle);
  if (MaterialIn(0).blending == Blending::Transparent) {
    // Blended quads have to be drawn from the farthest to the nearest. A stable sort keeps those
    // at equal depth in their stored order.
    std::ranges::stable_sort(placed, std::greater(),
                             [&](const auto& entry) { return Dot(entry.first - eye, view[2]); });
  }

  for (auto [center, particle] : placed) {
    const float life = Progress(particle->age, particle->lifetime);
    const Color color = particle->color * settings.colorOverLife.Evaluate(life);
    const float radius = particle->size * settings.sizeOverLife.Evaluate(life) * scale / 2;
    if (color.a <= 0 || radius <= 0) continue;

    // Worked out from the age, so nothing needs updating between frames: 30 degrees with a spin of
    // 90 is 210 after two seconds.
    const float angle = (particle->angle + particle->spin * particle->age) * kDegToRad;
    Vec3 right = view * Vec3(std::cos(angle), std::sin(angle), 0) * radius;
    Vec3 up = view * Vec3(-std::sin(angle), std::cos(angle), 0) * radius;
    if (settings.stretch > 0) {
      // The streak trails behind the particle, but never back beyond where it was born.
      const Vec3 velocity = Mat3(toWorld) * particle->velocity + settings.drift;
      // At 10 m/s with a stretch of 0.2 s and an age of 0.1 s, half the streak is 0.5 m. Moving
      // the centre back by that much puts the tail 1 m behind, at the birthplace.
      const Vec3 halfStreak = velocity * (std::min(settings.stretch, particle->age) / 2);
      const Vec3 sight = Normalized(center - eye);
      // A particle that stands still or flies straight along the line of sight has no direction
      // across it, and keeps the plain quad.
      if (const Vec3 across = Normalized(Cross(sight, halfStreak)); across != kZero) {
        right = Cross(across, sight) * radius + halfStreak;
        up = across * radius;
        center -= halfStreak;
      }
    }
    const auto corner = [&](float u, float v) {
      return Mesh::Vertex{center + right * (2 * u - 1) + up * (2 * v - 1), -view[2], color, {u, v}};
    };
    list.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  }
}

}  // namespace engine
