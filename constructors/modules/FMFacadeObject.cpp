/*
 * Fits a front panel and its handle to a furniture module, and saves and restores the pair. A new
 * facade passes through SetFacade, which attaches it as the skin and calls SetScale; InternalPlace
 * then sets it just in front of its container, sized by the linked box if there is one. The handle
 * remembers its spot in the facade's own space, so it can be placed again after the facade moves.
 * Changes are reported through OnUpdateInnerObject to the module area or the linked box.
 */
#include "constructors/modules/FMFacadeObject.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "catalog/model/Furniture.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "core/undo/EntitiesManager.h"
#include "core/utils/UIExtensions.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/room/FacadeInterface.h"
#include "scene/room/FacadeObject.h"

namespace DuduverudIzeriv::Module {

using engine::Vector3;

namespace {
// The catalog records of module handles ("Ручка"): each handle's furniture component points at
// one; they live as long as the program.
std::deque<std::unique_ptr<Furniture>>& HandleItems() {
  static std::deque<std::unique_ptr<Furniture>> items;
  return items;
}

float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace

/* FACADE */

void FMFacadeObject::OnCreate() {
  FMInnerObject::OnCreate();
  auto* holder = GetSceneObject().AddComponent<Facade::FacadeInterface>();
  holder->onUpdateFacadeObject.Add([self = engine::Handle<FMFacadeObject>(this)](Facade::FacadeObject* f) {
    if (FMFacadeObject* o = self.Get()) o->SetFacade(f);
  });
  if (!furnitureController.Exists())
    furnitureController = UIExtensions::AddComponentIfNotExist<FurnitureController>(GetSceneObject());
}

bool FMFacadeObject::SetLinkedBox(FMMultiPlanksObject* value) {
  if (m_linkedBox.Get() == value) return false;
  m_linkedBox = value;
  OnUpdateInnerObject();
  return true;
}

bool FMFacadeObject::SetFacade(Facade::FacadeObject* facade) {
  if (!facade) return false;
  if (Facade::FacadeObject* held = m_facade.Get(); held && held != facade)
    engine::Object::DestroyImmediate(&held->GetSceneObject());
  // A template is copied first, so the steps below do not resize or attach the shared original.
  if (UtilsHierarchy::IsTemplateAsset(&facade->GetSceneObject())) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(facade->GetSceneObject());
    facade = copy->GetComponent<Facade::FacadeObject>();
    if (!facade) return false;
  }
  if (engine::Transform* skin = SkinTrs(); skin && skin != &facade->GetTransform())
    engine::Object::DestroyImmediate(&skin->GetSceneObject());
  facade->FixRootPivot();
  AttachSkinGO(&facade->GetSceneObject());
  m_facade = facade;
  // Measured after attaching, because the new skin's bounds give the size. SetScale takes height,
  // thickness and width, hence the order y, z, x.
  const Vector3 s = LocalBounds().size();
  facade->SetThickness(s.z);
  SetScale(s.y, s.z, s.x);
  if (FurnitureModuleArea* area = ParentModuleArea()) area->OnUpdateInnerObject(this);
  if (FMMultiPlanksObject* box = LinkedBox()) box->OnUpdateInnerObject();
  facade->Rebake();
  return true;
}

void FMFacadeObject::SetScale(float height, float length, float width) {
  if (IFurnitureBoundContainer* c = ParentContainer()) {
    const Vector3 s = c->Bounds().size();
    // The sign survives the clamp: in a container 0.6 wide a width of 0.8 becomes 0.6 and -0.8
    // becomes -0.6. The thickness is not limited.
    height = std::clamp(height, -s.y, s.y);
    width = std::clamp(width, -s.x, s.x);
  }
  if (Facade::FacadeObject* f = m_facade.Get()) {
    engine::Transform& ft = f->GetTransform();
    engine::Transform* parent = ft.GetParent();
    // The facade is taken off its parent and given unit scale, so that no ancestor's scale
    // distorts the sizes set on it. Back under the parent, its local pose is reset to sit exactly
    // on this object.
    ft.SetParent(nullptr, true);
    ft.SetLocalScale(Vector3::One());
    f->Width(width);
    f->Height(height);
    f->Thickness(length);
    ft.SetParent(parent, false);
    ft.SetLocalPosition(Vector3::Zero());
    ft.SetLocalRotation(engine::Quaternion::Identity());
    ft.SetLocalScale(Vector3::One());
    // Read back so that the base class gets the sizes the facade reports, which need not be the
    // ones asked for.
    length = f->Thickness();
    width = f->Width();
    height = f->Height();
  }
  FMInnerObject::SetScale(height, length, width);
  OnUpdateInnerObject();
}

Vector3 FMFacadeObject::CorrectPos(const Vector3& localPos) const {
  const IFurnitureBoundContainer* c = ParentContainer();
  if (!c) return localPos;
  // Puts the front before the container's near side with a gap of _1MM. With min z at -0.3 and a
  // thickness of 0.02, the centre lands at -0.31 - _1MM.
  return Vector3(localPos.x, localPos.y, c->Bounds().min().z - (Length() / 2 + _1MM));
}

void FMFacadeObject::InternalPlace(const Vector3& localPos, bool) {
  IFurnitureBoundContainer* c = ParentContainer();
  if (!c) return;
  // Activated for the work below and hidden again at the end if SetVisible(false) is in force.
  GetSceneObject().SetActive(true);
  Vector3 p = localPos;
  if (FMMultiPlanksObject* box = LinkedBox()) {
    // A linked box dictates size and position. A vertical one has its length upwards: length 0.8
    // and height 0.2 give a front 0.2 wide and 0.8 high.
    float width = box->Length(), height = box->Height();
    if (box->Aligment() == ObjectAligment::Vertical) {
      width = box->Height();
      height = box->Length();
    }
    SetScale(height, Length(), width);
    p = box->LPos();
  }
  engine::Transform& t = GetTransform();
  t.SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  t.SetLocalPosition(CorrectPos(p));
  TryExpandByXY();
  UpdateWallMetrics();
  if (!m_visible) GetSceneObject().SetActive(false);
}

void FMFacadeObject::UserPlace(const Vector3& localPos) {
  // A place that touches planks is refused before anything changes, so DisableFacades runs only
  // for a move that goes ahead.
  if (TouchesPlanks(CorrectPos(localPos), _1MM)) return;
  if (FurnitureModuleArea* area = ParentModuleArea()) area->DisableFacades();
  FMInnerObject::UserPlace(localPos);
}

void FMFacadeObject::SearchParentContainer(const Vector3& localPos) {
  const BoxArea* area = ParentArea();
  // The facade stands in front of its container, so its own z could miss it; the middle depth of
  // the area is used for the search.
  FMInnerObject::SearchParentContainer(Vector3(localPos.x, localPos.y, area ? area->Bounds().center.z : localPos.z));
}

// `value` is a fraction of the container from 0 to 1, so 0.5 means half. At 0 TryExpandByXY leaves
// the width alone, and the size already reached stays unless a linked box sets it.
bool FMFacadeObject::SetWidthPercent(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (engine::Mathf::Approximately(value, m_fWidthPercent)) return false;
  m_fWidthPercent = value;
  InternalPlace(LPos(), false);
  return true;
}

bool FMFacadeObject::SetHeightPercent(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (engine::Mathf::Approximately(value, m_fHeightPercent)) return false;
  m_fHeightPercent = value;
  InternalPlace(LPos(), false);
  return true;
}

void FMFacadeObject::TryExpandByXY() {
  const bool byWidth = !engine::Mathf::Approximately(m_fWidthPercent, 0);
  const bool byHeight = !engine::Mathf::Approximately(m_fHeightPercent, 0);
  IFurnitureBoundContainer* c = ParentContainer();
  if ((!byWidth && !byHeight) || !c) return;
  const Vector3 s = c->Bounds().size();
  float w = Width(), h = Height();
  engine::Transform& t = GetTransform();
  if (byWidth) {
    Vector3 lp;
    float size = 0;
    // A container 0.6 wide with a fraction of 0.5 allows at most 0.3 - _1MM; less is taken if less
    // is free.
    GetExpandByDirection(ObjectAligment::Horizontal, lp, size, s.x * m_fWidthPercent - _1MM);
    t.SetLocalPosition(lp);
    w = size;
  }
  if (byHeight) {
    Vector3 lp;
    float size = 0;
    GetExpandByDirection(ObjectAligment::Vertical, lp, size, s.y * m_fHeightPercent - _1MM);
    t.SetLocalPosition(lp);
    h = size;
  }
  SetScale(h, Length(), w);
}

// With no real limit the front fills the whole free gap. The stored fraction is unchanged, so a
// later InternalPlace may size the width by it again.
void FMFacadeObject::ExpandByX() {
  Vector3 lp;
  float size = 0;
  GetExpandByDirection(ObjectAligment::Horizontal, lp, size, std::numeric_limits<float>::max());
  GetTransform().SetLocalPosition(lp);
  SetScale(Height(), Length(), size);
}

void FMFacadeObject::ExpandByY() {
  Vector3 lp;
  float size = 0;
  GetExpandByDirection(ObjectAligment::Vertical, lp, size, std::numeric_limits<float>::max());
  GetTransform().SetLocalPosition(lp);
  SetScale(size, Length(), Width());
}

// p[0] and p[1] are the ends of the free run along `direction`. A run shorter than `fMaxSize` is
// filled and centred. A longer one gives `fMaxSize`, shifted just enough to stay inside: for a run
// from 0 to 1, a limit of 0.4 and a position of 0.9, the far end would be 1.1, so the position
// becomes 0.8.
void FMFacadeObject::GetExpandByDirection(ObjectAligment direction, Vector3& localPos, float& size, float fMaxSize) {
  localPos = GetTransform().GetLocalPosition();
  const std::array<Vector3, 4> p =
      GeLocaLeftRightBoxcastPoints(localPos, Size(), direction, engine::LayerMask::Bit(MainLayer()));
  const Vector3 v = p[1] - p[0];
  size = v.Magnitude();
  if (size < fMaxSize) {
    localPos = p[0] + v / 2;
    return;
  }
  size = fMaxSize;
  const Vector3 n = Vector3::Normalize(v);
  const float half = fMaxSize / 2;
  const Vector3 farEnd = localPos + n * half, nearEnd = localPos - n * half;
  if (Vector3::Dot(n, p[1] - farEnd) < 0)
    localPos += p[1] - farEnd;
  else if (Vector3::Dot(-n, p[0] - nearEnd) < 0)
    localPos += p[0] - nearEnd;
}

Vector3 FMFacadeObject::GetApproxRelativePosition() const {
  const BoxArea* area = ParentArea();
  // Each sign tells the side of the area's centre: a smaller x and a larger y give (-1, 1, 0).
  // Exactly on the centre counts as 1.
  if (!area) return Vector3(1, 1, 0);
  const Vector3 c = area->Bounds().center, p = LPos();
  return Vector3(SignOf(p.x - c.x), SignOf(p.y - c.y), 0);
}

void FMFacadeObject::SetVisible(bool visible) {
  m_visible = visible;
  GetSceneObject().SetActive(visible);
}

/* FACADE'S HANDLE */

void FMFacadeObject::SetActiveHandle(bool active) {
  if (FMHandleObject* h = Handle()) {
    h->GetSceneObject().SetActive(active);
    return;
  }
  if (active) CreateDefaultHandle();
}

void FMFacadeObject::CreateDefaultHandle() {
  engine::SceneObject* go = FurnitureModulePrefabs::GetAndInstantiatePrefab("Handle");
  if (!go) {
    go = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cylinder);
    go->GetTransform().SetLocalScale(Vector3(0.05f, 0.1f, 0.05f));
  }
  CreateNewHandle(go);
}

