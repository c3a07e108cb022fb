#pragma once

#include <algorithm>
#include <vector>

namespace engine::physics {

// Where something stands in one Roster.
struct Seat {
  int index = -1;

  bool IsTaken() const { return index >= 0; }
};

// A set of things that each remember their seat in it, so that joining and leaving take constant time. Its order
// depends only on who came and went.
template <class T, Seat T::*seat>
class Roster {
 public:
  void Add(T& item) {
    if ((item.*seat).IsTaken()) return;
    (item.*seat).index = static_cast<int>(items.size());
    items.push_back(&item);
  }

  // The last one takes its seat.
  void Remove(T& item) {
    const int index = (item.*seat).index;
    if (index < 0) return;
    items[index] = items.back();
    (items[index]->*seat).index = index;
    items.pop_back();
    item.*seat = {};
  }

  // Visits everybody and leaves the roster empty. `visit` may add more.
  template <class Visit>
  void Drain(Visit visit) {
    for (size_t i = 0; i < items.size(); ++i) {
      items[i]->*seat = {};
      visit(*items[i]);
    }
    items.clear();
  }

  // Visits those that `takes` in the order in which Drain would have, and leaves the others as they were.
  template <class Takes, class Visit>
  void DrainIf(Takes takes, Visit visit) {
    std::vector<T*> taken;
    size_t kept = 0;
    for (T* item : items) {
      if (takes(*item)) {
        item->*seat = {};
        taken.push_back(item);
      } else {
        (item->*seat).index = static_cast<int>(kept);
        items[kept++] = item;
      }
    }
    items.resize(kept);
    for (T* item : taken) visit(*item);
  }

  // `visit` may remove the one that it is given.
  template <class Visit>
  void Weed(Visit visit) {
    for (size_t i = items.size(); i-- > 0;) visit(*items[i]);
  }

  template <class Before>
  void Sort(Before before) {
    std::ranges::sort(items, before);
    for (size_t i = 0; i < items.size(); ++i) (items[i]->*seat).index = static_cast<int>(i);
  }

  bool IsEmpty() const { return items.empty(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<T*> items;
};

}  // namespace engine::physics
