// The inner-object operations of the furniture-module area: creation, events, placement order,
// rows of boxes with facades, facade visibility and the ray-plane tests.
#include <algorithm>
#include <exception>

#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/FacadeObject.h"

namespace DuduverudIzeriv::Module {

using engine::Vector3;

namespace {
// This collider-free cube is the skin of each door plank and of a facade or handle created without
// a model of its own.
engine::SceneObject* Cube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }
}  // namespace

/* EVENTS */

void FurnitureModuleArea::Raise(const engine::Event<FMInnerObject*>& event, FMInnerObject* obj) {
  // The raise is skipped when nobody listens. An exception from a handler stops here after it is
  // logged, so the factory that raised the event still finishes its setup and returns its object.
  if (event.Empty()) return;
  try {
    event.Invoke(obj);
  } catch (...) {
    const engine::Transform* t = Trs();
    // The log entry carries the scene object's name so that the failing module can be told from
    // others; an area without a transform is logged as "FMArea".
    engine::Log::Exception(std::current_exception(), t ? t->GetSceneObject().GetName() : std::string("FMArea"));
  }
}

void FurnitureModuleArea::OnAddInnerObject(FMInnerObject* obj) { Raise(onAddInnerObject, obj); }

void FurnitureModuleArea::OnAddInnerObjectWithAnimation(FMInnerObject* obj) { Raise(onAddInnerObjectWithAnimation, obj); }

void FurnitureModuleArea::OnUpdateInnerObject(FMInnerObject* obj) {
  engine::Log::Info("OnAddInnerObject");
  Raise(onUpdateInnerObject, obj);
}

/* CREATION */

FMPlank* FurnitureModuleArea::CreatePlank(float thickness, engine::SceneObject* skinGO, ObjectAlign aligment, int layer) {
  // The thickness goes in as the box height, which is why AddBoxesWithFacade reads Height() when
  // it needs how much room a plank takes. Alignment and layer are set before the event, so
  // handlers see them. Nothing is placed here: callers follow up with UpdateInnerObjects.
  auto* o = CreateNewBoxObject<FMPlank>(thickness, 1, 1, skinGO);
  o->Aligment(aligment);
  o->SetMainLayer(layer);
  OnAddInnerObject(o);
  return o;
}

FMBackPlankObject* FurnitureModuleArea::CreateBackPlank(float thickness, float width, float height, int layer) {
  auto* o = CreateNewBoxObject<FMBackPlankObject>(thickness, width, height, FurnitureModulePrefabs::InstantiateOrCube("Plank"));
  o->SetMainLayer(layer);
  OnAddInnerObject(o);
  return o;
}

FMFacadeObject* FurnitureModuleArea::CreateFacade(float thickness, float width, float height,
                                                  engine::SceneObject* facadePrefab, FacadeType type) {
  // The size arguments change order here: a facade of thickness 0.012, width 0.6 and height 0.7 is
  // passed on as (0.7, 0.012, 0.6). With a prefab no skin is given, because the look comes from
  // SetFacade below.
  auto* o = CreateNewBoxObject<FMFacadeObject>(height, thickness, width, facadePrefab ? nullptr : Cube());
  o->SetMainLayer(iPlanksLayer);
  if (facadePrefab)
    if (auto* facade = facadePrefab->GetComponent<Facade::FacadeObject>()) o->SetFacade(facade);
  // SetActiveFacades works from this list, so a facade has to be entered here to be shown or
  // hidden by it. The entry is made before the events, so handlers already find the new facade in
  // the list.
  facadeObjects.emplace_back(o);
  // Box fronts skip the animated event, since CreateMultiPlanks has already raised it for the box
  // they belong to. For the other types it comes before SetFacadeType, so its handlers can't rely
  // on the type yet, while handlers of the plain event below can.
  if (type != FacadeType::BoxHight && type != FacadeType::BoxLow) OnAddInnerObjectWithAnimation(o);
  o->SetFacadeType(type);
  OnAddInnerObject(o);
  return o;
}

FMHandleObject* FurnitureModuleArea::CreateHandle(float thickness, float width, float height,
                                                  engine::SceneObject* handleGo, HanleTypeEnum type) {
  // Height comes first, then thickness, then width, the same order as for a facade.
  auto* o = CreateNewBoxObject<FMHandleObject>(height, thickness, width, handleGo ? handleGo : Cube());
  o->SetMainLayer(iPlanksLayer);
  o->HandleType = type;
  OnAddInnerObject(o);
  return o;
}

FMMultiPlanksObject* FurnitureModuleArea::CreateMultiPlanks(engine::SceneObject* skinGO, ObjectAlign aligment) {
  // A new box starts at a quarter of the area's height, for example 0.2 in an area 0.8 high.
  auto* o = CreateNewBoxObject<FMMultiPlanksObject>(Height() * 0.25f, 1, 1, nullptr);
  o->SetMainLayer(iPlanksLayer);
  o->Aligment(aligment);
  o->AttachSkinGO(skinGO);
  // Placement starts from an object's current local position, so the carcass centre is where a box
  // goes unless the caller places it elsewhere, as AddBoxesWithFacade does. It is set before the
  // events so that handlers don't see the box at an arbitrary spot.
  o->GetTransform().SetLocalPosition(BoxArea::Bounds().center);
  OnAddInnerObjectWithAnimation(o);
  OnAddInnerObject(o);
  return o;
}

