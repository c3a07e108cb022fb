#pragma once

#include <vector>

#include "combat/variables/linkable_variable.h"

namespace game::Ulvard::Terrolan {

enum class BoolEvaluationType { IsEqualTo };
enum class BooleanConditionsEvaluationType { And, Or };

// Holds while a bool variable has the wanted value.
struct Condition {
  LinkableVariable condition;
  BoolEvaluationType boolEvaluationType = BoolEvaluationType::IsEqualTo;
  bool boolReferenceValue = false;

  // That one of the component's named getters gives `wanted`.
  static Condition That(Component& target, const std::string& method, bool wanted = true, GetterValue argument = {});

  void Initialize() { condition.InitializeLinkDelegate(); }
  bool ConditionValue() const { return condition.BoolValue(); }
  bool ConditionMet() const { return ConditionValue() == boolReferenceValue; }
};

// All or any of a list of conditions. An empty list is met under And, and not under Or.
struct Conditions {
  BooleanConditionsEvaluationType evaluationType = BooleanConditionsEvaluationType::And;
  std::vector<Condition> conditionsList;
  Signal<> onConditionsMet, onConditionsFailed;

  void Initialize();
  // Raises one of the two events whenever it is asked.
  bool ConditionsMet() const;
  std::vector<bool> ConditionsValues() const;
};

// A branch for wiring in recipes: when triggered, it raises one event or the other.
class ConditionTrigger : public Component {
 public:
  std::string description;
  BooleanConditionsEvaluationType evaluationType = BooleanConditionsEvaluationType::And;
  std::vector<Condition> conditionsList;
  Signal<> onEvaluationSuccessful, onEvaluationFailed;

  void Trigger();
  void EvaluationSuccessful() { onEvaluationSuccessful.Raise(); }
  void EvaluationFailed() { onEvaluationFailed.Raise(); }

 protected:
  void WhenCreated() override;
};

}  // namespace game::Ulvard::Terrolan
