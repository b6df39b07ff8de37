/*
 * Builds a kitchen module's parts and keeps them in step with the module as it is scaled, moved,
 * reskinned or destroyed. A new module starts with a tabletop and an apron cut from a unit cube.
 * When the model arrives, its tagged parts replace those, any saved record is applied on top, and
 * materials and top cornices are set up last. Later changes go through the base class first; then
 * sizes are refreshed and the plinths test again for walls. The furniture component is also linked
 * into the surrounding set, so cornice switches end in a price update.
 */
#include "constructors/kitchen/CompositeGarnitureObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "constructors/kitchen/CompositeGarnitureKit.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using namespace garniture;

void CompositeGarnitureObject::SideFrame(CorniceSide side, Vector3& anchor, Vector3& outward, int& spans) {
  RoomObject::CorniceObject::GetAnchorAndDirection(side, anchor, outward, spans);
}

CompositeGarnitureObject::CompositeGarnitureObject() = default;
CompositeGarnitureObject::~CompositeGarnitureObject() = default;

// Null for an index past the end, so before AddTopBaguets has filled the list a lookup for any of
// the three pieces simply finds nothing.
engine::SceneObject* CompositeGarnitureObject::TopBaguet(std::size_t index) const {
  return index < m_topBaguettes.size() ? m_topBaguettes[index].Get() : nullptr;
}

ScalePreserverConfig* CompositeGarnitureObject::SkinConfig() const {
  engine::Transform* skin = SkinTrs();
  return skin ? skin->GetSceneObject().GetComponentInChildren<ScalePreserverConfig>(true) : nullptr;
}

/* CREATION AND THE MODEL */

void CompositeGarnitureObject::SetPrimitive_Tablelop_Plinth_Apron() {
  // The cube is only a template: tabletop and apron are copies of it. A std::exception while
  // building them is caught below, so the template is still destroyed afterwards and does not stay
  // in the scene.
  SceneObject* cube = UnitCube();
  try {
    SetTabletop(SceneObject::Instantiate(*cube, &GetTransform()), false, true);
    SetApron(SceneObject::Instantiate(*cube, &GetTransform()), false);
    // Every new module carries its four plinths, switched off until the kitchen options (or
    // the tabletop panel) switch them on; then the wall test decides which show.
    InitPlinths();
    SetActiveTabletopPlinths(false);
    InitMaterials();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("SetPrimitive_Tablelop_Plinth_Apron: ") + e.what());
  }
  engine::Object::DestroyImmediate(cube);
  if (m_tabletop)
    if (SceneObject* go = m_tabletop->GO())
      if (auto* col = go->GetComponent<engine::BoxCollider>()) col->SetEnabled(false);
  InitBaguets();
}

// Swaps generated parts for the model's own. The tagged parts are found and retagged first, the
// base class then takes the model, and only after that are the parts handed to the tabletop, apron
// and legs setters.
void CompositeGarnitureObject::OnInstantiateObjectFromBundle(SceneObject* go) {
  m_parentGo = go;
  engine::Transform& t = GetTransform();
  const Vector3 position = t.GetPosition();
  const Quaternion rotation = t.GetRotation();
  // The module stands unrotated at the origin while parts are fitted, so world axes match its own.
  // The saved pose is put back after the try block, which is why failures in there are logged
  // rather than passed on.
  t.SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  SceneObject* tabletopPart = nullptr;
  SceneObject* apronPart = nullptr;
  std::vector<SceneObject*> legs;
  if (go) {
    if (engine::Transform* found = UtilsHierarchy::FindChildWithTagRecursively(&go->GetTransform(), BUILDIN_TABLETOP_TAG)) {
      tabletopPart = &found->GetSceneObject();
      UtilsHierarchy::ChangeTagsRecursively(found, SKIN_IGNORE_TAG);
    }
    if (engine::Transform* found = UtilsHierarchy::FindChildWithTagRecursively(&go->GetTransform(), BUILDIN_ARPRON_TAG)) {
      apronPart = &found->GetSceneObject();
      UtilsHierarchy::ChangeTagsRecursively(found, SKIN_IGNORE_TAG);
    }
    for (engine::Transform* leg : UtilsHierarchy::FindChildsWithTagRecursively(&go->GetTransform(), BUILDIN_LEGS_TAG)) {
      // The search may return the model's root itself; taking it as a leg would make the whole
      // model one leg.
      if (leg == &go->GetTransform()) continue;
      legs.push_back(&leg->GetSceneObject());
    }
    for (SceneObject* leg : legs) UtilsHierarchy::ChangeTagsRecursively(&leg->GetTransform(), SKIN_IGNORE_TAG);
  }
  // By now the parts carry SKIN_IGNORE_TAG, so the base class meets them already marked as no part
  // of the skin.
  RoomObject::OnInstantiateObjectFromBundle(go);
  if (go)
    if (auto* fc = go->GetComponentInChildren<FurnitureController>(true)) SetFurnitureController(fc);
  // Needs the controller set just above, because it reads furnitureController.
  JoinSetFurniture();
  ScalePreserverConfig* config = go ? go->GetComponentInChildren<ScalePreserverConfig>(true) : nullptr;
  try {
    // Three outcomes: a tagged part replaces the generated tabletop; without one, a config with
    // m_bDefaultTabletop off removes it; with no config, or the flag on, the generated one stays.
    // The apron follows the same rule with m_bDefaultArpron.
    if (tabletopPart) {
      SetTabletop(tabletopPart, true, true);
    } else if (config && !config->m_bDefaultTabletop) {
      DestroyTabletop();
    }
    if (apronPart) {
      SetApron(apronPart, true);
    } else if (config && !config->m_bDefaultArpron) {
      DestroyArpron();
    }
    SetLegsContainer(legs);
    UpdateExternalObjects();
    if (m_tabletop)
      if (SceneObject* tgo = m_tabletop->GO())
        if (auto* col = tgo->GetComponent<engine::BoxCollider>()) col->SetEnabled(false);
    // Applied after the model's parts are in place, so that saved sizes and switches override what
    // the model brought.
    if (serializedData) Deserialize(*serializedData);
    InitMaterials();
    // Must follow Deserialize: if no cornice pieces were there yet, the saved switches wait for
    // onSetCornices, which AddTopBaguets raises.
    InitBaguets();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("CompositeGarnitureObject.OnInstantiateObjectFromBundle: ") + e.what());
  }
  t.SetPositionAndRotation(position, rotation);
  if (m_tabletop)
    if (SceneObject* tgo = m_tabletop->GO()) tgo->SetLayer(engine::LayerMask::NameToLayer("BoxObject"));
}

