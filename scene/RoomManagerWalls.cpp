// The room manager's room: creation, size, the walls with their plinths, the floor and ceiling
// slabs, their materials and the scene-wide values.

#include <algorithm>
#include <string>

#include "catalog/model/Furniture.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/RoomManager.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/room/RoomArea.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

namespace {

// Both the height and the depth of a plinth; its length comes from the wall.
constexpr float kPlinthsSize = 0.07f;  // metres

// A negative answer for a missing layer becomes layer 0, since the result is given to objects as
// their layer.
int LayerOrDefault(const char* name) { return std::max(engine::LayerMask::NameToLayer(name), 0); }

void SetRendererMaterial(engine::SceneObject* go, engine::Material* mat) {
  if (!go) return;
  if (auto* r = go->GetComponent<engine::Renderer>()) r->SetSharedMaterial(mat);
}

engine::Vector3 SizeOf(const engine::Bounds& b) { return b.size(); }

}  // namespace

/* CREATION AND SIZE */

void RoomManager::OnCreate() {
  BoxAreaManager::OnCreate();
  FurnitureMaterialContainers::Register();
  // The first room manager (the plan's) holds the scene-wide settings; later ones (the kitchen
  // room) do not take them over.
  if (!s_bindingSettings) s_bindingSettings = &objectsBindingSettings;
  // Kept in the order height, width, length, while the area's Init and SetSize take height,
  // length, width. Mixing the two orders swaps the sides of the room.
  startRoomSize = engine::Vector3(height, width, length);
  currentWallsMaterial = MaterialContainer(wallsMaterial.Get());
  currentFloorMaterial = MaterialContainer(floorMaterial.Get());
  complexObjectLayer = engine::LayerMask::NameToLayer("ComplexObject");
  // Comes after the settings and materials above are in place, because the room is built from them
  // at once.
  if (createAtStart) CreateRoom();
  (void)RoomSaver();
}

// The static pointer refers to a member of this manager, so it must be cleared before the member
// goes. The comparison keeps a manager that never registered its settings from clearing another's.
void RoomManager::OnDestroy() {
  if (s_bindingSettings == &objectsBindingSettings) s_bindingSettings = nullptr;
}

// Activation comes before the check, so after HideRoom() this shows the existing room again
// without rebuilding it. The check also keeps CreateWalls from adding a second set of four walls.
void RoomManager::CreateRoom() {
  GetSceneObject().SetActive(true);
  if (room.Exists()) return;
  RoomArea* area = GetSceneObject().AddComponent<RoomArea>();
  area->Init(height, length, width, &GetTransform(), enableLightProbe, wallWidth);
  room = area;
  CreateWalls(area->Bounds(), wallWidth);
}

void RoomManager::HideRoom() { GetSceneObject().SetActive(false); }

// With the default restriction of 2 to 5 metres, 7 becomes 5 and 1 becomes 2. The clamped value is
// stored even without a room and is used by the next CreateRoom; ClearRoom, however, overwrites it
// with the start size.
void RoomManager::ChangeHeight(float val) {
  height = Clamp(val, roomHeightRestriction);
  if (RoomArea* area = Room()) {
    area->SetSize(height, length, width);
    UpdateWalls(area->Bounds(), wallWidth);
  }
}

void RoomManager::ChangeWidth(float val) {
  width = Clamp(val, roomWidthRestriction);
  if (RoomArea* area = Room()) {
    area->SetSize(height, length, width);
    UpdateWalls(area->Bounds(), wallWidth);
  }
}

void RoomManager::ChangeLenght(float val) {
  length = Clamp(val, roomLengthRestriction);
  if (RoomArea* area = Room()) {
    area->SetSize(height, length, width);
    UpdateWalls(area->Bounds(), wallWidth);
  }
}

// The width is taken as given, without a restriction. UpdateWalls uses it for the floor and
// ceiling slabs as well, so they change thickness together with the walls.
void RoomManager::ChangeWallsWidth(float value) {
  wallWidth = value;
  engine::Log::Info("ChangeWallsWidth " + std::to_string(value));
  if (RoomArea* area = Room()) UpdateWalls(area->Bounds(), wallWidth);
}

