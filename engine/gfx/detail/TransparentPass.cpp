/*
 * Sorts the caller's list in place, then draws it in that order.
 */
#include "engine/gfx/detail/TransparentPass.h"

#include <algorithm>

namespace engine::detail {

void DrawTransparent(MeshDraws& draws, std::vector<DrawItem>& transparent) {
  // Stable, so items equal in queue and distance keep their order.
  std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
    return a.distance > b.distance;
  });
  for (const DrawItem& item : transparent) draws.Draw(item);
}

}  // namespace engine::detail
