#pragma once
// PlanArea: the floor plan: floors of nodes and walls. Nodes and walls are model objects held by
// shared pointer; removal sets `disposed`. Changed node positions queue their walls, which the
// per-frame step rebuilds. Lifecycle: OnUpdate rebuilds queued walls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/undo/ISerializableEntity.h"
#include "engine/core/Guid.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "scene/box/BoxArea.h"

namespace DuduverudIzeriv {

namespace Serialization {
struct PlanWallData;
}

class PlanArea : public BoxArea {
 public:
  class Node;
  class Wall;
  class PlanFloor;

  std::vector<std::shared_ptr<PlanFloor>> floors;

  PlanFloor& AddFloor();
  // Null when there is no floor with that index.
  PlanFloor* GetFloor(int floorId) const;

 protected:
  void OnUpdate() override;
};

class PlanArea::Node : public std::enable_shared_from_this<PlanArea::Node> {
 public:
  std::uint32_t iId = 0;  // the node's id on its floor
  engine::Vector2 position;
  bool disposed = false;
  std::weak_ptr<PlanFloor> parentFloor;
  std::vector<std::weak_ptr<Wall>> walls;  // live walls ending here, in joining order

  std::vector<std::shared_ptr<Wall>> Walls() const;
  void EnqueueRelativeWallsUpdate();
  std::vector<std::shared_ptr<Node>> GetRelativeNodes() const;
  // A new wall from this node to a new node at `p`.
  std::shared_ptr<Wall> ExpandWall(const engine::Vector2& p);
  // `other`'s walls move over to this node; `other` is disposed.
  void MergeWithNode(const std::shared_ptr<Node>& node);
  // With two or more walls: the first wall collapses into its far node, this node merges into that
  // node, and `merge` is the second wall. Otherwise false and `merge` empty.
  bool DestroyWithSaveWall(std::shared_ptr<Wall>& merge);
};

class PlanArea::Wall : public engine::Object, public ISerializableEntity, public std::enable_shared_from_this<PlanArea::Wall> {
 public:
  static constexpr float kDefaultWidth = 0.2f;

  // A wall on `floor` between two of its nodes, registered with the entity registry under `sId`
  // when that id is free, else under a fresh one.
  static std::shared_ptr<Wall> Create(const std::shared_ptr<PlanFloor>& floor, std::shared_ptr<Node> n1,
                                      std::shared_ptr<Node> n2, const std::string& sId = {},
                                      float width = kDefaultWidth);
  ~Wall() override;

  bool disposed = false;
  std::weak_ptr<PlanFloor> parentFloor;
  engine::Guid m_objectId;
  bool m__bLockModify = false;
  float m_width = kDefaultWidth;
  std::shared_ptr<Node> N1, N2;

  std::shared_ptr<Node> Other(const Node& node) const { return N1.get() == &node ? N2 : N1; }
  void SetWidth(float width);
  // Announces a change to the registry unless modification is locked.
  void TryModify();
  // Leaves the floor and the registry; end nodes without walls are disposed. False when disposed.
  bool Destroy();
  // A new node at `p` where this wall now ends; `newWall` runs from it to the old far node.
  std::shared_ptr<Node> Split(const engine::Vector2& p, std::shared_ptr<Wall>& newWall);

  std::shared_ptr<IEntityData> ESerialize() override;
  void EDeserialize(const std::shared_ptr<IEntityData>& data) override;
  bool DestroyObject() override { return Destroy(); }

 private:
  friend class PlanArea::Node;
  Wall(const std::shared_ptr<PlanFloor>& floor, std::shared_ptr<Node> n1, std::shared_ptr<Node> n2,
       const std::string& sId);
  // Swaps an end node without touching the registry.
  void ReplaceNode(std::shared_ptr<Node> from, std::shared_ptr<Node> to);
  // Detaches from floor, nodes and registry.
  void Dispose(bool disposeLonelyNodes);
};

class PlanArea::PlanFloor : public std::enable_shared_from_this<PlanArea::PlanFloor> {
 public:
  int floorId = 0;
  engine::Handle<PlanArea> area;
  std::vector<std::shared_ptr<Node>> nodes;
  std::vector<std::shared_ptr<Wall>> walls;
  // Walls waiting for the plan's per-frame rebuild.
  std::vector<std::weak_ptr<Wall>> wallsToUpdate;

  std::shared_ptr<Node> CreateNode(const engine::Vector2& p);
  std::shared_ptr<Node> FindNode(std::uint32_t id) const;
  std::shared_ptr<Wall> CreateNewWall(const engine::Vector2& p1, const engine::Vector2& p2);
  std::shared_ptr<Wall> CreateWallFromData(const Serialization::PlanWallData& data);
  void RemoveNode(const Node& node);

 private:
  std::uint32_t nextNodeId_ = 1;
};

}  // namespace DuduverudIzeriv