// The plinths hang under the manager's transform and not under their wall, which is why they stay
// visible when the wall object is deactivated.
void RoomManager::ShowHideWalls(bool show) {
  engine::Log::Info("ShowHideWalls");
  for (const auto& wall : walls)
    if (engine::SceneObject* go = wall->wallGO.Get()) go->SetActive(show);
}

// The objects go first because the area is what knows them. The immediate destruction matters: the
// handles are empty when this returns, so a CreateRoom right after it does not find the old room.
void RoomManager::ClearRoom() {
  if (RoomArea* area = Room()) {
    area->DestroyBoxObjects();
    engine::Object::DestroyImmediate(area);
  }
  room = nullptr;
  // A Wall holds only handles to its scene objects and has no destructor that removes them, so
  // clearing the list alone would leave the walls and plinths standing in the scene.
  for (const auto& wall : walls) wall->RemoveWall();
  walls.clear();
  if (engine::SceneObject* go = floor.Get()) engine::Object::DestroyImmediate(go);
  if (engine::SceneObject* go = roof.Get()) engine::Object::DestroyImmediate(go);
  floor = nullptr;
  roof = nullptr;
  // startRoomSize holds the height in x, the width in y and the length in z.
  height = startRoomSize.x;
  width = startRoomSize.y;
  length = startRoomSize.z;
}

/* WALLS AND SLABS */

void RoomManager::BindSurfaceItem(FurnitureController& fc, const std::string& name, float h, float w, float l) {
  auto item = std::make_unique<Furniture>();
  item->name = name;
  item->size = Size(h, w, l);
  // On a refit the name passed in has no effect and the new item is discarded. A wall, for
  // instance, is bound as 1 x 1 x 1 in its constructor, and UpdateWall then only replaces that
  // size.
  if (fc.furnitureModel) {
    // A refit: the component keeps its item and takes the new size.
    fc.furnitureModel->size = item->size;
    return;
  }
  // The component gets a plain pointer while surfaceItems_ owns the item. Because the list holds
  // unique pointers, its growth moves the pointers and not the items, and earlier components stay
  // valid.
  fc.furnitureModel = surfaceItems_.emplace_back(std::move(item)).get();
}

// Expects an empty wall list, since new walls are appended. The order inside matters: the boxes
// are made, then fitted, and only then are the slabs' items bound, because their sizes are read
// from the fitted scales.
void RoomManager::CreateWalls(const engine::Bounds& rb, float wallsWidth) {
  engine::Transform* t = &GetTransform();
  floor = CreateBoxPrimitive(FloorTag, AreaBoundLayer() >= 0 ? AreaBoundLayer() : 0, t, true);
  roof = CreateBoxPrimitive(RoofTag, AreaBoundLayer() >= 0 ? AreaBoundLayer() : 0, t, true);
  // The numbers 0 to 3 are the values of Dimension. WallObjects() and the saved wall materials
  // rely on this order, so changing it would put stored materials on other walls.
  for (int d = 0; d < 4; ++d) walls.push_back(std::make_unique<Wall>(*this, static_cast<Wall::Dimension>(d)));
  UpdateWalls(rb, wallsWidth);

  auto surface = [this](engine::SceneObject* slab, engine::Material* mat, const char* name) {
    SetRendererMaterial(slab, mat);
    SurfaceController* fc = slab->GetComponent<SurfaceController>();
    if (!fc) fc = slab->AddComponent<SurfaceController>();
    const engine::Vector3 s = slab->GetTransform().GetLocalScale();
    BindSurfaceItem(*fc, name, s.y, s.x, s.z);
  };
  surface(floor.Get(), floorMaterial.Get(), "Пол");
  surface(roof.Get(), roofMaterial.Get(), "Потолок");
  // Otherwise the ceiling slab would block light from above and shade the room beneath it.
  if (auto* r = roof->GetComponent<engine::Renderer>()) r->SetShadowCastingMode(engine::ShadowCastingMode::Off);

  for (const auto& wall : walls) {
    if (engine::Renderer* r = wall->wallRenderer.Get()) r->SetSharedMaterial(wallsMaterial.Get());
    wall->SetPlinthMaterial(plinthMaterial.Get());
    engine::Log::Info(std::string("Wall material: ") + (wallsMaterial.Exists() ? wallsMaterial->GetName() : "none"));
  }
  LinkWallsMaterials();
}

