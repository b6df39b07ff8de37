#pragma once
// SearchMark: what a walk over the plan's graph keeps on each room it meets (walls and nodes have
// theirs in the floor's WallNetwork), in place of a hash map beside the walk: which walk met the
// object last and the object's index in that walk's own arrays. A mark left by an earlier walk means nothing to a later one, so no walk
// clears marks. Main thread only, like the plan.

#include <cstdint>

namespace DuduverudIzeriv {

struct SearchMark {
  std::uint64_t walk = 0;  // 0: never met
  std::uint32_t index = 0;

  // A walk number never handed out before.
  static std::uint64_t NewWalk() {
    static std::uint64_t last = 0;
    return ++last;
  }
  bool MetBy(std::uint64_t w) const { return walk == w; }
  void Meet(std::uint64_t w, std::uint32_t i) {
    walk = w;
    index = i;
  }
};

}  // namespace DuduverudIzeriv