bool FMFacadeObject::CreateNewHandle(engine::SceneObject* handleGo) {
  FurnitureModuleArea* area = ParentModuleArea();
  if (!area) return false;
  // The old handle goes before the new one is made, so a caller that needs its size or place must
  // read them beforehand, as ChangeHandle does.
  if (FMHandleObject* old = Handle()) engine::Object::DestroyImmediate(&old->GetSceneObject());
  const HanleTypeEnum type = LinkedBox() ? HanleTypeEnum::OnBox : HanleTypeEnum::OnFacade;
  auto* handle = dynamic_cast<FMHandleObject*>(area->CreateNewHandleObject(0, 0, 0, handleGo, type == HanleTypeEnum::OnBox));
  m_handle = handle;
  if (handle) {
    // The link must come first, as CorrectPos needs the facade to find its front face. The `false`
    // below makes the handle record this place relative to the facade.
    handle->SetFacade(this);
    handle->InternalPlace(LPos(), false);
    handle->InitHandleFurniture();
  }
  OnUpdateInnerObject();
  if (FMMultiPlanksObject* box = LinkedBox()) box->OnUpdateInnerObject();
  return Handle() != nullptr;
}

bool FMFacadeObject::ChangeHandle(engine::SceneObject* go) {
  if (!go) return false;
  if (UtilsHierarchy::IsTemplateAsset(go)) go = engine::SceneObject::Instantiate(*go);
  FMHandleObject* old = Handle();
  const bool had = old != nullptr;
  const Vector3 size = had ? old->Size() : Vector3::One();
  const Vector3 lp = had ? old->GetTransform().GetLocalPosition() : Vector3::Zero();
  const bool made = CreateNewHandle(go);
  if (had && made) {
    FMHandleObject* h = Handle();
    h->SetScale(size.y, size.z, size.x);
    h->GetTransform().SetLocalPosition(lp);
  }
  return made;
}

