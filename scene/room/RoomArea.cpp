/*
 * Creates the room kinds of box object and hands them back set up. A creation method makes the
 * object through the BoxArea templates, attaches a model or generates content where the kind has
 * one, and in nearly all cases sets layer and placement before returning. For plain room objects
 * and kitchen modules, an Instantiate method does the work and the matching Create method adds the
 * result to the area's list. RoomObjects filters that list, and both the ceiling switch and the
 * frame selection start from it. Init has to come before the first window, which takes the wall
 * thickness stored there.
 */
#include "scene/room/RoomArea.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/ExpandingRoomObject.h"
#include "scene/objects/FacadeRoomObject.h"
#include "scene/objects/LadderObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/ICompositeGarnitureObjects.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SubstrateRoomObject.h"
#include "scene/room/WindowObject.h"

namespace DuduverudIzeriv {

void RoomArea::Init(float height, float length, float width, engine::Transform* trsRef, bool createRProbe,
                    float walls) {
  BoxArea::Init(height, length, width, trsRef, createRProbe, false);
  // CreateNewWindowObject reads this value when a window is made and copies it into the window, so
  // a later change to the field does not reach existing windows from here.
  wallsWidth = walls;
}

// The component is added only while the handle is empty, so calling this twice on one object still
// leaves a single controller. Storing it in the handle lets other methods reach it without
// searching the scene object.
void RoomArea::AddFurnitureController(RoomObject& object) {
  if (!object.furnitureController.Exists())
    object.furnitureController = object.GetSceneObject().AddComponent<FurnitureController>();
}

std::vector<RoomObject*> RoomArea::RoomObjects() {
  std::vector<RoomObject*> result;
  // The cast drops box objects of other kinds. The result is a separate vector, so a caller may
  // create or remove objects while walking it, but the pointers in it carry no ownership.
  for (BoxObject* bo : BoxObjects())
    if (auto* ro = dynamic_cast<RoomObject*>(bo)) result.push_back(ro);
  return result;
}

// The test looks at the last placement as well as the allowed one. An object last put on the
// ceiling is therefore switched even when its allowed placement names more than the ceiling.
void RoomArea::SetActiveRoofObjects(bool active) {
  for (RoomObject* ro : RoomObjects())
    if (ro->IsObjectOnRoof()) ro->GetSceneObject().SetActive(active);
}

engine::Vector3 RoomArea::GetCornerPosition(Corner corner) const {
  const engine::Bounds& b = Bounds();
  const engine::Vector3 mn = b.min(), mx = b.max();
  // With bounds from (0, 0, 0) to (4, 3, 5), ForwardRight gives (4, 0, 5) and BackLeft gives (0,
  // 0, 0). Center gives (2, 1.5, 2.5), which is at half height and not on the floor like the
  // corners.
  switch (corner) {
    case Corner::ForwardLeft: return engine::Vector3(mn.x, mn.y, mx.z);
    case Corner::ForwardRight: return engine::Vector3(mx.x, mn.y, mx.z);
    case Corner::BackLeft: return engine::Vector3(mn.x, mn.y, mn.z);
    case Corner::BackRight: return engine::Vector3(mx.x, mn.y, mn.z);
    default: return b.center;
  }
}

RoomObject* RoomArea::CreateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                          RoomObject::ObjectPlacement placement, int layer) {
  RoomObject* object = InstantiateNewRoomObject(height, length, width, skinGO, placement, layer);
  // Listing comes last, when the controller, layer and placement are already set, so nothing that
  // reads the list from here on meets a half-prepared object.
  AddBoxObject(object);
  return object;
}

ComplexObject* RoomArea::CreateNewComplexObject(int complexObjLayer) {
  // A unit box without a model. Only the controller and layer are set afterwards; the placement
  // stays as the new object has it.
  auto* object = CreateNewBoxObject<ComplexObject>(1, 1, 1, nullptr);
  AddFurnitureController(*object);
  object->SetMainLayer(complexObjLayer);
  return object;
}

