#include "plan/PlanSchemeData.h"

namespace DuduverudIzeriv::Serialization {

void FloorSchemeData::UpgradeOldNodes() {
  if (nodes.empty()) return;
  nodesD.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    nodesD.emplace_back(static_cast<std::uint32_t>(i + 1), engine::Vector2(nodes[i].x, nodes[i].y));
  for (PlanWallData& w : walls) {
    ++w.n1;
    ++w.n2;
  }
  nodes.clear();
}

}  // namespace DuduverudIzeriv::Serialization