// Links run across walls, not within one. With one container on each of the four walls, each takes
// the three others, 12 links in total.
void RoomManager::LinkWallsMaterials() {
  std::vector<std::vector<MaterialContainer*>> lists;
  for (const auto& wall : walls) {
    WallController* fc = wall->wallFC.Get();
    // A wall without its controller still gets an empty list, so it adds no links and needs no
    // special case below.
    lists.push_back(fc ? fc->GetMaterials(false) : std::vector<MaterialContainer*>{});
  }
  for (std::size_t i = 0; i < lists.size(); ++i)
    for (std::size_t j = 0; j < lists.size(); ++j)
      if (i != j)
        for (MaterialContainer* mc : lists[j]) mc->AddRelatedMaterials(lists[i]);
}

// side is -1 for the floor and 1 for the ceiling; w is the slab's thickness. For bounds of 2 x 3 x
// 6 and w = 0.14, the centre lies 1.5 + 0.07 = 1.57 above or below the middle, so the slab's inner
// face meets the bounds. The unit vector is (2/7, 3/7, 6/7), which makes the slab 2.04 by 6.12.
void RoomManager::UpdateBox(engine::SceneObject* slab, const engine::Bounds& rb, float w, float side) {
  if (!slab) return;
  const engine::Vector3 size = SizeOf(rb);
  const engine::Vector3 n = size.Normalized();
  engine::Transform& st = slab->GetTransform();
  st.SetLocalPosition(rb.center + engine::Vector3::Up() * (side * (size.y / 2 + w / 2)));
  st.SetLocalRotation(engine::Quaternion::Identity());
  st.SetLocalScale(engine::Vector3(size.x + n.x * w, w, size.z + n.z * w));
}

void RoomManager::UpdateWalls(const engine::Bounds& rb, float wallsWidth) {
  UpdateBox(floor.Get(), rb, wallsWidth, -1);
  UpdateBox(roof.Get(), rb, wallsWidth, 1);
  for (const auto& wall : walls) wall->UpdateWall(rb, wallsWidth, kPlinthsSize);
}

/* MATERIALS */

std::vector<engine::SceneObject*> RoomManager::WallObjects() const {
  std::vector<engine::SceneObject*> result;
  for (const auto& wall : walls) result.push_back(wall->wallGO.Get());
  return result;
}

// Storing the material as well means that a room built after ClearRoom() starts with it.
void RoomManager::ChangeWallsMaterial(engine::Material* mat) {
  wallsMaterial = mat;
  for (const auto& wall : walls)
    if (engine::Renderer* r = wall->wallRenderer.Get()) r->SetSharedMaterial(mat);
}

// Changes the material of each wall's renderer and then the container that keeps the current look.
// The container is updated even when there are no walls, and the texture, tiling and offset
// methods below work the same way.
void RoomManager::ChangeWallsColor(const engine::Color& color) {
  for (const auto& wall : walls)
    if (engine::Renderer* r = wall->wallRenderer.Get())
      if (engine::Material* m = r->GetMaterial()) m->SetColor(color);
  currentWallsMaterial.SetColor(color, false);
}

void RoomManager::ChangeWallsTexture(engine::Texture* texture) {
  for (const auto& wall : walls)
    if (engine::Renderer* r = wall->wallRenderer.Get())
      if (engine::Material* m = r->GetMaterial()) m->SetMainTexture(texture);
  currentWallsMaterial.SetTexure(texture, false);
}

void RoomManager::ChangeWallsTiling(const engine::Vector2& tiling) {
  for (const auto& wall : walls)
    if (engine::Renderer* r = wall->wallRenderer.Get())
      if (engine::Material* m = r->GetMaterial()) m->SetMainTextureScale(tiling);
  currentWallsMaterial.SetTextureScale(tiling, false);
}

void RoomManager::ChangeWallsOffset(const engine::Vector2& offset) {
  for (const auto& wall : walls)
    if (engine::Renderer* r = wall->wallRenderer.Get())
      if (engine::Material* m = r->GetMaterial()) m->SetMainTextureOffset(offset);
  currentWallsMaterial.SetTextureOffset(offset, false);
}