void FMFacadeObject::LinkHandle(FMHandleObject* handle) {
  if (!handle || handle == Handle()) return;
  if (FMHandleObject* old = Handle()) engine::Object::DestroyImmediate(&old->GetSceneObject());
  m_handle = handle;
  handle->SetFacade(this);
  // A restored handle keeps the place it was saved at on this facade.
  handle->SetPositionLocalToFacade(handle->GetTransform().GetLocalPosition());
  // What carries this facade (its swing, its box's slide) takes the handle along from now on.
  OnUpdateInnerObject();
  if (FMMultiPlanksObject* box = LinkedBox()) box->OnUpdateInnerObject();
}

bool FMFacadeObject::IsHandleActive() const {
  const FMHandleObject* h = Handle();
  return h && h->GetSceneObject().ActiveSelf();
}

/* FACADE RECORD */

std::shared_ptr<Serialization::BoxObjectData> FMFacadeObject::Serialize() {
  auto data = std::make_shared<Serialization::FMFacadeObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_FMInnerObject(data.get());
  data->facadeType = static_cast<std::int32_t>(facadeType);
  if (FurnitureController* fc = furnitureController.Get(); fc && fc->GetFurniture())
    if (const auto record = fc->Serialize()) data->fcData = *record;
  if (const FMHandleObject* h = Handle()) data->handleID = EntitiesExtensions::ToStringN(h->ObjectID());
  data->widthPercent = m_fWidthPercent;
  data->heightPercent = m_fHeightPercent;
  if (const FMMultiPlanksObject* box = LinkedBox()) data->linkedBoxID = EntitiesExtensions::ToStringN(box->ObjectID());
  return data;
}

