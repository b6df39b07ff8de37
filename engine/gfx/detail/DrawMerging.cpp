/*
 * Chains opaque draws that can go out as one instanced draw, comparing each with the heads of
 * earlier chains that share its key.
 */
#include "engine/gfx/detail/DrawMerging.h"

#include <cstdint>
#include <unordered_map>

namespace engine::detail {

// Only joins are written, so the caller must pass both vectors at opaque's size, filled with
// kNoFollower and 0.
void MergeRuns(const std::vector<DrawItem>& opaque, std::vector<std::size_t>& follows, std::vector<char>& merged) {
  constexpr std::size_t kNone = kNoFollower;
  std::vector<char> mirrored(opaque.size(), 0);
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> heads;  // by mesh, submesh and level
  std::vector<std::size_t> last(opaque.size(), kNone);                 // a head's last member
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    const DrawItem& item = opaque[i];
    mirrored[i] = item.model.Determinant() < 0 ? 1 : 0;
    if (!item.state.zWrite || item.state.blend) continue;
    // The key only narrows the search; Mergeable still compares everything, so a collision costs
    // time, not correctness.
    const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(item.mesh) * 1315423911u) ^
                              (static_cast<std::uint64_t>(item.subMesh) << 40) ^
                              (static_cast<std::uint64_t>(item.level + 1) << 52);
    std::vector<std::size_t>& list = heads[key];
    bool joined = false;
    for (std::size_t h : list)
      if (Mergeable(opaque[h], item, mirrored[h] != 0, mirrored[i] != 0)) {
        // Joining 3 then 5 to head 0 gives follows[0] = 3, follows[3] = 5 and last[0] = 5.
        follows[last[h]] = i;
        last[h] = i;
        merged[i] = 1;
        joined = true;
        break;
      }
    if (!joined) {
      list.push_back(i);
      last[i] = i;
    }
  }
}

}  // namespace engine::detail
