/*
 * Lets a room object be built by a constructor (module area, cupboard doors or legs) instead of a
 * loaded model. The Create methods make a scene object, have the factory put a constructor on it
 * and pass it to SetConstuctor, which replaces the one held. From then on sizes travel in a loop:
 * SetScale hands the size to the constructor, whose size report brings the resulting bounds back
 * to the box. Records store the constructor's kind with its own data, and reading creates that
 * kind before filling it.
 */
#include "scene/objects/ConstructorRoomObject.h"

#include <exception>

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

using engine::Vector3;

// A constructor without a root transform counts as null too, so callers may use Trs() after this
// check.
bool ConstructorInRoomObjectExtensions::IsNull(const IConstructorInRoomObject* cons) {
  return !cons || !cons->Trs();
}

IConstructorInRoomObject* ConstructorRoomObject::CurrentConstructor() const {
  // The slot holds a component handle, so the interface is reached by a cast each time; an empty
  // slot gives null.
  return dynamic_cast<IConstructorInRoomObject*>(m_currentConstructor.Get());
}

IConstructorInRoomObject* ConstructorRoomObject::OfKind(ConstructorType kind) const {
  IConstructorInRoomObject* c = CurrentConstructor();
  // Null means either that no constructor is held or that the one held is of another kind.
  return c && c->Kind() == kind ? c : nullptr;
}

engine::Transform* ConstructorRoomObject::ConstructorSkinTrs() const {
  if (engine::Transform* skin = SkinTrs()) return skin;
  const IConstructorInRoomObject* c = CurrentConstructor();
  return c ? c->Trs() : nullptr;
}

void ConstructorRoomObject::InitFMAreaMaterials(FurnitureMaterialContainers& containers) {
  if (const IConstructorInRoomObject* module = FMArea())
    for (engine::Material* m : module->ModuleMaterials()) containers.AddMaterial(m);
}

bool ConstructorRoomObject::InitMaterialsContainers(FurnitureMaterialContainers& containers) {
  InitFMAreaMaterials(containers);
  // True even without a module area, when no material has been added.
  return true;
}

void ConstructorRoomObject::OnStart() {
  RoomObject::OnStart();
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetTrigger(true);
}

void ConstructorRoomObject::OnDestroy() {
  // With the slot emptied first, a size report arriving during the base teardown no longer matches
  // the held constructor and is ignored.
  m_currentConstructor.Reset();
  RoomObject::OnDestroy();
}

void ConstructorRoomObject::SetScale(float height, float length, float width) {
  // With a constructor held, the box is not resized here: it follows through
  // OnConstructorSizeChanged, using the bounds the constructor really reached, which may differ
  // from the size asked for.
  if (IConstructorInRoomObject* c = CurrentConstructor(); !ConstructorInRoomObjectExtensions::IsNull(c)) {
    c->SetSize(height, length, width);
    return;
  }
  RoomObject::SetScale(height, length, width);
}

bool ConstructorRoomObject::SetConstuctor(IConstructorInRoomObject* constructor) {
  // The object's own transform is refused as a root, since it would have to be parented to itself.
  if (ConstructorInRoomObjectExtensions::IsNull(constructor) || constructor->Trs() == &GetTransform()) return false;
  auto* component = dynamic_cast<engine::Component*>(constructor);
  // All refusals come before the old constructor is touched, so a false result leaves the current
  // one in place.
  if (!component) return false;
  if (IConstructorInRoomObject* held = CurrentConstructor(); !ConstructorInRoomObjectExtensions::IsNull(held))
    held->Clear();
  // The model may be the previous constructor's root.
  if (engine::Transform* model = ConstructorSkinTrs()) engine::Object::DestroyImmediate(&model->GetSceneObject());
  m_currentConstructor = component;
  // The root hangs under this object with its local values kept, turned half round the vertical
  // axis; OnConstructorSizeChanged counts on that turn when it centres the root.
  engine::Transform* root = constructor->Trs();
  root->SetParent(&GetTransform(), false);
  root->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  // The handler holds handles: it ignores reports of a constructor no longer held.
  constructor->OnSizeChanged().Add(
      [self = engine::Handle<ConstructorRoomObject>(this), held = engine::Handle<engine::Component>(component)](
          const Vector3&) {
        ConstructorRoomObject* o = self.Get();
        if (o && o->m_currentConstructor == held) o->OnConstructorSizeChanged();
      });
  // The handler is already subscribed, so a report raised by this first sizing reaches the box.
  // Size() is (width, height, length): (2, 2.4, 0.6) is passed on as SetSize(2.4, 0.6, 2).
  const Vector3 s = Size();
  constructor->SetSize(s.y, s.z, s.x);
  return true;
}