void FMFacadeObject::Deserialize(const Serialization::BoxObjectData& data) {
  FMInnerObject::Deserialize(data);
  const auto* d = dynamic_cast<const Serialization::FMFacadeObjectData*>(&data);
  if (!d) return;
  facadeType = static_cast<FacadeType>(d->facadeType);
  if (FurnitureController* fc = furnitureController.Get()) fc->Deserialize(&d->fcData);
  // Set directly, not through SetWidthPercent, so that this step does not place the facade again.
  // Saved values outside 0 to 1 are clamped.
  m_fWidthPercent = std::clamp(d->widthPercent, 0.0f, 1.0f);
  m_fHeightPercent = std::clamp(d->heightPercent, 0.0f, 1.0f);
  // The link is made here if the handle is already registered. If it is restored later, its own
  // Deserialize makes the link from the other side.
  if (!d->handleID.empty())
    if (auto* h = EntitiesManager::GetObject<FMHandleObject>(std::string_view(d->handleID))) LinkHandle(h);
  if (!d->linkedBoxID.empty())
    if (auto* box = EntitiesManager::GetObject<FMMultiPlanksObject>(std::string_view(d->linkedBoxID)))
      box->SetLinkedFacade(this);
}

/* HANDLE */

void FMHandleObject::InitHandleFurniture() {
  FurnitureController* fc = furnitureController.Get();
  if (!fc) fc = UIExtensions::AddComponentIfNotExist<FurnitureController>(GetSceneObject());
  furnitureController = fc;
  // Each call makes a fresh record that stays at a fixed address, since the controller is given a
  // bare pointer to it.
  auto& item = HandleItems().emplace_back(std::make_unique<Furniture>());
  item->name = "Ручка";
  item->size.typeId = SizeType::CustomSize;
  fc->Init(item.get());
  // The size is measured from the skin and set after Init, marked custom because no catalog size
  // describes it. The order here is y, x, z, unlike the y, z, x of SetScale.
  const Vector3 s = LocalBounds().size();
  fc->currentSize = DuduverudIzeriv::Size(s.y, s.x, s.z);
  fc->currentSize.typeId = SizeType::CustomSize;
}

