#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// The short, safe ways to work with lists. An index out of range is never undefined behaviour.
namespace engine {

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

template <class List>
typename List::value_type ElementOr(const List& list, int index, typename List::value_type fallback = {}) {
  return HasIndex(list, index) ? list[index] : fallback;
}

// -1 when it is not there.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return IndexOf(list, item) >= 0;
}

// Whether it was new.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

// Removes the first match, and says whether there was one.
template <class T>
bool Remove(std::vector<T>& list, const std::type_identity_t<T>& item) {
  const int index = IndexOf(list, item);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

}  // namespace engine