void ConstructorRoomObject::OnConstructorSizeChanged() {
  IConstructorInRoomObject* c = CurrentConstructor();
  if (ConstructorInRoomObjectExtensions::IsNull(c)) {
    const Vector3 s = Size();
    // The base version is called by name here and below; this class's SetScale would send the size
    // to the constructor again and could go round without end.
    RoomObject::SetScale(s.y, s.z, s.x);
    return;
  }
  engine::Transform* root = c->Trs();
  root->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  const engine::Bounds b = c->AreaBounds();
  const Vector3 size = b.size();
  RoomObject::SetScale(size.y, size.z, size.x);
  // Centres the area on the object. The half turn negates x and z, so a bounds centre of (0.1,
  // 1.2, 0.3) lands at (-0.1, 1.2, -0.3), and the position (0.1, -1.2, 0.3) cancels it; that is
  // why only y changes sign.
  root->SetLocalPosition(Vector3(b.center.x, -b.center.y, b.center.z));
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetTrigger(true);
}

// Takes charge of `go`: it is kept when its constructor is accepted and destroyed otherwise, which
// covers a missing factory, a factory that made nothing and a refusal by SetConstuctor.
bool ConstructorRoomObject::TakeNew(engine::SceneObject* go, IConstructorInRoomObject* made) {
  if (made && SetConstuctor(made)) return true;
  engine::Object::DestroyImmediate(go);
  return false;
}

bool ConstructorRoomObject::CreateLegsConstructor() {
  IRoomObjectConstructors* factory = Provider<IRoomObjectConstructors>::Get();
  engine::SceneObject* go = engine::SceneObject::Create("CpbLegs");
  return TakeNew(go, factory ? factory->CreateLegsConstructor(*go) : nullptr);
}

bool ConstructorRoomObject::CreateCDConstructor() {
  IRoomObjectConstructors* factory = Provider<IRoomObjectConstructors>::Get();
  engine::SceneObject* go = engine::SceneObject::Create("CpbDoors");
  return TakeNew(go, factory ? factory->CreateDoorsConstructor(*go) : nullptr);
}

bool ConstructorRoomObject::CreateCDConstructor(int doorsAmount, engine::Material* doorsSegmentMaterial,
                                                engine::Material* doorsMaterial, engine::Material* frameMaterial) {
  IRoomObjectConstructors* factory = Provider<IRoomObjectConstructors>::Get();
  engine::SceneObject* go = engine::SceneObject::Create("CpbDoors");
  return TakeNew(go, factory ? factory->CreateDoorsConstructor(*go, doorsAmount, doorsSegmentMaterial, doorsMaterial,
                                                               frameMaterial)
                             : nullptr);
}

bool ConstructorRoomObject::CreateFMConstructor() {
  // A module area already held is kept and the call fails, whereas the legs and doors methods
  // replace whatever is there.
  if (FMArea()) return false;
  IRoomObjectConstructors* factory = Provider<IRoomObjectConstructors>::Get();
  engine::SceneObject* go = engine::SceneObject::Create("FMArea");
  const Vector3 s = Size();
  return TakeNew(go, factory ? factory->CreateModuleConstructor(*go, s.y, s.z, s.x, *this) : nullptr);
}

void ConstructorRoomObject::ChangeChildLayers(int layer) { GetSceneObject().SetLayer(layer); }

Vector3 ConstructorRoomObject::GetAnchoredPosition(const Vector3& vAnchor) const {
  // Anchors run from -1 to 1 on each axis, with 0 at the centre: for a size of (2, 2.4, 0.6) the
  // anchor (0, -1, -1) is the local point (0, -1.2, -0.3).
  const Vector3 h = Size() * 0.5f;
  return GetTransform().TransformPoint(Vector3(vAnchor.x * h.x, vAnchor.y * h.y, vAnchor.z * h.z));
}

void ConstructorRoomObject::RestoreAnchoredPosition() {
  engine::Transform& t = GetTransform();
  // Shifts the object so that the middle of its lower edge on the negative z side returns to the
  // saved point. That point must have been stored for the same anchor before the size changed.
  t.SetPosition(t.GetPosition() + (m_vSavedAnchoredPosition - GetAnchoredPosition(Vector3(0, -1, -1))));
}

