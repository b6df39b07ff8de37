#pragma once
// BaseOctree: a cubic octree, the grid of a static occlusion scheme: the root cell and every cell
// by its identifier. A child's identifier holds (index + 1) of the cell, then of its parent, up
// to the cell at level 1, in its first bytes (at most 16 levels), zeros after; the root's is all
// zero. Nothing removes a cell.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/math/Bounds.h"

namespace DuduverudIzeriv {

class BaseOctree {
 public:
  class Cell {
   public:
    // A root of edge `size` at `center`, or child `idx` of `parent`; either registers itself.
    Cell(float size, const engine::Vector3& center, BaseOctree* octree);
    Cell(Cell* parent, BaseOctree* octree, int idx);

    // False, changing nothing, with children already, without an octree or below level 15.
    bool InitChilds();
    // The leaves under the cell, depth first, children in index order (itself when a leaf).
    std::vector<Cell*> GetLastLevelCells();
    // The child's centre: a quarter of the parent's edge to the index's side on each axis;
    // (0, 0, 0) for an index outside 0..7.
    static engine::Vector3 GetCenterForChildCell(const engine::Bounds& parentBnd, int idx);

    bool IsRoot() const { return m_parent == nullptr; }
    // A copy of the eight children; empty for a leaf.
    std::vector<Cell*> Childs() const;
    bool IsLastLevel() const { return !m_childs; }
    Cell* Parent() const { return m_parent; }
    engine::Vector3 Center() const { return m_bounds.center; }
    const engine::Bounds& Bound() const { return m_bounds; }
    std::uint8_t Idx() const { return m_iIdx; }
    const engine::Guid& ID() const { return m_iID; }
    int Level() const { return m_iLevel; }

   private:
    void Register();
    BaseOctree* m_octree = nullptr;
    Cell* m_parent = nullptr;
    std::unique_ptr<std::array<std::unique_ptr<Cell>, 8>> m_childs;
    engine::Bounds m_bounds;
    int m_iLevel = 0;
    std::uint8_t m_iIdx = 0;
    engine::Guid m_iID;
  };

  BaseOctree(float size, const engine::Vector3& center);

  Cell* Root() const { return m_root.get(); }
  std::vector<Cell*> GetLastLevelCells() { return m_root->GetLastLevelCells(); }
  // Every leaf gets its eight children; true when any was split.
  bool GenerateNewLevel();
  const std::map<engine::Guid, Cell*>& Cells() const { return m_cellsMap; }

 private:
  friend class Cell;
  std::map<engine::Guid, Cell*> m_cellsMap;
  std::unique_ptr<Cell> m_root;
  float m_size = 0;
};

}  // namespace DuduverudIzeriv