// Null while there is no floor slab; the floor methods below then update their stored values
// without touching the scene.
engine::Renderer* RoomManager::FloorRenderer() const {
  engine::SceneObject* go = floor.Get();
  return go ? go->GetComponent<engine::Renderer>() : nullptr;
}

void RoomManager::ChangeFloorMaterial(engine::Material* material) {
  floorMaterial = material;
  if (engine::Renderer* r = FloorRenderer()) r->SetSharedMaterial(material);
}

void RoomManager::ChangeFloorColor(const engine::Color& color) {
  if (engine::Renderer* r = FloorRenderer())
    if (engine::Material* m = r->GetMaterial()) m->SetColor(color);
  currentFloorMaterial.SetColor(color, false);
}

void RoomManager::ChangeFloorTexture(engine::Texture* texture) {
  if (engine::Renderer* r = FloorRenderer())
    if (engine::Material* m = r->GetMaterial()) m->SetMainTexture(texture);
  currentFloorMaterial.SetTexure(texture, false);
}

void RoomManager::ChangeFloorTiling(const engine::Vector2& tiling) {
  if (engine::Renderer* r = FloorRenderer())
    if (engine::Material* m = r->GetMaterial()) m->SetMainTextureScale(tiling);
  currentFloorMaterial.SetTextureScale(tiling, false);
}

void RoomManager::ChangeFloorOffset(const engine::Vector2& offset) {
  if (engine::Renderer* r = FloorRenderer())
    if (engine::Material* m = r->GetMaterial()) m->SetMainTextureOffset(offset);
  currentFloorMaterial.SetTextureOffset(offset, false);
}

/* SCENE-WIDE VALUES */

void RoomManager::DisableObjectsCollisionsAndObjectsBinding(bool disable) {
  if (s_bindingSettings) s_bindingSettings->enabled = !disable;
  SetDisableCollisions(disable);
}

/* ONE WALL */

RoomManager::Wall::Wall(RoomManager& rm, Dimension d) : dimension(d), manager_(&rm) {
  direction = GetDimensionVector(d);
  engine::Transform* t = &rm.GetTransform();
  const int bounds = rm.AreaBoundLayer() >= 0 ? rm.AreaBoundLayer() : 0;
  engine::SceneObject* go = CreateBoxPrimitive(WallTag, bounds, t, true);
  wallGO = go;
  wallRenderer = go->GetComponent<engine::Renderer>();
  WallController* fc = go->GetComponent<WallController>();
  if (!fc) fc = go->AddComponent<WallController>();
  wallFC = fc;
  // A first size of 1 x 1 x 1 that gives the wall its item; UpdateWall puts in the real size once
  // the wall is fitted.
  rm.BindSurfaceItem(*fc, "Стена", 1, 1, 1);

  const int plinthLayer = LayerOrDefault("Plinth");
  auto makePlinth = [&]() {
    engine::SceneObject* p = CreateBoxPrimitive("Untagged", plinthLayer, t, false);
    auto* collider = p->AddComponent<engine::MeshCollider>();
    // The collider takes the mesh that is drawn, so both have the same shape.
    if (auto* mf = p->GetComponent<engine::MeshFilter>()) collider->SetSharedMesh(mf->GetSharedMesh());
    p->GetTransform().SetParent(t, true);
    p->SetLayer(plinthLayer);
    auto* pfc = p->AddComponent<WallController>();
    const engine::Vector3 s = p->GetComponent<engine::Renderer>()->GetBounds().size();
    rm.BindSurfaceItem(*pfc, "Плинтус", s.y, s.x, s.z);
    return p;
  };
  topPlinth = makePlinth();
  bottomPlinth = makePlinth();
  // Both plinths must exist by now, as the wall's controller is handed the two objects.
  fc->SetPlinth(topPlinth.Get(), bottomPlinth.Get());
}

