#pragma once

#include <memory>

#include "engine/physics/shapes/form.h"

class btCollisionShape;

namespace engine::physics {

// The solver's shape for a form. Nothing changes a shape once it is made: a collider whose form changes gets another.
// Each keeps alive the mesh that it reads.
std::shared_ptr<btCollisionShape> MakeSolverShape(const Form& form);

// The same, made once for every collider of that form and kept while any of them uses it, so that a thousand crates
// read one shape. It names no collider, so only a solver body of that one collider, centred, may stand on it; a
// compound's parts each need their own. A terrain's is never shared.
std::shared_ptr<btCollisionShape> SharedSolverShape(const Form& form);

}  // namespace engine::physics