RoomObject* RoomArea::InstantiateNewCompositeGarnitureObject(float height, float length, float width,
                                                             engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                             int layer) {
  ICompositeGarnitureObjects* maker = Provider<ICompositeGarnitureObjects>::Get();
  // The maker is checked before anything is created, so a missing one leaves no empty object
  // behind in the scene.
  if (!maker) {
    engine::Log::Error("CreateNewCompositeGarnitureObject: no kitchen module maker in the scene");
    return nullptr;
  }
  // The lambda lets the maker add its own component type to the new scene object, while size and
  // model go through the same path as for other box objects. The static_cast does no check at run
  // time, so the component the maker adds must derive from RoomObject.
  auto* object = static_cast<RoomObject*>(InstantiateNewBoxObject(
      [maker](engine::SceneObject& go) -> BoxObject* { return maker->AddCompositeGarnitureObject(go); }, height, length,
      width, skinGO));
  if (!object) return nullptr;
  AddFurnitureController(*object);
  object->SetMainLayer(layer);
  object->SetPlacement(placement);
  // Parts are generated last, when the object already has its size, controller, layer and
  // placement.
  maker->SetPrimitiveParts(*object);
  return object;
}

RoomObject* RoomArea::CreateNewCompositeGarnitureObject(float height, float length, float width,
                                                        engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                        int layer) {
  RoomObject* object = InstantiateNewCompositeGarnitureObject(height, length, width, skinGO, placement, layer);
  if (object) AddBoxObject(object);
  return object;
}

WindowObject* RoomArea::CreateNewWindowObject(engine::SceneObject* skinGO, int layer) {
  auto* window = CreateNewBoxObject<WindowObject>(0, 0, 0, nullptr);
  if (skinGO) {
    // Any offset or turn the model brought along is cleared before attaching; otherwise it would
    // sit beside or askew to the window's origin.
    skinGO->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    skinGO->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    window->AttachSkinGOWithMeshScale(skinGO);
  }
  window->SetMainLayer(layer);
  window->SetPlacement(RoomObject::ObjectPlacement::Wall);
  window->SetWallWidth(wallsWidth);
  const engine::Bounds& b = Bounds();
  // The point is the middle of the +x face and the second vector is the wall's normal into the
  // room. Bounds from (0, 0, 0) to (4, 3, 5) give the point (4, 1.5, 2.5).
  window->PlaceToWall(engine::Vector3(b.max().x, b.center.y, b.center.z), engine::Vector3(-1, 0, 0), nullptr);
  // Raised after layer, thickness and wall position are set, so listeners receive a window that
  // already stands in its wall.
  windowAddEvent.Invoke(window);
  return window;
}

SubstrateRoomObject* RoomArea::CreateNewSubstrateRoomObject(engine::Texture2D* texture, float size, int layer) {
  auto* object = CreateNewBoxObject<SubstrateRoomObject>(1, 1, 1, nullptr);
  engine::SceneObject* quad = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Quad);
  // The quarter turn about x lays the upright quad flat, and it is done while the quad is still on
  // its own, before the object takes it over.
  quad->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  object->AttachSkinGOWithMeshScale(quad);
  object->SetPlacement(RoomObject::ObjectPlacement::Floor);
  object->SetMainLayer(layer);
  // `size` matters only together with a texture. Without one the object keeps the unit size it was
  // created with.
  if (texture) object->SetTexturePreserveAspect(texture, size);
  const engine::Bounds& b = Bounds();
  // Without the small lift the quad would lie in the same plane as the floor, and the two surfaces
  // would flicker through each other.
  object->GetTransform().SetLocalPosition(engine::Vector3(b.center.x, b.min().y + 0.05f, b.center.z));
  return object;
}

SubstrateRoomObject* RoomArea::CreateSubstrateMainObject() {
  // An existing substrate is returned as it is, shown or hidden. Only a newly made one is switched
  // off, so a caller that wants to see it has to activate it.
  if (SubstrateRoomObject* s = mainSubstrate_.Get()) return s;
  SubstrateRoomObject* s = CreateNewSubstrateRoomObject(nullptr, 1, 2);
  s->GetSceneObject().SetActive(false);
  mainSubstrate_ = s;
  return s;
}