FMMultiPlanksObject* FurnitureModuleArea::CreateNewBoxWithFacade(engine::SceneObject* skinGO,
                                                                 engine::SceneObject* facadeGO, ObjectAlign aligment,
                                                                 float facadeThickness) {
  FMMultiPlanksObject* box = CreateMultiPlanks(skinGO, aligment);
  // The box must exist first because the facade takes its size from it: the box's Length() becomes
  // the facade's width. The two are linked last, after both have been announced, so a handler of
  // the add events can't count on the link.
  FMFacadeObject* facade = CreateFacade(facadeThickness, box->Length(), box->Height(), facadeGO, FacadeType::BoxHight);
  box->SetLinkedFacade(facade);
  return box;
}

BoxObject* FurnitureModuleArea::CreateNewPlankObject(float thickness, engine::SceneObject* skinGO, int aligment) {
  return CreatePlank(thickness, skinGO, static_cast<ObjectAlign>(aligment), iPlanksLayer);
}

BoxObject* FurnitureModuleArea::CreateNewMultiPlanksObject(engine::SceneObject* skinGO, int aligment) {
  return CreateMultiPlanks(skinGO, static_cast<ObjectAlign>(aligment));
}

BoxObject* FurnitureModuleArea::CreateNewAttachedObject(float height, float width, float length,
                                                        engine::SceneObject* skinGO, int aligment) {
  // Unlike the other factories, this one raises no add event; a caller that needs listeners to
  // know must raise it.
  auto* o = CreateNewBoxObject<FMAttachedToPlankObject>(height, width, length, skinGO);
  o->SetMainLayer(iPlanksLayer);
  o->Aligment(static_cast<ObjectAlign>(aligment));
  return o;
}

BoxObject* FurnitureModuleArea::CreateNewBackPlankObject(float thickness, float width, float height, int layer) {
  return CreateBackPlank(thickness, width, height, layer);
}

BoxObject* FurnitureModuleArea::CreateNewDoorPlankObject(float thickness, float width, float height) {
  auto* o = CreateNewBoxObject<FMDoorPlankObject>(thickness, width, height, Cube());
  o->SetMainLayer(iPlanksLayer);
  OnAddInnerObject(o);
  return o;
}

BoxObject* FurnitureModuleArea::CreateNewFacadeObject(float thickness, float width, float height,
                                                      engine::SceneObject* facadePrefab, int facadeType) {
  return CreateFacade(thickness, width, height, facadePrefab, static_cast<FacadeType>(facadeType));
}

BoxObject* FurnitureModuleArea::CreateNewHandleObject(float thickness, float width, float height,
                                                      engine::SceneObject* handleGo, bool boxHandle) {
  return CreateHandle(thickness, width, height, handleGo, boxHandle ? HanleTypeEnum::OnBox : HanleTypeEnum::OnFacade);
}

/* LISTS AND PLACEMENT */

std::vector<FMInnerObject*> FurnitureModuleArea::InnerObjects() {
  // The result is a new vector, so UpdateInnerObjects can sort it without touching the area's own
  // order. Box objects that aren't inner objects are left out.
  std::vector<FMInnerObject*> out;
  for (BoxObject* bo : BoxObjects())
    if (auto* o = dynamic_cast<FMInnerObject*>(bo)) out.push_back(o);
  return out;
}

std::vector<FMPlank*> FurnitureModuleArea::PlankObjects() {
  std::vector<FMPlank*> out;
  for (BoxObject* bo : BoxObjects())
    if (auto* o = dynamic_cast<FMPlank*>(bo)) out.push_back(o);
  return out;
}

void FurnitureModuleArea::UpdateInnerObjects() {
  SetActiveBoxObjects(false);
  std::vector<FMInnerObject*> objects = InnerObjects();
  // Equal priorities keep the order of BoxObjects(), so repeated updates place them in the same
  // sequence. Objects A, B and C with priorities 2, 1 and 2 are placed as B, A, C; an unstable
  // sort could swap A and C.
  std::stable_sort(objects.begin(), objects.end(), [](const FMInnerObject* a, const FMInnerObject* b) {
    return a->AreaUpdatePriority() < b->AreaUpdatePriority();
  });
  PlaceInnerObjects(objects);
}

void FurnitureModuleArea::PlaceInnerObjects(const std::vector<FMInnerObject*>& objects) {
  for (FMInnerObject* o : objects) PlaceInnerObject(o);
}

void FurnitureModuleArea::PlaceInnerObject(FMInnerObject* object) {
  // The object's present position is the starting point, so a position set earlier, by a drag for
  // instance, carries into this pass. Null entries are skipped.
  if (object) object->InternalPlace(object->GetTransform().GetLocalPosition(), true);
}

