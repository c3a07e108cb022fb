/*
 * Threads the made values on a list through the objects themselves, each unlinked before its
 * Reset.
 */
#include "engine/core/run_local.h"

namespace engine {

RunLocalBase* RunLocalBase::latest = nullptr;

void RunLocalBase::Enlist() { earlier = std::exchange(latest, this); }

void RunLocalBase::ResetAll() {
  while (latest) std::exchange(latest, latest->earlier)->Reset();
}

}  // namespace engine