DynamicMeshRoomObject* RoomArea::CreateNewDynamicMeshRoomObject(float height, float length, float width, int layer,
                                                                RoomObject::ObjectPlacement placement) {
  engine::Log::Info("CreateNewDynamicMeshRoomObject");
  auto* object = CreateNewBoxObject<DynamicMeshRoomObject>(height, length, width, nullptr);
  object->SetPlacement(placement);
  object->SetMainLayer(layer);
  return object;
}

namespace {

// Returns the pointer it was given with its concrete type, so a creation method can wrap its
// create call and return the result in one expression. The object is used directly and must not be
// null.
template <class T>
T* Placed(T* object, int layer, RoomObject::ObjectPlacement placement) {
  object->SetMainLayer(layer);
  object->SetPlacement(placement);
  return object;
}

// The model at the object's origin, attached with its mesh scale.
void AttachAtOrigin(BoxObject& object, engine::SceneObject* skinGO) {
  // No model is a normal case: the object then stays a plain box, and callers can pass their own
  // argument on without testing it.
  if (!skinGO) return;
  skinGO->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  skinGO->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  object.AttachSkinGOWithMeshScale(skinGO);
}

}  // namespace

ExpandingRoomObject* RoomArea::CreateNewExpandingRoomObject(float height, float length, float width, int layer,
                                                            engine::SceneObject* skinGO,
                                                            RoomObject::ObjectPlacement placement) {
  return Placed(CreateNewBoxObject<ExpandingRoomObject>(height, length, width, skinGO), layer, placement);
}

FacadeRoomObject* RoomArea::CreateNewFacadeRoomObject(float height, float length, float width, int layer,
                                                      RoomObject::ObjectPlacement placement) {
  return Placed(CreateNewBoxObject<FacadeRoomObject>(height, length, width, nullptr), layer, placement);
}

// Makes only the bare box with layer and placement. The CD and FM methods below call it first and
// then build their content into the object it returns.
ConstructorRoomObject* RoomArea::CreateNewConstructorRoomObject(float height, float length, float width, int layer,
                                                                RoomObject::ObjectPlacement placement) {
  return Placed(CreateNewBoxObject<ConstructorRoomObject>(height, length, width, nullptr), layer, placement);
}

ConstructorRoomObject* RoomArea::CreateNewCDConstructorRoomObject(float height, float length, float width, int layer,
                                                                  RoomObject::ObjectPlacement placement) {
  ConstructorRoomObject* object = CreateNewConstructorRoomObject(height, length, width, layer, placement);
  object->CreateCDConstructor();
  return object;
}

ConstructorRoomObject* RoomArea::CreateNewCDConstructorRoomObject(float height, float length, float width, int layer,
                                                                  RoomObject::ObjectPlacement placement,
                                                                  int doorsAmount, engine::Material* doorPanelMaterial,
                                                                  engine::Material* doorsMaterial,
                                                                  engine::Material* frameMaterial) {
  ConstructorRoomObject* object = CreateNewConstructorRoomObject(height, length, width, layer, placement);
  object->CreateCDConstructor(doorsAmount, doorPanelMaterial, doorsMaterial, frameMaterial);
  return object;
}

ConstructorRoomObject* RoomArea::CreateNewFMConstructorRoomObject(float height, float length, float width, int layer,
                                                                  RoomObject::ObjectPlacement placement) {
  ConstructorRoomObject* object = CreateNewConstructorRoomObject(height, length, width, layer, placement);
  object->CreateFMConstructor();
  return object;
}

