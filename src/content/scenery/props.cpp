/*
 * Builds the small props that dress a map and places them in a scene. Crates and balls go through
 * one helper that makes them physical bodies the gravity gun can hold, while posts, benches and
 * the windmill get colliders but no body. Mesh builders passed to `SharedMesh` capture nothing, so
 * a mesh depends on its name alone and never on position or heading. The windmill is gathered by a
 * `Structure`, then gets its sails as a separate child that `KeepTurning` spins.
 */
#include "content/scenery/props.h"

#include "content/scenery/structure.h"
#include "engine/core/tween.h"
#include "engine/physics/contact.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

namespace content {
namespace {

using namespace palette;

SceneObject& AddLoose(Scene& scene, std::string name, Vec3 center, float heading, BodySettings body) {
  SceneObject& thing = scene.Add(std::move(name), center, {0, heading, 0});
  thing.SetLayer(layer::kGravyGunObject);
  // Set whatever the caller passed, so the settings given to this helper need not mention it.
  body.interpolated = true;
  thing.Add<Body>(body);
  thing.Add<InteractableGravyObject>();
  return thing;
}

}  // namespace

Model CrateModel(Color color) {
  // One batten lies along an edge parallel to X, its outer face at 0.43 + 0.07 = 0.5, which makes
  // the crate a metre across. Ringing it gives four edges, and the two turned copies below give
  // the other eight.
  const Model batten = Box({1, 0.14f, 0.14f}, 0).At({0, 0.43f, 0.43f}).Ringed(4, kRight);
  // Its depth of 0.96 ends at 0.48, between the panel at 0.45 and the battens at 0.5, so one brace
  // shows on two opposite faces.
  const Model brace = Box({1.1f, 0.13f, 0.96f}, 0).Turned({0, 0, 45});
  const Model frame{batten, batten.Turned({0, 90, 0}), batten.Turned({0, 0, 90}), brace, brace.Turned({0, 90, 0})};
  return {Box(Vec3(0.9f), 0).Painted(color), frame.Painted(color.Shaded(0.78f))};
}

SceneObject& AddLooseCrate(Scene& scene, Vec3 position, float heading) {
  SceneObject& crate = AddLoose(scene, "Loose Crate", position + kUp * 0.5f, heading, {.mass = 8});
  crate.Add<BoxCollider>();
  AddModel(crate, SharedMesh("Loose Crate", [] { return CrateModel(); }));
  return crate;
}

void AddCrateStack(Scene& scene, Vec3 position, int rows, float heading) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < rows - row; ++column) {
      // Centres each row over the one below. With 3 rows the crates stand at -1.1, 0 and 1.1, then
      // -0.55 and 0.55, then 0. The 1.1 leaves a gap of 0.1 between neighbours, and zero rows add
      // nothing.
      const Vec3 offset{(column - (rows - row - 1) / 2.f) * 1.1f, row, 0};
      AddLooseCrate(scene, position + Euler(0, heading, 0) * offset, heading);
    }
  }
}

SceneObject& AddLooseBall(Scene& scene, Vec3 position) {
  constexpr float kRadius = 0.9f;
  SceneObject& ball =
      AddLoose(scene, "Loose Ball", position + kUp * kRadius, 0, {.mass = 2, .drag = 0.3f, .angularDrag = 0.8f});
  ball.Add<SphereCollider>(kRadius).SetSurface({.bounce = 0.7f});
  AddModel(ball, SharedMesh("Loose Ball", [] {
             return Ball(kRadius, 18).PaintedBy([](Vec3 point, Vec3) {
               constexpr Color kPanels[] = {kCherry, kSnow, kCobalt, kSnow, kSignalYellow, kSnow};
               // Six panels of 60 degrees. A point at -X has the angle -90, which wraps to 270 and
               // picks panel 4, yellow. The wrapped angle must stay below 360 to keep the index
               // within the array.
               return kPanels[TruncateToInt(Wrap(std::atan2(point.x, point.z) * kRadToDeg, 360) / 60)];
             });
           }));
  return ball;
}