void FMHandleObject::OnCreate() {
  FMInnerObject::OnCreate();
  if (!furnitureController.Exists())
    furnitureController = UIExtensions::AddComponentIfNotExist<FurnitureController>(GetSceneObject());
}

bool FMHandleObject::SetFacade(FMFacadeObject* facade) {
  // An unchanged facade also gives true, so false means that there was none and still is none.
  if (m_facade.Get() == facade) return facade != nullptr;
  m_facade = facade;
  return true;
}

Vector3 FMHandleObject::CorrectPos(const Vector3& localPos) const {
  const FMFacadeObject* f = Facade();
  const BoxArea* area = ParentArea();
  if (!f || !area || !area->Trs()) return localPos;
  const engine::Transform& at = *area->Trs();
  const engine::Transform& ft = f->GetTransform();
  // In the facade's space x and y are held within its edges and z puts the handle on the front. On
  // a facade 0.4 wide and 0.02 thick, a handle of length 0.03 asked for at x 0.3 gets x 0.2 and z
  // 0.025. Plus z faces outwards because InternalPlace turns the facade by 180 degrees.
  const Vector3 p = ft.InverseTransformPoint(at.TransformPoint(localPos));
  const Vector3 h = f->Size() * 0.5f;
  const Vector3 onFace(std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), h.z + Length() / 2);
  return at.InverseTransformPoint(ft.TransformPoint(onFace));
}

void FMHandleObject::SetPositionLocalToFacade(const Vector3& localPos) {
  const FMFacadeObject* f = Facade();
  const BoxArea* area = ParentArea();
  if (!f || !area || !area->Trs()) return;
  m_posLocalToFacade = f->GetTransform().InverseTransformPoint(area->Trs()->TransformPoint(localPos));
}

void FMHandleObject::CorrectPositionLocalToFacade(Vector3& localPos) const {
  const FMFacadeObject* f = Facade();
  const BoxArea* area = ParentArea();
  if (!f || !area || !area->Trs()) return;
  localPos = area->Trs()->InverseTransformPoint(f->GetTransform().TransformPoint(m_posLocalToFacade));
}