CupboardRoomObject* RoomArea::CreateNewCupboardRoomObject(const std::string& jsonData, int layer,
                                                          RoomObject::ObjectPlacement placement, bool withinFrameBudget) {
  auto* object = CreateNewBoxObject<CupboardRoomObject>(1, 1, 1, nullptr);
  // The creation flag stays up while the record is read and the content built. It is taken down
  // after the catch block, so a record that fails to read does not leave the object locked.
  object->SetLockFlag(LockModifyFlags::ObjectCreation, true);
  try {
    const auto record = engine::JsonUtility::FromJson<Serialization::CupboardAreaData>(jsonData);
    // The text is parsed here only for the wall configuration; the cupboard receives the whole
    // text itself. The flag is set before that call, so it already holds while the cupboard is
    // built.
    object->builtInWalls = record.wallsConfig == static_cast<std::int32_t>(Serialization::WallsConfiguration::BuiltIn);
    if (withinFrameBudget)
      object->SetCupboardWithinFrameBudget(jsonData);
    else
      object->SetCupboard(jsonData);
    // These three lines are skipped when reading or building throws, and the returned object then
    // keeps the layer, placement and position it was created with.
    object->SetMainLayer(layer);
    object->SetPlacement(placement);
    object->GetTransform().SetLocalPosition(Bounds().center);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("CreateNewCupboardRoomObject: ") + e.what());
  }
  object->SetLockFlag(LockModifyFlags::ObjectCreation, false);
  return object;
}

LadderObject* RoomArea::CreateNewLadderObject(engine::SceneObject* skinGO, int layer) {
  auto* object = CreateNewBoxObject<LadderObject>(1, 1, 2, nullptr);
  AttachAtOrigin(*object, skinGO);
  return Placed(object, layer, RoomObject::ObjectPlacement::Floor);
}

CharacterRoomObject* RoomArea::CreateNewCharacterObject(RoomObject::ObjectPlacement placement, int layer) {
  return Placed(CreateNewBoxObject<CharacterRoomObject>(1, 1, 1, nullptr), layer, placement);
}

RoofRoomObject* RoomArea::CreateNewRoofRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                                  int layer) {
  // The placement is Floor although the type is a roof. Roof placement marks things hung from the
  // ceiling, so with this value the object is not counted among those that SetActiveRoofObjects
  // switches.
  return Placed(CreateNewBoxObject<RoofRoomObject>(height, length, width, skinGO), layer,
                RoomObject::ObjectPlacement::Floor);
}

PartitionRoomObject* RoomArea::CreateNewPartitionRoomObject(float height, float length, float width,
                                                            ExtendedPrimitiveType primType, int layer,
                                                            RoomObject::ObjectPlacement placement) {
  auto* object = CreateNewBoxObject<PartitionRoomObject>(height, length, width, nullptr);
  // The object was created without a model, so its shape comes from this call.
  object->SetPrimitive(primType);
  object->SetMainLayer(layer);
  object->SetPlacement(placement);
  return object;
}

PartitionRoomObject* RoomArea::CreateNewPartitionRoomObject(float height, float length, float width, int layer,
                                                            RoomObject::ObjectPlacement placement,
                                                            engine::Material* stencilWallMat) {
  (void)stencilWallMat;
  return CreateNewPartitionRoomObject(height, length, width, ExtendedPrimitiveType::Cube, layer, placement);
}

AttachedRoomObject* RoomArea::CreateNewAttachedRoomObject(engine::SceneObject* skinGO,
                                                          RoomObject::ObjectPlacement placement, int layer) {
  (void)placement;
  (void)layer;
  auto* object = InstantiateNewBoxObject<AttachedRoomObject>(1, 1, 1, nullptr);
  if (skinGO) {
    // World position and rotation are reset here, while the window and ladder reset the local
    // ones. The part ends up at the world origin whatever parent it has at this moment.
    skinGO->GetTransform().SetPosition(engine::Vector3::Zero());
    skinGO->GetTransform().SetRotation(engine::Quaternion::Identity());
    object->AttachSkinGOWithMeshScale(skinGO);
  }
  return object;
}

