/*
 * Builds the octree level by level and indexes its cells by identifier. Each split makes eight
 * cells that derive bounds and identifier from their parent and enter themselves in the tree's
 * map. Parents own their children, so the map's raw pointers stay valid as long as the tree.
 */
#include "materials/occlusion/BaseOctree.h"

namespace DuduverudIzeriv {

namespace {

// A cell at level 15 may still split; its children at level 16 use the identifier's last byte.
constexpr int kDeepestParentLevel = 15;

}  // namespace

BaseOctree::Cell::Cell(float size, const engine::Vector3& center, BaseOctree* octree)
    : m_octree(octree), m_bounds(center, engine::Vector3(size, size, size)) {
  Register();
}

BaseOctree::Cell::Cell(Cell* parent, BaseOctree* octree, int idx)
    : m_octree(octree), m_parent(parent), m_iLevel(parent->m_iLevel + 1), m_iIdx(static_cast<std::uint8_t>(idx)) {
  const float edge = parent->m_bounds.size().x / 2;
  m_bounds = engine::Bounds(GetCenterForChildCell(parent->m_bounds, idx), engine::Vector3(edge, edge, edge));
  std::size_t byte = 0;
  // Adding 1 keeps child 0 distinct from the zero padding. Child 2 of the root's child 5 gets the
  // bytes 3, 6, then zeros. Register must follow, since the identifier is the map's key.
  for (const Cell* c = this; c && !c->IsRoot() && byte < m_iID.bytes.size(); c = c->m_parent)
    m_iID.bytes[byte++] = static_cast<std::uint8_t>(c->m_iIdx + 1);
  Register();
}

void BaseOctree::Cell::Register() {
  if (m_octree) m_octree->m_cellsMap[m_iID] = this;
}

bool BaseOctree::Cell::InitChilds() {
  if (m_childs || !m_octree || m_iLevel > kDeepestParentLevel) return false;
  m_childs = std::make_unique<std::array<std::unique_ptr<Cell>, 8>>();
  for (int i = 0; i < 8; ++i) (*m_childs)[static_cast<std::size_t>(i)] = std::make_unique<Cell>(this, m_octree, i);
  return true;
}

std::vector<BaseOctree::Cell*> BaseOctree::Cell::GetLastLevelCells() {
  std::vector<Cell*> leaves;
  std::vector<Cell*> stack{this};
  while (!stack.empty()) {
    Cell* cell = stack.back();
    stack.pop_back();
    if (!cell->m_childs) {
      leaves.push_back(cell);
      continue;
    }
    // Pushed in reverse so that child 0 is popped first.
    for (int i = 7; i >= 0; --i) stack.push_back((*cell->m_childs)[static_cast<std::size_t>(i)].get());
  }
  return leaves;
}

engine::Vector3 BaseOctree::Cell::GetCenterForChildCell(const engine::Bounds& parentBnd, int idx) {
  static constexpr int kSigns[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1},
                                       {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1}};
  if (idx < 0 || idx > 7) return engine::Vector3::Zero();
  // With edge 8 around the origin, q is 2 and index 1 gives (2, -2, -2), the centre of a child of
  // edge 4.
  const float q = parentBnd.size().x / 4;
  const int* s = kSigns[idx];
  return parentBnd.center + engine::Vector3(s[0] * q, s[1] * q, s[2] * q);
}

std::vector<BaseOctree::Cell*> BaseOctree::Cell::Childs() const {
  std::vector<Cell*> out;
  if (m_childs)
    for (const auto& c : *m_childs) out.push_back(c.get());
  return out;
}

// The root registers itself while being constructed, so `m_cellsMap` must stay declared before
// `m_root`.
BaseOctree::BaseOctree(float size, const engine::Vector3& center)
    : m_root(std::make_unique<Cell>(size, center, this)), m_size(size) {}

bool BaseOctree::GenerateNewLevel() {
  bool split = false;
  // InitChilds stands left of || so that it runs for every leaf; on the right it would be skipped
  // after the first split. The leaves are collected beforehand, so new children aren't split in
  // the same pass: 1 leaf becomes 8, then 64.
  for (Cell* leaf : GetLastLevelCells()) split = leaf->InitChilds() || split;
  return split;
}

}  // namespace DuduverudIzeriv
