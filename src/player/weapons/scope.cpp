/*
 * Swaps the material in the lens slot, and does nothing where there is no such slot.
 */
#include "player/weapons/scope.h"

#include "engine/render/renderer.h"

namespace game {

void Scope::WhenCreated() {
  meshRenderer = GetInChildren<MeshRenderer>();
  // Stored before WhenStarted hides the lens, so that OnAim can restore it.
  if (HasLens()) materialDefault = meshRenderer->materials[materialIndex];
}

bool Scope::HasLens() const { return meshRenderer && HasIndex(meshRenderer->materials, materialIndex); }

void Scope::SetLens(const Asset<Material>& material) {
  if (HasLens()) meshRenderer->materials[materialIndex] = material;
}

}  // namespace game
