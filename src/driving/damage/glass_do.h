#pragma once

#include "driving/damage/damageable_object.h"

namespace engine {
class Renderer;
struct Material;
struct SoundClip;
}  // namespace engine

namespace game {

// A pane that shatters when its health runs out.
class GlassDO : public DamageableObject {
 public:
  Ref<engine::Renderer> Renderer;
  std::vector<Asset<Material>> Materials;  // the renderer's, of which one slot is the glass
  int GlassMaterialIndex = 0;
  Asset<Material> DefaultGlassMaterial;
  Asset<Material> BrokenGlassMaterial;  // without one, the pane vanishes
  Ref<ParticleSystem> ShardsParticles;
  Asset<SoundClip> DestroyClip;

  void InitDamageObject() override {}

 protected:
  void DoDeath() override;
  void ShowMaterial(Asset<Material> glass);
};

}  // namespace game