void FurnitureModuleArea::SetActiveBoxObjects(bool active) {
  for (BoxObject* bo : BoxObjects()) bo->GetSceneObject().SetActive(active);
}

void FurnitureModuleArea::AddBoxesWithFacade(int n, engine::SceneObject* skinGO, engine::SceneObject* facadeGO,
                                             ObjectAlign aligment) {
  // This also keeps the divisions by n below away from zero.
  if (n < 1) return;
  // A missing or hidden shell plank takes no room, so the row then reaches the carcass edge on
  // that side.
  auto thickness = [](const FMInnerObject* plank) {
    return plank && plank->GetSceneObject().ActiveSelf() ? plank->Height() : 0.0f;
  };
  const engine::Bounds& b = BoxArea::Bounds();
  const Vector3 s = b.size(), c = b.center, mn = b.min(), mx = b.max();
  float cell = 0;
  Vector3 start, dir;
  if (aligment == ObjectAlign::Vertical) {
    const float left = thickness(m_shell ? m_shell->LeftPlank() : nullptr);
    const float right = thickness(m_shell ? m_shell->RightPlank() : nullptr);
    // With a width of 1.0, side planks of 0.05 and n = 3, each cell is 0.3 wide. The start is x =
    // 0.05, and the half-cell offset in the loop puts the centres at 0.2, 0.5 and 0.8.
    cell = (s.x - left - right) / n;
    start = Vector3(mn.x + left, c.y, c.z);
    dir = Vector3(1, 0, 0);
  } else {
    const float top = thickness(m_shell ? m_shell->TopPlank() : nullptr);
    const float bottom = thickness(m_shell ? m_shell->BottomPlank() : nullptr);
    cell = (s.y - top - bottom) / n;
    // The column starts under the top plank and runs downwards, so the first box created is the
    // highest.
    start = Vector3(c.x, mx.y - top, c.z);
    dir = Vector3(0, -1, 0);
  }
  for (int i = 0; i < n; ++i) {
    FMMultiPlanksObject* box = CreateNewBoxWithFacade(skinGO, facadeGO, aligment, 0.012f);
    box->InternalPlace(start + dir * (cell * (static_cast<float>(i) + 0.5f)), false);
  }
  // One pass after the loop places everything together, so callers don't need their own update.
  UpdateInnerObjects();
}

void FurnitureModuleArea::DisableFacades() {
  for (FMInnerObject* o : InnerObjects())
    if (dynamic_cast<FMFacadeObject*>(o)) o->GetSceneObject().SetActive(false);
}

void FurnitureModuleArea::SetActiveFacades(bool active) {
  // Handles of destroyed facades are dropped first, because the loop below dereferences each
  // handle without a check.
  std::erase_if(facadeObjects, [](const engine::Handle<FMFacadeObject>& h) { return !h.Exists(); });
  for (const auto& h : facadeObjects) h->SetVisible(active);
}

void FurnitureModuleArea::SetPlanksThickness(float value) {
  // This changes sizes and does not itself run the placement pass for the neighbouring objects.
  for (FMPlank* p : PlankObjects()) p->SetHeight(value);
}

void FurnitureModuleArea::SetInnerPlanksMaterial(engine::Material* material) {
  if (!material) return;
  for (FMPlank* p : PlankObjects()) p->SetSkinMaterial(material);
}

/* RAY AND PLANE */

bool FurnitureModuleArea::MiddlePlaneRaycast(const engine::Ray& ray, Vector3& localPoint) const {
  // For a carcass with z from 0 to 0.5 this is the plane z = 0.25, while FwdPlaneRaycast uses the
  // front face at z = 0.
  return PlaneRaycast(ray, engine::Plane(Vector3(0, 0, 1), BoxArea::Bounds().center), localPoint);
}

bool FurnitureModuleArea::FwdPlaneRaycast(const engine::Ray& ray, Vector3& localPoint) const {
  return PlaneRaycast(ray, engine::Plane(Vector3(0, 0, 1), BoxArea::Bounds().min()), localPoint);
}

bool FurnitureModuleArea::PlaneRaycast(const engine::Ray& ray, const engine::Plane& localPlane,
                                       Vector3& localPoint) const {
  engine::Ray local = ray;
  // The plane is given in the area's frame, so the world ray is brought into it first. Without a
  // transform the ray is taken as already local.
  if (const engine::Transform* t = Trs())
    local = engine::Ray(t->InverseTransformPoint(ray.origin), t->InverseTransformDirection(ray.direction));
  localPoint = Vector3::Zero();
  float enter = 0;
  if (!localPlane.Raycast(local, enter)) return false;
  // The distance was measured along the local ray, so the point must come from that ray too. A
  // local ray from (0.3, 0.4, -2) along +z meets the plane z = 0.25 at distance 2.25, giving (0.3,
  // 0.4, 0.25).
  localPoint = local.GetPoint(enter);
  return true;
}

}  // namespace DuduverudIzeriv::Module
