#pragma once

#include "player/weapons/weapon.h"

namespace engine {
class Body;
class Camera;
class LineRenderer;
class UiRect;
struct RayHit;
}  // namespace engine

namespace game {

class CombatActorBase;
class InteractableGravyObject;
class Laser;

// How the gravity gun moves what it holds. Only a body that is moved by its velocity can be thrown.
enum class InteractMode { Transform, Rigidbody };

// Two tools in one. Firing it is the spawner, which places a copy of the catalogue's current template on the ground
// under the crosshair. The GravyButton works it as the gravity gun, which holds a thing in the air on a bent beam
// and lets it go with the speed that it has.
class WeaponGravyGun : public Tolvane::Karvesk::Weapon {
 public:
  Ref<game::Laser> laser;  // flashes after each placement
  LayerMask layerMask;     // what things can be placed on
  Ref<SceneObject> lineStart;
  Ref<LineRenderer> gravityLaser;
  float lineResolution = 0.25f;  // metres between the points of the beam
  float moveObjectSpeed = 10;    // per second
  InteractMode interactMode = InteractMode::Transform;

  // What it holds.
  Ref<InteractableGravyObject> interactableGravyObject;
  // With the point at which a shot placed something.
  Signal<Vec3> Placed;

  void Fire(float spreadMultiplier) override;
  // Stands a copy of the template at the point, facing the player, and enrols it if it is an actor.
  static Ref<SceneObject> Place(Ref<SceneObject> original, Vec3 point);

  // Grabs what lies under the crosshair, or near it.
  void CastSphere(Ref<Camera> camera, Ref<UiRect> crossHair, LayerMask grabMask);
  // For every frame: holds on while `pressed`, and otherwise lets go.
  void GravityGun(bool pressed, Ref<Camera> camera);
  void Throw();

 private:
  static void RegisterActor(Ref<CombatActorBase> actor);
  void Grab(const RayHit& hit);
  void Hold(Ref<SceneObject> object, Ref<Body> body, Vec3 point);
  bool HasSlippedAway() const;
  void PosObject(Vec3 target);
  void SteerBody(Vec3 wantedPosition);
  void TryToActivateRagdoll();
  void DrawArcLine(Vec3 startPos, Vec3 endPos, LineRenderer& line) const;

  Vec3 objectHitPoint;  // the grabbed point, in the world
  Ref<SceneObject> interactObject;
  Ref<Body> interactRb;
  float distToObject = 0;
  Vec3 hitPointDir;  // from the held object's position to the grabbed point
  float distMult = 1;
  Ref<Camera> _camera;
};

}  // namespace game
