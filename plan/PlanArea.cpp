#include "plan/PlanArea.h"

#include <algorithm>

#include "core/undo/EntitiesManager.h"
#include "plan/PlanWallData.h"

namespace DuduverudIzeriv {

namespace {

template <class T>
void EraseShared(std::vector<std::shared_ptr<T>>& list, const T* item) {
  std::erase_if(list, [item](const std::shared_ptr<T>& p) { return p.get() == item; });
}

template <class T>
void EraseWeak(std::vector<std::weak_ptr<T>>& list, const T* item) {
  std::erase_if(list, [item](const std::weak_ptr<T>& w) {
    auto p = w.lock();
    return !p || p.get() == item;
  });
}

}  // namespace

/* AREA */

PlanArea::PlanFloor& PlanArea::AddFloor() {
  auto floor = std::make_shared<PlanFloor>();
  floor->floorId = static_cast<int>(floors.size());
  floor->area = this;
  floors.push_back(floor);
  return *floor;
}

PlanArea::PlanFloor* PlanArea::GetFloor(int floorId) const {
  if (floorId < 0 || floorId >= static_cast<int>(floors.size())) return nullptr;
  return floors[static_cast<std::size_t>(floorId)].get();
}

void PlanArea::OnUpdate() {
  // Wall meshes arrive with the plan geometry; rebuilding here only empties the queues.
  for (const auto& floor : floors) floor->wallsToUpdate.clear();
}

/* NODE */

std::vector<std::shared_ptr<PlanArea::Wall>> PlanArea::Node::Walls() const {
  std::vector<std::shared_ptr<Wall>> out;
  for (const auto& w : walls)
    if (auto wall = w.lock(); wall && !wall->disposed) out.push_back(wall);
  return out;
}

void PlanArea::Node::EnqueueRelativeWallsUpdate() {
  auto floor = parentFloor.lock();
  if (!floor) return;
  for (const auto& wall : Walls()) {
    EraseWeak(floor->wallsToUpdate, wall.get());
    floor->wallsToUpdate.push_back(wall);
  }
}

std::vector<std::shared_ptr<PlanArea::Node>> PlanArea::Node::GetRelativeNodes() const {
  std::vector<std::shared_ptr<Node>> out;
  for (const auto& wall : Walls()) {
    auto other = wall->Other(*this);
    if (other && std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
  }
  return out;
}

std::shared_ptr<PlanArea::Wall> PlanArea::Node::ExpandWall(const engine::Vector2& p) {
  auto floor = parentFloor.lock();
  if (!floor || disposed) return nullptr;
  return Wall::Create(floor, shared_from_this(), floor->CreateNode(p));
}

void PlanArea::Node::MergeWithNode(const std::shared_ptr<Node>& node) {
  // A copy: `node` may be a wall's end-node member, which the merge rewrites.
  const std::shared_ptr<Node> other = node;
  if (!other || other.get() == this || other->disposed) return;
  auto self = shared_from_this();
  for (const auto& wall : other->Walls()) wall->ReplaceNode(other, self);
  other->walls.clear();
  other->disposed = true;
  if (auto floor = other->parentFloor.lock()) floor->RemoveNode(*other);
  EnqueueRelativeWallsUpdate();
}

bool PlanArea::Node::DestroyWithSaveWall(std::shared_ptr<Wall>& merge) {
  merge.reset();
  const auto own = Walls();
  if (disposed || own.size() < 2) return false;
  auto self = shared_from_this();  // the collapse may drop the floor's reference
  const auto& collapsing = own[0];
  auto far = collapsing->Other(*this);
  collapsing->Dispose(false);
  far->MergeWithNode(self);
  merge = own[1];
  return true;
}

/* WALL */

PlanArea::Wall::Wall(const std::shared_ptr<PlanFloor>& floor, std::shared_ptr<Node> n1, std::shared_ptr<Node> n2,
                     const std::string& sId)
    : engine::Object("Wall"), parentFloor(floor), N1(std::move(n1)), N2(std::move(n2)) {
  EntitiesManager::TryParseGuidAndRegisterObject(sId, this, m_objectId);
}

std::shared_ptr<PlanArea::Wall> PlanArea::Wall::Create(const std::shared_ptr<PlanFloor>& floor, std::shared_ptr<Node> n1,
                                                       std::shared_ptr<Node> n2, const std::string& sId, float width) {
  auto wall = std::shared_ptr<Wall>(new Wall(floor, std::move(n1), std::move(n2), sId));
  wall->m_width = width;
  wall->N1->walls.push_back(wall);
  wall->N2->walls.push_back(wall);
  floor->walls.push_back(wall);
  wall->N1->EnqueueRelativeWallsUpdate();
  wall->N2->EnqueueRelativeWallsUpdate();
  return wall;
}

PlanArea::Wall::~Wall() {
  if (!disposed) EntitiesManager::RemoveObject(m_objectId);
}

void PlanArea::Wall::SetWidth(float width) {
  TryModify();
  m_width = width;
}

void PlanArea::Wall::TryModify() {
  if (!m__bLockModify) EntitiesManager::TryStartModify(m_objectId, this);
}

void PlanArea::Wall::ReplaceNode(std::shared_ptr<Node> from, std::shared_ptr<Node> to) {
  TryModify();
  if (N1 == from) N1 = to;
  if (N2 == from) N2 = to;
  EraseWeak(from->walls, this);
  to->walls.push_back(weak_from_this());
}

void PlanArea::Wall::Dispose(bool disposeLonelyNodes) {
  auto keepAlive = shared_from_this();
  EntitiesManager::RemoveObject(m_objectId);  // listeners still see a live wall
  disposed = true;
  MarkDestroyed();
  auto floor = parentFloor.lock();
  for (const auto& node : {N1, N2}) {
    if (!node) continue;
    EraseWeak(node->walls, this);
    if (disposeLonelyNodes && node->Walls().empty() && !node->disposed) {
      node->disposed = true;
      if (floor) floor->RemoveNode(*node);
    } else {
      node->EnqueueRelativeWallsUpdate();
    }
  }
  if (floor) {
    EraseShared(floor->walls, this);
    EraseWeak(floor->wallsToUpdate, this);
  }
}

bool PlanArea::Wall::Destroy() {
  if (disposed) return false;
  Dispose(true);
  return true;
}

std::shared_ptr<PlanArea::Node> PlanArea::Wall::Split(const engine::Vector2& p, std::shared_ptr<Wall>& newWall) {
  newWall.reset();
  auto floor = parentFloor.lock();
  if (disposed || !floor) return nullptr;
  auto middle = floor->CreateNode(p);
  auto far = N2;
  ReplaceNode(far, middle);
  newWall = Wall::Create(floor, middle, far, {}, m_width);
  middle->EnqueueRelativeWallsUpdate();
  return middle;
}

std::shared_ptr<IEntityData> PlanArea::Wall::ESerialize() {
  auto data = std::make_shared<Serialization::PlanWallData>();
  data->sId = EntitiesExtensions::ToStringN(m_objectId);
  data->n1 = N1 ? N1->iId : 0;
  data->n2 = N2 ? N2->iId : 0;
  data->nsArr = {N1 ? N1->position : engine::Vector2(), N2 ? N2->position : engine::Vector2()};
  if (auto floor = parentFloor.lock()) data->floorId = floor->floorId;
  data->width = m_width;
  return data;
}

void PlanArea::Wall::EDeserialize(const std::shared_ptr<IEntityData>& data) {
  const auto* record = dynamic_cast<const Serialization::PlanWallData*>(data.get());
  if (!record || disposed) return;
  m_width = record->width;
  if (record->nsArr.size() >= 2) {
    if (N1) N1->position = record->nsArr[0];
    if (N2) N2->position = record->nsArr[1];
  }
  if (N1) N1->EnqueueRelativeWallsUpdate();
  if (N2) N2->EnqueueRelativeWallsUpdate();
}

/* FLOOR */

std::shared_ptr<PlanArea::Node> PlanArea::PlanFloor::CreateNode(const engine::Vector2& p) {
  auto node = std::make_shared<Node>();
  node->iId = nextNodeId_++;
  node->position = p;
  node->parentFloor = weak_from_this();
  nodes.push_back(node);
  return node;
}

std::shared_ptr<PlanArea::Node> PlanArea::PlanFloor::FindNode(std::uint32_t id) const {
  for (const auto& node : nodes)
    if (node->iId == id && !node->disposed) return node;
  return nullptr;
}

std::shared_ptr<PlanArea::Wall> PlanArea::PlanFloor::CreateNewWall(const engine::Vector2& p1, const engine::Vector2& p2) {
  return Wall::Create(shared_from_this(), CreateNode(p1), CreateNode(p2));
}

std::shared_ptr<PlanArea::Wall> PlanArea::PlanFloor::CreateWallFromData(const Serialization::PlanWallData& data) {
  // A node the floor still has is reused; else a new node at the snapshot's position takes the id.
  auto node = [&](int idx) -> std::shared_ptr<Node> {
    const std::uint32_t id = idx == 0 ? data.n1 : data.n2;
    if (auto existing = FindNode(id)) return existing;
    if (static_cast<std::size_t>(idx) >= data.nsArr.size()) return nullptr;
    auto created = CreateNode(data.nsArr[static_cast<std::size_t>(idx)]);
    created->iId = id;
    nextNodeId_ = std::max(nextNodeId_, id + 1);
    return created;
  };
  auto n1 = node(0);
  auto n2 = node(1);
  if (!n1 || !n2 || n1 == n2) return nullptr;
  return Wall::Create(shared_from_this(), n1, n2, data.sId, data.width);
}

void PlanArea::PlanFloor::RemoveNode(const Node& node) { EraseShared(nodes, &node); }

}  // namespace DuduverudIzeriv