void FMHandleObject::InternalPlace(const Vector3& localPos, bool bPostprocess) {
  if (!ParentContainer()) return;
  GetSceneObject().SetActive(true);
  Vector3 lp = localPos;
  // With `bPostprocess` the remembered spot replaces `localPos`, so the handle follows its facade;
  // otherwise `localPos` becomes the new spot. It is stored unclamped: x 0.3 is held at 0.2 on a
  // front 0.4 wide, and a later call with `bPostprocess` returns it to 0.3 once the front is 0.8
  // wide.
  if (bPostprocess) CorrectPositionLocalToFacade(lp);
  const Vector3 p = CorrectPos(lp);
  if (!bPostprocess) SetPositionLocalToFacade(lp);
  GetTransform().SetLocalPosition(p);
  UpdateWallMetrics();
}

void FMHandleObject::UserPlace(const Vector3& localPos) {
  if (TouchesPlanks(CorrectPos(localPos), _1MM)) return;
  FMInnerObject::UserPlace(localPos);
}

void FMHandleObject::SearchParentContainer(const Vector3& localPos) {
  const BoxArea* area = ParentArea();
  FMInnerObject::SearchParentContainer(Vector3(localPos.x, localPos.y, area ? area->Bounds().center.z : localPos.z));
}

void FMHandleObject::ChangeHandleSkin(engine::SceneObject* go) {
  if (!go) return;
  engine::Quaternion r = engine::Quaternion::Identity();
  if (engine::Transform* skin = SkinTrs()) {
    // The rotation of the skin's first child is saved before the skin is deleted and given to the
    // new one, so a turned handle stays turned.
    if (skin->GetChildCount() > 0) r = skin->GetChild(0)->GetLocalRotation();
    engine::Object::DestroyImmediate(&skin->GetSceneObject());
  }
  if (UtilsHierarchy::IsTemplateAsset(go)) go = engine::SceneObject::Instantiate(*go);
  AttachSkinGO(go);
  if (engine::Transform* skin = SkinTrs(); skin && skin->GetChildCount() > 0) skin->GetChild(0)->SetLocalRotation(r);
  if (FurnitureModuleArea* area = ParentModuleArea()) area->OnUpdateInnerObject(this);
  if (FMFacadeObject* f = Facade()) {
    if (FMMultiPlanksObject* box = f->LinkedBox())
      box->OnUpdateInnerObject();
    else
      f->OnUpdateInnerObject();
  }
}

std::shared_ptr<Serialization::BoxObjectData> FMHandleObject::Serialize() {
  auto data = std::make_shared<Serialization::FMHandleObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_FMInnerObject(data.get());
  data->handleType = static_cast<std::int32_t>(HandleType);
  if (FurnitureController* fc = furnitureController.Get(); fc && fc->GetFurniture())
    if (const auto record = fc->Serialize()) data->fcData = *record;
  if (const FMFacadeObject* f = Facade()) data->facadeId = EntitiesExtensions::ToStringN(f->ObjectID());
  return data;
}

void FMHandleObject::Deserialize(const Serialization::BoxObjectData& data) {
  FMInnerObject::Deserialize(data);
  const auto* d = dynamic_cast<const Serialization::FMHandleObjectData*>(&data);
  if (!d) return;
  HandleType = static_cast<HanleTypeEnum>(d->handleType);
  if (FurnitureController* fc = furnitureController.Get()) {
    fc->Deserialize(&d->fcData);
    // The handle's own record is in no catalog: a restored handle is "Ручка" again.
    if (d->fcData.Initialized()) InitHandleFurniture();
  }
  // The mirror of the facade's own lookup: it finds the facade if that was restored first, and
  // LinkHandle does nothing if the pair is already joined.
  if (!d->facadeId.empty())
    if (auto* f = EntitiesManager::GetObject<FMFacadeObject>(std::string_view(d->facadeId))) f->LinkHandle(this);
}

}  // namespace DuduverudIzeriv::Module
