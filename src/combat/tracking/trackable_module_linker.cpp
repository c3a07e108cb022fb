#include "combat/tracking/trackable_module_linker.h"

#include "combat/tracking/trackable.h"

namespace game::Ulvard::Terrolan {

void TrackableModuleLinker::OnModuleMounted(Module& mounted) {
  const Ref<Trackable> parent = Get<Trackable>();
  const Ref<Trackable> child = mounted.Get<Trackable>();
  if (!parent || !child) return;
  parent->AddChildTrackable(*child);
  // A parent registers its children only once, when it starts.
  if (parent->TrackableID() != Trackable::kUnregistered) child->Register();
}

}  // namespace game::Ulvard::Terrolan
