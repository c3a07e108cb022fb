#pragma once

#include "content/space/space.h"
#include "engine/render/renderer.h"

namespace content::space {

// The looks of beams and shields.

// A line in its object's space that is drawn only while a beam sets its points.
void BuildBeamLine(SceneObject& line);
// The glow and the sparks where a beam lands; white until its EffectsColorManager is given a colour.
void BuildBeamHitEffect(SceneObject& effect);

// A ball of radius 1, to be scaled around a hull, and the surface on which an EnergyShieldController draws.
Asset<Mesh> ShieldMesh();
Asset<Material> ShieldMaterial();

}  // namespace content::space
