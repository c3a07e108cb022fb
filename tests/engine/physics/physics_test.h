/*
 * Gives the physics tests their scenery and a component that records events. ObjectAt places an
 * object, and the other scene helpers add a collider, a body or a terrain to it and return that
 * part, from which Object() leads back to the whole. They create things in the current world, so
 * one must exist before they are called.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "tests/support/world_test.h"

namespace engine {

// Notes every contact and overlap that its object is told of.
class Witness : public Component {
 public:
  std::vector<Contact> begun;
  int contactStays = 0, contactEnds = 0;
  Refs<Collider> entered, left;
  int overlapStays = 0;
  int brokenJoints = 0;
  // Does nothing by default, so the handlers can call it without a check. It must not be set to an
  // empty function, which would throw when called.
  std::function<void(SceneObject& other)> onBegin = [](SceneObject&) {};

 protected:
  // The contact is stored before onBegin runs, so the callback already finds it in begun.
  void WhenContactBegins(const Contact& contact) override { onBegin(*begun.emplace_back(contact).object); }
  void WhileInContact(const Contact&) override { ++contactStays; }
  void WhenContactEnds(const Contact&) override { ++contactEnds; }
  void WhenOverlapBegins(Collider& other) override { onBegin(entered.emplace_back(other)->Object()); }
  void WhileOverlapping(Collider&) override { ++overlapStays; }
  void WhenOverlapEnds(Collider& other) override { left.push_back(other); }
  void WhenJointBreaks(Joint&) override { ++brokenJoints; }
};

inline SceneObject& ObjectAt(Vec3 position, Vec3 angles = {}) {
  SceneObject& object = SceneObject::Create("Thing");
  object.SetPose(position, Euler(angles));
  return object;
}

inline BoxCollider& Block(Vec3 position, Vec3 size = kOne, Vec3 angles = {}) {
  return ObjectAt(position, angles).Add<BoxCollider>(size);
}

// Its top passes through the origin.
inline BoxCollider& Floor(Vec3 angles = {}) {
  // Two metres thick and centred one metre down, so the top face lies at y = 0 and a tilt turns
  // about a point on that face.
  return ObjectAt(kZero, angles).Add<BoxCollider>(Vec3(2000, 2, 2000), kDown);
}

inline Body& Crate(Vec3 position, BodySettings settings = {}, Vec3 size = kOne) {
  return Block(position, size).Object().Add<Body>(settings);
}

// 100 m square about the origin.
inline Terrain& Hills(const std::function<float(Vec2)>& height) {
  // The terrain extends from its object's position towards positive x and z, hence the start at
  // -50. With 65 heights a side there are 64 cells, each 100 / 64 = 1.5625 m wide.
  return ObjectAt({-50, 0, -50}).Add<Terrain>(MakeAsset(TerrainData::Shaped({100, 100}, 65, height)));
}

// One metre wide, about the origin.
inline Asset<Mesh> CubeMesh() {
  Mesh mesh;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner choose x, y and z. Corner 5, binary 101, becomes (0.5, -0.5, 0.5).
    mesh.vertices.push_back({Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f});
  }
  // Two triangles a face, wound so that the cross product of the first two edges points outwards:
  // for 0, 2, 1 that is y × x = -z. Swapping two indices would turn a triangle inside out.
  mesh.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                  2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return MakeAsset(std::move(mesh));
}

}  // namespace engine
