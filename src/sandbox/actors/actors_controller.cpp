/*
 * Keeps the list of living actors and finds the listed actor of given sides nearest to a point.
 * While a StandingStill exists, the first query sorts everybody's position by side and later
 * queries share that survey; at other times a query walks the whole list. A routine repeats the
 * choice of targets inside such a spell.
 */
#include "sandbox/actors/actors_controller.h"

#include "sandbox/actors/combat_actor_base.h"

namespace game {
namespace {

constexpr float kRetargetInterval = 1;  // real seconds

}  // namespace

// Also serves the raised dead, hence the removal from deadActors.
void ActorsController::Register(CombatActorBase& actor) {
  AddUnique(combatActors, actor);
  Remove(deadActors, actor);
  if (IsSomeActorActive()) actor.Activate();
}

bool ActorsController::IsSomeActorActive() const {
  return std::ranges::any_of(combatActors, [](Ref<CombatActorBase> actor) { return actor && actor->isActive; });
}

void ActorsController::WhenStarted() { Start(TryToChangeTargetForEnemies()); }

// Compares squared distances. Sides are surveyed in no useful order, so ties go by listing: with
// listings 5 and 2 both at 9, 2 wins even if 5 was considered first.
ActorsController::Nearest ActorsController::NearestOf(const std::vector<TypeOfActor>& sides, Vec3 point) const {
  Nearest best;
  int bestListing = 0;
  const auto consider = [&](const CombatActorBase& candidate, float distance, int listing) {
    if (distance < best.distance || (distance == best.distance && distance < kInfinity && listing < bestListing)) {
      best = {&candidate, distance};
      bestListing = listing;
    }
  };

  if (stillness > 0 && surveyed.empty()) Survey();
  // Listings are indices into combatActors, so a list whose length has changed since the survey is
  // walked directly instead.
  if (stillness > 0 && surveyedListings == combatActors.size()) {
    for (const Side& side : surveyed) {
      if (!Contains(sides, side.side)) continue;
      const NearestPoints::Found found = side.places.Nearest(point);
      if (found.index < 0) continue;
      const int listing = side.listings[found.index];
      consider(*combatActors[listing], found.distance, listing);
    }
    return best;
  }

  for (int listing = 0; listing < Count(combatActors); ++listing) {
    const CombatActorBase* candidate = combatActors[listing].TryGet();
    if (candidate && Contains(sides, candidate->typeOfActor)) {
      consider(*candidate, LengthSquared(candidate->Position() - point), listing);
    }
  }
  return best;
}

void ActorsController::Survey() const {
  surveyedListings = combatActors.size();
  for (int listing = 0; listing < Count(combatActors); ++listing) {
    const CombatActorBase* actor = combatActors[listing].TryGet();
    if (!actor) continue;
    auto side = std::ranges::find(surveyed, actor->typeOfActor, &Side::side);
    if (side == surveyed.end()) side = surveyed.insert(side, {.side = actor->typeOfActor});
    side->places.Add(actor->Position());
    side->listings.push_back(listing);
  }
  for (Side& side : surveyed) side.places.Build();
}

ActorsController::StandingStill::StandingStill(Ref<ActorsController> registry) : registry(registry) {
  if (registry) ++registry->stillness;
}

// Spells can nest; only the end of the last one drops the survey, as actors may move from then on.
ActorsController::StandingStill::~StandingStill() {
  if (!registry || --registry->stillness > 0) return;
  registry->surveyed.clear();
}

Routine ActorsController::TryToChangeTargetForEnemies() {
  for (;;) {
    {
      // The inner block ends the spell before the wait, during which actors move.
      const StandingStill pass(this);
      for (CombatActorBase& actor : Alive(combatActors)) actor.TryToChangeTarget();
    }
    co_await RealSeconds(kRetargetInterval);
  }
}

}  // namespace game