ComplexObject* RoomArea::CreateNewComplexObject(const std::string& jsonData) {
  if (jsonData.empty()) return nullptr;
  Serialization::ObjectData wrapper;
  try {
    engine::JsonUtility::FromJsonOverwrite(jsonData, wrapper);
  } catch (const engine::JsonError&) {
    return nullptr;
  }
  const std::shared_ptr<Serialization::BoxObjectData> record = wrapper.ToBoxObjectData();
  // The record's type is tested before anything is created, so a record of another kind leaves the
  // area unchanged. A null record fails the same test, because dynamic_cast of null gives null.
  if (!dynamic_cast<Serialization::ComplexObjectData*>(record.get())) return nullptr;
  return dynamic_cast<ComplexObject*>(RecordCreation::CreateAndDeserialize(*record, this));
}

RoomObject* RoomArea::InstantiateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                           RoomObjectPlacement placement, int layer) {
  // The explicit template argument matters. T cannot be deduced from the parameters, so without it
  // the call would choose this very overload and recurse without end.
  return InstantiateNewRoomObject<RoomObject>(height, length, width, skinGO, placement, layer);
}

// Builds a viewing volume from the rays through the frame's corners, gathers the room objects
// together with the members of complex ones, and keeps those whose collider bounds pass the test
// against the volume.
std::vector<RoomObject*> RoomArea::GetInFrameObjects(const std::vector<engine::Vector2>& framePoints) {
  std::vector<RoomObject*> result;
  if (framePoints.size() < 4) return result;
  engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return result;
  std::array<engine::Ray, 4> r;
  for (int i = 0; i < 4; ++i) r[i] = cam->ScreenPointToRay(engine::Vector3(framePoints[i].x, framePoints[i].y, 0));
  const engine::Transform& ct = cam->GetTransform();
  const engine::Vector3 fwd = ct.GetForward();
  // Four side planes each contain two neighbouring rays, given by a point one unit along one ray
  // and both origins. The last two planes bound the depth, from the camera's position to 1000
  // units ahead. The order of the three points decides which way a side plane faces, so the frame
  // points must go round the frame in sequence; swapping two of them turns planes inside out.
  const std::array<engine::Plane, 6> planes = {
      engine::Plane(r[3].GetPoint(1), r[3].origin, r[0].origin),
      engine::Plane(r[1].GetPoint(1), r[1].origin, r[2].origin),
      engine::Plane(r[2].GetPoint(1), r[2].origin, r[3].origin),
      engine::Plane(r[0].GetPoint(1), r[0].origin, r[1].origin),
      engine::Plane(fwd, ct.GetPosition()),
      engine::Plane(-fwd, ct.GetPosition() + fwd * 1000.0f),
  };
  std::vector<RoomObject*> gathered;
  std::unordered_set<const RoomObject*> seen;
  // insert reports true only for the first sight of a pointer. A member that is also listed in the
  // area itself is thus tested and returned once, in the order in which it was first met.
  auto gather = [&gathered, &seen](RoomObject* ro) {
    if (ro && seen.insert(ro).second) gathered.push_back(ro);
  };
  for (RoomObject* ro : RoomObjects()) {
    gather(ro);
    if (auto* co = dynamic_cast<ComplexObject*>(ro))
      for (RoomObject* member : co->AllObjects()) gather(member);
  }
  for (RoomObject* ro : gathered) {
    // Destroyed objects are passed over before their collider is touched.
    if (ro->IsDestroyed()) continue;
    const engine::BoxCollider* box = ro->GetBoxCollider();
    // A partial overlap is enough. The bounds are aligned to the world axes, so those of a turned
    // object are larger than the object, and it can be picked a little outside its visible
    // outline.
    if (box && engine::GeometryUtility::TestPlanesAABB(planes, box->GetBounds())) result.push_back(ro);
  }
  return result;
}

// Only the record type is chosen here; the base template makes the record.
std::shared_ptr<Serialization::BoxAreaData> RoomArea::Serialize() { return BoxArea::Serialize<Serialization::RoomAreaData>(); }

}  // namespace DuduverudIzeriv