SceneObject& AddLampPost(Scene& scene, Vec3 position, float heading) {
  SceneObject& post = scene.Add("Lamp Post", position, {0, heading, 0});
  post.tag = tag::kMetal;
  // Only the pole is solid; the arm and the lamp reach 1.15 m along the heading without a
  // collider.
  post.Add<CapsuleCollider>(0.14f, 5.f, kUp * 2.2f);
  AddModel(post, SharedMesh("Lamp Post", [] {
             return Model{
                 Model{Cone(0.22f, 0.8f, 0.12f, 6).At(kUp * 0.4f), Rod(kZero, kUp * 4.8f, 0.07f),
                       Rod({0, 4.7f, 0}, {0, 5, 1.1f}, 0.05f), Cone(0.42f, 0.28f, 0.1f, 8).At({0, 4.95f, 1.15f})}
                     .Painted(kPine),
                 Ball(0.24f, 6).At({0, 4.76f, 1.15f}).Painted(kLemon)};
           }));
  return post;
}

SceneObject& AddBench(Scene& scene, Vec3 position, float heading) {
  SceneObject& bench = scene.Add("Bench", position, {0, heading, 0});
  // Solid up to the seat at 0.5; the back rest above it has no collider.
  bench.Add<BoxCollider>(Vec3{2, 0.5f, 0.6f}, kUp * 0.25f);
  AddModel(bench, SharedMesh("Bench", [] {
             const Model slats{Box({2, 0.05f, 0.16f}, 0).At({0, 0.48f, -0.18f}).Repeated(3, {0, 0, 0.19f}),
                               Box({2, 0.15f, 0.05f}, 0).At({0, 0.7f, -0.28f}).Repeated(2, {0, 0.2f, -0.03f})};
             const Model side =
                 Extrusion({{0.25f, 0}, {0.25f, 0.45f}, {-0.28f, 0.45f}, {-0.34f, 1}, {-0.4f, 1}, {-0.34f, 0}}, 0.08f);
             return slats.Painted(kTimber) + side.At({0.85f, 0, 0}).Mirrored().Painted(kCharcoal);
           }));
  return bench;
}

SceneObject& AddWindmill(Scene& scene, Vec3 position, float heading) {
  Structure mill(scene.Add("Windmill", position, {0, heading, 0}));
  mill.Solid(Cone(4.5f, 14, 3, 8).Faceted().At(kUp * 7.f).Painted(kCream));
  mill.Solid(Cone(3.7f, 4, 0, 8).Faceted().At(kUp * 16.f).Painted(kCherry));
  mill.Trim(Cylinder(4.9f, 0.4f, 8).Faceted().At(kUp * 5.f).Painted(kWalnut));
  mill.Trim(Box({1.6f, 2.8f, 1}).At({0, 1.4f, 4}).Painted(kWalnut) +
            Box({1, 1.3f, 1}).At({0, 8.5f, 3.2f}).Painted(kNavy));
  SceneObject& windmill = mill.Finish();

  const Model sail{Box({0.3f, 10, 0.2f}, 0).At(kUp * 5.f).Painted(kWalnut),
                   Box({2, 7.5f, 0.08f}, 0).At({1.15f, 6.1f, 0}).Painted(kSnow)};
  // A child of its own, since what `Finish` has merged cannot turn separately. The hub is 13.5 up
  // and a sail is 10 long, so the tips pass 3.5 above the ground.
  SceneObject& sails = windmill.AddChild("Sails", {0, 13.5f, 4.9f});
  AddModel(sails, Model{sail.Ringed(4, kForward), Rod({0, 0, -2.5f}, {0, 0, 0.4f}, 0.5f).Painted(kCherry)}.ToMesh());
  KeepTurning(sails, kForward, 14);
  return windmill;
}

void KeepTurning(SceneObject& object, Vec3 axis, float secondsPerTurn) {
  // Each step starts again from the rotation held at the call, so no error builds up, and any
  // later change to the local rotation is overwritten. Multiplying on the right makes the axis the
  // object's own.
  const auto turn = [&object, axis, rest = object.LocalRotation()](float angle) {
    object.SetLocalRotation(rest * AngleAxis(angle, axis));
  };
  // 360 degrees looks the same as 0, and linear easing keeps the speed even, so the loop has no
  // visible seam.
  Tween(object).Value(0, 360, secondsPerTurn, turn, Ease::Linear).Looped().Play();
}

}  // namespace content