/* RECORDS */

std::shared_ptr<Serialization::BoxObjectData> ConstructorRoomObject::Serialize() {
  auto data = std::make_shared<Serialization::ConstructorRoomObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  IConstructorInRoomObject* c = CurrentConstructor();
  // Without a constructor the record keeps just its box and room parts, and the kind stays at its
  // default.
  if (ConstructorInRoomObjectExtensions::IsNull(c)) return data;
  const std::shared_ptr<engine::JsonRecord> record = c->SerializeConstructor();
  data->m_dataType = static_cast<std::int32_t>(c->Kind());
  switch (c->Kind()) {
    case ConstructorType::FurnitureModuleArea:
      // A record of an unexpected type is passed over and the field keeps its default; the doors
      // case works the same way.
      if (auto* fm = dynamic_cast<Serialization::FurnitureModuleAreaData*>(record.get())) data->m_fmAreaData = *fm;
      break;
    case ConstructorType::CupboardDoors:
      if (auto* doors = dynamic_cast<Serialization::CupboardDoorsConstuctorData*>(record.get())) data->m_doorsData = *doors;
      if (const FurnitureController* fc = furnitureController.Get(); fc && fc->GetFurniture())
        data->id = fc->GetFurniture()->GetFullName();
      break;
    case ConstructorType::CupboardLegs:
      // Legs are stored as JSON text, unlike the typed records of the other two kinds, so reading
      // passes the text on without converting it.
      if (record) data->m_legsData = engine::JsonUtility::ToJson(*record);
      break;
  }
  return data;
}

void ConstructorRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  RoomObject::Deserialize(data);
  try {
    // The room part has been read by now, so an exception from the constructor part is logged and
    // costs only what that part had still to restore.
    Deserialize_ConstructorRoomObject(data);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("ConstructorRoomObject.Deserialize: ") + e.what());
  }
}

void ConstructorRoomObject::Deserialize_ConstructorRoomObject(const Serialization::BoxObjectData& data) {
  const auto* cd = dynamic_cast<const Serialization::ConstructorRoomObjectData*>(&data);
  if (!cd) return;
  // A number that matches none of the kinds falls through, and no constructor is made.
  switch (static_cast<ConstructorType>(cd->m_dataType)) {
    case ConstructorType::FurnitureModuleArea: {
      if (!CreateFMConstructor()) return;
      IConstructorInRoomObject* module = FMArea();
      // The cast cannot give null: SetConstuctor accepts only constructors that are components.
      engine::SceneObject& go = dynamic_cast<engine::Component*>(module)->GetSceneObject();
      FurnitureController* fc = go.GetComponent<FurnitureController>();
      if (!fc) fc = go.AddComponent<FurnitureController>();
      // The module's controller sits on the module's own object, while for doors it sits on this
      // room object. It is set before the module reads its data.
      SetFurnitureController(fc);
      module->DeserializeConstructor(engine::JsonUtility::ToJson(cd->m_fmAreaData));
      return;
    }
    case ConstructorType::CupboardDoors: {
      if (!CreateCDConstructor()) return;
      CDConstructor()->DeserializeConstructor(engine::JsonUtility::ToJson(cd->m_doorsData));
      FurnitureController* fc = GetSceneObject().GetComponent<FurnitureController>();
      if (!fc) fc = GetSceneObject().AddComponent<FurnitureController>();
      // With an empty id the controller is not made this object's furniture controller, yet it
      // still joins the editor objects below. An id the registry does not know leaves it set but
      // without an item.
      if (!cd->id.empty()) {
        if (FurnitureData* registry = FurnitureData::Instance())
          if (Furniture* item = registry->GetFurnitureByFullName(cd->id)) fc->Init(item);
        SetFurnitureController(fc);
      }
      AddToEditorObjects(fc);
      NormalOffsetDynamic = true;
      // The change is relative to the offset held at this point: 0.25 becomes 0.15.
      normalOffset -= 0.1f;
      InitBooleanOperator();
      return;
    }
    case ConstructorType::CupboardLegs:
      // Empty text leaves the new legs as the factory made them and SetConstuctor sized them.
      if (CreateLegsConstructor() && !cd->m_legsData.empty()) LegsConstructor()->DeserializeConstructor(cd->m_legsData);
      return;
  }
}

}  // namespace DuduverudIzeriv
