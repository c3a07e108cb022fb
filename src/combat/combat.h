#pragma once

#include "app/game.h"

// Vehicle combat lives in Ulvard::Terrolan. The services that it stands on have inline namespaces beside it, so its
// code names them unqualified. Every header of vehicle combat starts from this one.
namespace game::Ulvard {

inline namespace CameraSystem {}
inline namespace Effects {}
inline namespace FloatingOriginSystem {}
inline namespace Pooling {}
namespace Terrolan {}

}  // namespace game::Ulvard
