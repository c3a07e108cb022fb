/*
 * Shows a pane as broken by swapping its glass material or hiding its renderer, then sets off the
 * shards and the sound.
 */
#include "driving/damage/glass_do.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"

namespace game {

void GlassDO::DoDeath() {
  if (Renderer && BrokenGlassMaterial) {
    ShowMaterial(BrokenGlassMaterial);
  } else if (Renderer) {
    Renderer->SetEnabled(false);
  }
  if (ShardsParticles) {
    ShardsParticles->Object().SetActive(true);
    ShardsParticles->Play();
  }
  audio::PlayAt(DestroyClip, Position());
}

void GlassDO::ShowMaterial(Asset<Material> glass) {
  // An index outside Materials leaves the renderer as it was.
  if (!HasIndex(Materials, GlassMaterialIndex)) return;
  Materials[GlassMaterialIndex] = std::move(glass);
  Renderer->materials = Materials;
}

}  // namespace game
