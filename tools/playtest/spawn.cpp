#include "playtest/commands.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace playtest {

void Spawn(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word("KIND");
  const Vec3 point = arguments.Position();
  arguments.End();

  const std::optional<game::GameObjectType> kind = game::GameObjectTypeNamed(name);
  if (!kind) throw Failure(fmt::format("there is no kind named \"{}\"", name));
  const Ref<game::GameObjectManager> catalogue = game::GameObjectManager::Instance();
  if (!catalogue) throw Failure("this scene has no spawner");
  if (!game::WeaponGravyGun::Place(catalogue->GetGameObjectByType(*kind), point)) {
    throw Failure(fmt::format("the catalogue has no row for {}", name));
  }
  driver.RunFrames();
}

}  // namespace playtest