void CompositeGarnitureObject::UpdateExternalObjects() {
  // Deserialize can destroy the tabletop while m_tabletop stays set, hence the extra test for its
  // object.
  if (m_tabletop && m_tabletop->GO()) m_tabletop->UpdateSize();
  if (m_arpron) m_arpron->UpdateSize();
  if (m_legsContainer) m_legsContainer->UpdateSize();
}

void CompositeGarnitureObject::UpdatePlinthsVisibility() {
  for (auto& [side, plinth] : m_ttPlinths)
    if (plinth) plinth->UpdateVisibility();
}

void CompositeGarnitureObject::OnSkinUpdated() {
  RoomObject::OnSkinUpdated();
  UpdateExternalObjects();
  UpdatePlinthsVisibility();
}

void CompositeGarnitureObject::SetScale(float height, float length, float width) {
  engine::Transform& t = GetTransform();
  const Quaternion rotation = t.GetRotation();
  // The base class scales the module while it is unrotated, so a measurement along world axes
  // gives its true width and depth. A 0.6 by 0.6 m module turned 45 degrees would otherwise span
  // about 0.85 m.
  t.SetRotation(Quaternion::Identity());
  RoomObject::SetScale(height, length, width);
  t.SetRotation(rotation);
}

void CompositeGarnitureObject::PlaceToFloor(const Vector3& localPos, const Vector3& localNormal) {
  RoomObject::PlaceToFloor(localPos, localNormal);
  // A new position can bring a side up to a wall or away from it, so the plinths are tested again.
  UpdatePlinthsVisibility();
}

bool CompositeGarnitureObject::SmartAutoPlacement(const Vector3& camDirection) {
  const bool placed = RoomObject::SmartAutoPlacement(camDirection);
  // Runs whatever the result, since the plinths depend on where the module stands now, not on
  // whether placing succeeded.
  UpdatePlinthsVisibility();
  return placed;
}

bool CompositeGarnitureObject::SetFitIntoCorner(bool value) { return RoomObject::SetFitIntoCorner(value); }

Vector3 CompositeGarnitureObject::GetScaleOffset() const {
  if (!m_tabletop) return Vector3::Zero();
  const TabletopBase& t = *m_tabletop;
  // With the default tabletop (side overhangs 0, front and back 0.02, height 0.025) this gives (0,
  // 0.025, -0.04).
  return {t.m_leftOverhang + t.m_rightOverhang, t.height, -(t.m_fwdOverhang + t.m_backOverhang)};
}

void CompositeGarnitureObject::UpdateBoundsPointsList() {
  m_listBoundExpandPoints.clear();
  if (m_tabletop)
    m_listBoundExpandPoints.insert(m_listBoundExpandPoints.end(), m_tabletop->LocalBoundsPointsRO.begin(),
                                   m_tabletop->LocalBoundsPointsRO.end());
  if (m_legsContainer) {
    // The legs return their points by value, so one local copy is needed for begin and end to
    // belong to the same vector.
    const std::vector<Vector3> legs = m_legsContainer->LocalBoundsPointsRO();
    m_listBoundExpandPoints.insert(m_listBoundExpandPoints.end(), legs.begin(), legs.end());
  }
  if (ShowMetricsPersistent()) RefreshMetrics();
  RoomObject::UpdateBoundsPointsList();
}

