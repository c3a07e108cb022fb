/*
 * Combines bool conditions under And or Or and reports the outcome through events. Links have to
 * be initialised first: an unbound one reads as false, which would satisfy a condition that wants
 * false.
 */
#include "combat/variables/conditions.h"

namespace game::Ulvard::Terrolan {
namespace {

// Stops at the first condition that settles the answer, so later getters may not be read.
bool Evaluate(BooleanConditionsEvaluationType type, const std::vector<Condition>& conditions) {
  return type == BooleanConditionsEvaluationType::And ? std::ranges::all_of(conditions, &Condition::ConditionMet)
                                                      : std::ranges::any_of(conditions, &Condition::ConditionMet);
}

}  // namespace

Condition Condition::That(Component& target, const std::string& method, bool wanted, GetterValue argument) {
  // The method name doubles as the key, which is what the error log shows if binding fails.
  return {
      .condition = LinkableVariable::Linked(method, LinkableVariableType::Bool, target, method, std::move(argument)),
      .boolReferenceValue = wanted};
}

void Conditions::Initialize() { std::ranges::for_each(conditionsList, &Condition::Initialize); }

bool Conditions::ConditionsMet() const {
  const bool met = Evaluate(evaluationType, conditionsList);
  (met ? onConditionsMet : onConditionsFailed).Raise();
  return met;
}

// These are the raw values, not whether each condition is met: one that wants false and reads
// false is met, yet gives false here.
std::vector<bool> Conditions::ConditionsValues() const {
  std::vector<bool> values;
  for (const Condition& condition : conditionsList) values.push_back(condition.ConditionValue());
  return values;
}

void ConditionTrigger::WhenCreated() { std::ranges::for_each(conditionsList, &Condition::Initialize); }

void ConditionTrigger::Trigger() {
  if (Evaluate(evaluationType, conditionsList)) {
    EvaluationSuccessful();
  } else {
    EvaluationFailed();
  }
}

}  // namespace game::Ulvard::Terrolan