engine::Vector3 RoomManager::Wall::GetDimensionVector(Dimension d) {
  switch (d) {
    case Dimension::Forward: return engine::Vector3(0, 0, 1);
    case Dimension::Left: return engine::Vector3(-1, 0, 0);
    case Dimension::Back: return engine::Vector3(0, 0, -1);
    case Dimension::Right: return engine::Vector3(1, 0, 0);
  }
  // Reached only by a number cast to Dimension that names none of the four sides.
  return engine::Vector3::Zero();
}

engine::Vector2 RoomManager::Wall::GetBoundsDimension(const engine::Bounds& b, Dimension d) {
  const engine::Vector3 s = b.size();
  switch (d) {
    case Dimension::Forward:
    case Dimension::Back: return engine::Vector2(s.z / 2, s.x);
    case Dimension::Left:
    case Dimension::Right: return engine::Vector2(s.x / 2, s.z);
  }
  return engine::Vector2(0, 0);
}

// For bounds of 4 x 3 x 6 and a width of 0.15, the Forward wall gets dl = (3, 4). Its centre lies
// 3 + 0.075 = 3.075 from the middle along z and its scale is (4, 3, 0.15), so its inner face is at
// 3, exactly on the bounds. The plinths come last because they are placed from the wall's new
// transform.
void RoomManager::Wall::UpdateWall(const engine::Bounds& rb, float wallsWidth, float plinthsSize) {
  engine::SceneObject* go = wallGO.Get();
  if (!go) return;
  const engine::Vector2 dl = GetBoundsDimension(rb, dimension);
  engine::Transform& wt = go->GetTransform();
  // The wall's local z axis points outward after this, which is why its thickness is the z scale
  // and its inner face lies at local z = -0.5.
  wt.SetLocalRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::Up()));
  wt.SetLocalPosition(rb.center + direction * (wallsWidth / 2 + dl.x));
  wt.SetLocalScale(engine::Vector3(dl.y, rb.size().y, wallsWidth));
  if (WallController* fc = wallFC.Get()) {
    const engine::Vector3 s = wt.GetLocalScale();
    manager_->BindSurfaceItem(*fc, "Стена", s.y, s.x, s.z);
  }
  UpdatePlinths(plinthsSize);
}

void RoomManager::Wall::UpdatePlinths(float size) {
  engine::SceneObject* go = wallGO.Get();
  if (!go) return;
  engine::Transform& wt = go->GetTransform();
  auto fit = [&](engine::SceneObject* plinth, float h) {
    if (!plinth) return;
    engine::Transform& pt = plinth->GetTransform();
    engine::Transform* former = pt.GetParent();
    // The wall is the parent only while the place is set, so h and -0.5 count in parts of the
    // wall: 0.5 is its top edge, -0.5 its bottom edge, at the inner face. The turn of 45 degrees
    // is about the plinth's long axis.
    pt.SetParent(&wt, true);
    pt.SetLocalRotation(engine::Quaternion::Euler(45, 0, 0));
    pt.SetLocalPosition(engine::Vector3(0, h, -0.5f));
    pt.SetParent(former, true);
    // Set after the former parent is back. Under the wall, the wall's own scale would stretch the
    // square section; here x takes the wall's length and the other two sides are plain metres.
    pt.SetLocalScale(engine::Vector3(wt.GetLocalScale().x, size, size));
    if (auto* fc = plinth->GetComponent<WallController>()) {
      const engine::Vector3 s = pt.GetLocalScale();
      manager_->BindSurfaceItem(*fc, "Плинтус", s.y, s.x, s.z);
    }
  };
  fit(topPlinth.Get(), 0.5f);
  fit(bottomPlinth.Get(), -0.5f);
}

void RoomManager::Wall::SetPlinthMaterial(engine::Material* mat) {
  SetRendererMaterial(topPlinth.Get(), mat);
  SetRendererMaterial(bottomPlinth.Get(), mat);
}

void RoomManager::Wall::RemoveWall() {
  // The three pointers are taken before anything is destroyed. That holds because the plinths are
  // not children of the wall, so removing the wall does not take them along.
  for (engine::SceneObject* go : {wallGO.Get(), topPlinth.Get(), bottomPlinth.Get()})
    if (go) engine::Object::DestroyImmediate(go);
  wallGO = nullptr;
  topPlinth = nullptr;
  bottomPlinth = nullptr;
}

}  // namespace DuduverudIzeriv