// Settles one name for the tabletop material and gives it to the plinths too. A model material
// whose name contains TABLETOP_MATERIAL in any letter case keeps its full name, so "столешница 2"
// becomes the shared name; a tabletop material called "Wood" is renamed to TABLETOP_MATERIAL
// instead.
void CompositeGarnitureObject::InitMaterials() {
  tabletopMaterialName_ = TABLETOP_MATERIAL;
  if (m_tabletop && m_tabletop->GO()) {
    if (auto* renderer = m_tabletop->GO()->GetComponentInChildren<engine::MeshRenderer>(true)) {
      engine::Material* shared = renderer->GetSharedMaterial();
      static const std::string kLower = engine::TextCase::ToLower(TABLETOP_MATERIAL);
      if (shared && engine::TextCase::ToLower(shared->GetName()).find(kLower) != std::string::npos)
        tabletopMaterialName_ = shared->GetName();
      else if (engine::Material* own = renderer->GetMaterial())
        own->SetName(TABLETOP_MATERIAL);
    }
  }
  for (auto& [side, plinth] : m_ttPlinths) {
    if (!plinth || !plinth->GO()) continue;
    if (auto* renderer = plinth->GO()->GetComponentInChildren<engine::MeshRenderer>(true))
      if (engine::Material* own = renderer->GetMaterial()) own->SetName(tabletopMaterialName_);
  }
}

void CompositeGarnitureObject::InitBaguets() {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  if (ScalePreserverConfig* config = skin->GetSceneObject().GetComponentInChildren<ScalePreserverConfig>(true))
    config->InitTopBaguets(this);
  // Retagged like the tabletop, apron and legs, but only once the config has had its chance to
  // supply the pieces.
  for (const auto& piece : m_topBaguettes)
    if (SceneObject* go = piece.Get()) UtilsHierarchy::ChangeTagsRecursively(&go->GetTransform(), SKIN_IGNORE_TAG);
}

void CompositeGarnitureObject::AddTopBaguets(SceneObject* center, SceneObject* left, SceneObject* right) {
  // The order fixes the indices 0, 1 and 2 used by the accessors. The list is replaced before the
  // event is raised because a waiting cornice restore reads it at once. Null pieces still count as
  // entries, so HaveTopBaguets is true afterwards.
  m_topBaguettes = {center, left, right};
  onSetCornices.Invoke();
}

void CompositeGarnitureObject::SetActiveTopBaguet(std::size_t index, bool active) {
  if (SceneObject* go = TopBaguet(index)) go->SetActive(active);
  OnUpdateBugets();
}

void CompositeGarnitureObject::SetTopCornices(bool topCenter, bool topLeft, bool topRight) {
  SetActiveTopCenterBaguet(topCenter);
  SetActiveTopLeftBaguet(topLeft);
  SetActiveTopRightBaguet(topRight);
}

void CompositeGarnitureObject::OnUpdateBugets() {
  if (FurnitureController* fc = furnitureController.Get()) fc->UpdatePrice();
}

float CompositeGarnitureObject::GetBaguettesLength() const {
  float sum = 0;
  for (const auto& piece : m_topBaguettes) {
    SceneObject* go = piece.Get();
    if (!go || !go->ActiveSelf()) continue;
    const Vector3 size = UtilsObjectBounds::GetLocalBoundsOfObject(go).size();
    // A piece may run along the width or the depth, so its longest edge is taken as its length.
    // Active pieces of 0.6 by 0.05 by 0.04 and 0.04 by 0.05 by 0.35 add up to 0.95; hidden ones
    // add nothing.
    sum += std::max({size.x, size.y, size.z});
  }
  return sum;
}

void CompositeGarnitureObject::JoinSetFurniture() {
  ComplexObject* set = ParentComplexObj();
  FurnitureController* own = furnitureController.Get();
  FurnitureController* setFurniture = set ? set->furnitureController.Get() : nullptr;
  // The last test keeps a component from being attached to itself when module and set share one.
  if (!own || !setFurniture || own == setFurniture) return;
  // A component this module had before (its model brought its own) is no child of the set any more.
  for (FurnitureController* child : setFurniture->Childs())
    if (child != own && child->roomObject.Get() == this) setFurniture->RemoveChild(child);
  // The module's component knows its module: the set counts its children by their room objects.
  if (!own->roomObject.Exists()) own->SetRoomObject(this);
  // Having the right parent is not enough: the component must also report itself attached,
  // otherwise it is attached again.
  if (own->parent.Get() == setFurniture && own->Attached()) return;
  setFurniture->AttachChild(own, false);
}

void CompositeGarnitureObject::OnDestroy() {
  RoomObject::OnDestroy();
  for (auto& [side, plinth] : m_ttPlinths)
    if (plinth) plinth->Destroy();
  m_ttPlinths.clear();
  if (m_arpron) m_arpron->Destroy();
  if (m_tabletop) m_tabletop->Destroy();
  if (m_legsContainer) m_legsContainer->DestroyLegs();
}

}  // namespace DuduverudIzeriv
