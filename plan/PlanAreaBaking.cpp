// PlanArea: services over the whole plan: the selection object, a selection as linked-objects
// JSON text, and baking the furniture and the floors into combined static meshes.

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/geometry/MeshUtils.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "scene/box/LinkedObjects.h"
#include "scene/records/ProjectRecords.h"
#include "scene/room/SelectionComplexObject.h"

namespace DuduverudIzeriv {

namespace {

// Keeps one object that stands for a group selection, turns that selection into text and back, and
// merges rendered geometry into single meshes. Both bakes gather renderers through Collect, which
// leaves out the names listed here and drops repeats, then hand the list to
// MeshUtils::CombineMeshes. BakeAllToMesh runs the two bakes and hangs their results under one new
// root. selectionCO links the selection methods: CreateSelectionComplexObject sets it and
// SerializeLinkedObjectsFromSelection reads it.
const std::vector<std::string>& IgnoredNames() {
  static const std::vector<std::string> names{"ArrowMeter"};  // dimension lines are never baked
  return names;
}

// Each renderer once, in the order first met.
void Collect(const engine::SceneObject* root, const std::vector<std::string>& ignoreTags,
             std::vector<engine::Renderer*>& out, std::unordered_set<engine::Renderer*>& seen) {
  for (engine::Renderer* r : MeshUtils::GetComponentsInChildrenFiltered<engine::Renderer>(root, IgnoredNames(), ignoreTags))
    if (seen.insert(r).second) out.push_back(r);
}

}  // namespace

/* SELECTION OBJECT */

SelectionComplexObject* PlanArea::CreateSelectionComplexObject(int complexObjLayer) {
  // A second call while the first object still exists fails here, before anything is created or
  // replaced.
  if (selectionCO.Exists()) throw std::logic_error("Selection Complex Object already created");
  auto* selection = InstantiateNewBoxObject<SelectionComplexObject>(1, 1, 1, nullptr);
  selection->SetMainLayer(complexObjLayer);
  selection->OnChangeSelection(false);
  selection->SetPlacement(static_cast<RoomObject::ObjectPlacement>(
      static_cast<std::int32_t>(RoomObject::ObjectPlacement::Floor) | static_cast<std::int32_t>(RoomObject::ObjectPlacement::Wall)));
  selectionItem_ = std::make_unique<Furniture>("Группа объектов", Size());
  selectionItem_->type = FurnitureType::Complex;
  auto* fc = selection->GetSceneObject().AddComponent<FurnitureController>();
  // The controller gets a bare pointer while selectionItem_ keeps ownership, so the item must stay
  // in place as long as the controller uses it.
  fc->Init(selectionItem_.get());
  fc->SetRoomObject(selection);
  selection->furnitureController = fc;
  selectionCO = selection;
  return selection;
}

// Returns empty text both when there is no selection object and when no linked-objects data comes
// back for it, so a caller can't tell the two apart.
std::string PlanArea::SerializeLinkedObjectsFromSelection() const {
  const SelectionComplexObject* selection = selectionCO.Get();
  if (!selection) return {};
  std::vector<BoxObject*> objects;
  for (RoomObject* ro : selection->AllObjects()) objects.push_back(ro);
  const auto data = LinkedObjects::CreateLinkedObjectsData(objects);
  return data ? engine::JsonUtility::ToJson(*data) : std::string();
}

std::shared_ptr<LinkedObjects> PlanArea::DeserializeLinkedObjectsFromJSON(const std::string& json) {
  auto data = std::make_shared<LinkedObjects>(engine::JsonUtility::FromJson<Serialization::LinkedObjectsData>(json));
  data->CreateLinkedObjects(*this);
  return data;
}

/* BAKING */

engine::SceneObject* PlanArea::BakeObjectsToMesh() {
  const std::vector<BoxObject*> objects = BoxObjects();
  if (objects.empty()) return nullptr;
  std::vector<engine::Renderer*> renderers;
  // Shared by all roots of this bake: a renderer found under two objects, say one nested in the
  // other, enters the mesh once.
  std::unordered_set<engine::Renderer*> seen;
  for (BoxObject* bo : objects)
    if (dynamic_cast<RoomObject*>(bo)) Collect(&bo->GetSceneObject(), {}, renderers, seen);
  return MeshUtils::CombineMeshes(renderers, "BakedObjects");
}

engine::SceneObject* PlanArea::BakeWallsToMesh() {
  std::vector<engine::Renderer*> renderers;
  std::unordered_set<engine::Renderer*> seen;
  const std::vector<std::string> ignoreTags{roofTag};  // the ceilings stay out
  for (const auto& floor : floorsList)
    if (const engine::Transform* t = floor->trs.Get()) Collect(&t->GetSceneObject(), ignoreTags, renderers, seen);
  return MeshUtils::CombineMeshes(renderers, "BakedWalls");
}

engine::SceneObject* PlanArea::BakeAllToMesh() {
  engine::SceneObject* objects = BakeObjectsToMesh();
  engine::SceneObject* walls = BakeWallsToMesh();
  // Null only when both bakes give nothing; with one result the root gets a single child. Checked
  // before Create, so an empty plan makes no bare root.
  if (!objects && !walls) return nullptr;
  engine::SceneObject* root = engine::SceneObject::Create("BakedPlan");
  if (objects) objects->GetTransform().SetParent(&root->GetTransform(), true);
  if (walls) walls->GetTransform().SetParent(&root->GetTransform(), true);
  return root;
}

}  // namespace DuduverudIzeriv
