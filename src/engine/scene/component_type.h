#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// The contact and overlap callbacks that T surely does not override, one bit for each, known before any is called.
template <class T>
uint32_t UnoverriddenCallbacks();

// What the engine has learnt about one concrete class of component.
class ComponentType {
 public:
  // A class or interface that searches ask for.
  struct Query {
    size_t index;
    bool (*test)(const Component&);
  };

  const std::string name;  // qualified
  const size_t index;
  // One bit for each Callback that the class turned out not to override.
  uint32_t ignoredCallbacks = 0;
  // Grows whenever any class learns that it ignores a callback, so that what was worked out from them can be kept.
  static inline uint32_t lessons = 1;

  void LearnIgnored(uint32_t bit) {
    if (ignoredCallbacks & bit) return;
    ignoredCallbacks |= bit;
    ++lessons;
  }

  template <class T>
  static ComponentType& Of() {
    static ComponentType type(typeid(T), UnoverriddenCallbacks<T>());
    return type;
  }

  template <class T>
  static const Query& QueryFor() {
    static const Query query{NextQueryIndex(), &Test<T, Component>};
    return query;
  }

  // A dynamic_cast the first time, a table look-up ever after.
  bool Matches(const Query& query, const Component& sample) {
    if (query.index >= answers.size() || answers[query.index] == Answer::Unknown) [[unlikely]]
      Learn(query, sample);
    return answers[query.index] == Answer::Yes;
  }

 private:
  enum class Answer : uint8_t { Unknown, No, Yes };

  ComponentType(const std::type_info& type, uint32_t ignored);
  static size_t NextQueryIndex();
  void Learn(const Query& query, const Component& sample);

  template <class T, class Base>
  static bool Test(const Base& component) {
    if constexpr (std::is_base_of_v<T, Base>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  }

  std::vector<Answer> answers;
};

}  // namespace engine
