/*
 * Gathers the kinds of every family into a single list in type order, built on first use and kept
 * from then on, and runs each kind's prototype function to make the config.
 */
#include "content/catalogue/catalogue.h"

#include "content/actors/actors.h"
#include "content/cars/cars.h"
#include "content/catalogue/placeable.h"
#include "content/ships/ships.h"
#include "content/tanks/tanks.h"
#include "sandbox/catalogue/game_object_manager.h"

namespace content {
namespace {

Kinds Joined(std::initializer_list<Kinds> families) {
  Kinds all;
  for (const Kinds& family : families) all.insert(all.end(), family.begin(), family.end());
  // Stable, so kinds of equal type would stay in the order in which their families are joined.
  std::ranges::stable_sort(all, {}, &Kind::type);
  return all;
}

}  // namespace

const Kinds& Catalogue() {
  static const Kinds kinds = Joined({
      ActorKinds(),
      CarKinds(),
      TankKinds(),
      PieceKinds(),
      PropKinds(),
      ShipKinds(),
  });
  return kinds;
}

Asset<GameObjectConfig> CatalogueConfig() {
  GameObjectConfig config;
  for (const Kind& kind : Catalogue()) config.settings.push_back({kind.type, kind.prototype()});
  return MakeAsset(std::move(config));
}

}  // namespace content
