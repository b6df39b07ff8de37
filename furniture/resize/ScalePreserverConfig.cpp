/*
 * Ties the parts listed on a module model to its box at creation, then serves later calls for
 * anchors, names, the apron offset and shelf sets. OnCreate fills m_preserversList, and
 * InitAnchors later walks that same list to record each part's distances from the box. The
 * furniture names key the handle and apron preset lookups, so they are sought first; a factory
 * still unknown then is sought again when the apron offset is asked for. A cloned model repoints
 * its handles before it can work on its own parts.
 */
#include "furniture/resize/ScalePreserverConfig.h"

#include "catalog/model/Furniture.h"
#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/resize/ScalePreserver.h"

namespace DuduverudIzeriv {

// With the default values only the forward (0.05) and back (0.13) setters run; the tabletop's left
// and right sides stay as they are.
void ScalePreserverConfig::TabletopConfig::SetupTabletop(IKitchenTabletop* tabletop) const {
  if (!tabletop) return;
  if (!engine::Mathf::Approximately(m_fFwdOverhang, 0)) tabletop->ForwardOverhang(m_fFwdOverhang);
  if (!engine::Mathf::Approximately(m_fBackOverhang, 0)) tabletop->BackOverhang(m_fBackOverhang);
  if (!engine::Mathf::Approximately(m_fLeftOverhang, 0)) tabletop->LeftOverhang(m_fLeftOverhang);
  if (!engine::Mathf::Approximately(m_fRightOverhang, 0)) tabletop->RightOverhang(m_fRightOverhang);
}

// Each panel keeps its size only across its thickness: y for the top and bottom walls and the
// horizontal partitions, x for the side walls and vertical partitions, z for the back wall. On the
// other two axes its faces follow the box, so a wider module gets wider shelves of unchanged
// thickness.
void ScalePreserverConfig::OnCreate() {
  AttachPreserverAndSetAxis(m_topWall.Get(), false, true, false);
  AttachPreserverAndSetAxis(m_bottomWall.Get(), false, true, false);
  AttachPreserverAndSetAxis(m_leftWall.Get(), true, false, false);
  AttachPreserverAndSetAxis(m_rightWall.Get(), true, false, false);
  AttachPreserverAndSetAxis(m_backWall.Get(), false, false, true);
  for (const SceneObjectRef& p : m_verticalPartitions) AttachPreserverAndSetAxis(p.Get(), true, false, false);
  for (const SceneObjectRef& p : m_horizontalPartitions) AttachPreserverAndSetAxis(p.Get(), false, true, false);
  for (const PreserverData& f : m_facades) AttachPreserverAndSetAxis(f.m_object.Get(), f.preserveX, f.preserveY, f.preserveZ);
  // Only the facade of a box gets a preserver; its handle and walls are left alone here.
  for (const std::vector<BoxData>* boxes : {&m_verticalBoxes, &m_horizontalBoxes})
    for (const BoxData& box : *boxes)
      AttachPreserverAndSetAxis(box.m_facade.m_object.Get(), box.m_facade.preserveX, box.m_facade.preserveY,
                                box.m_facade.preserveZ);
  // Tagging follows the attach calls because those reset the object's own tag to Untagged.
  if (engine::SceneObject* t = m_tabletop.Get()) UtilsHierarchy::ChangeTagsRecursively(&t->GetTransform(), "Tabletop");
  if (engine::SceneObject* a = m_arpron.Get()) UtilsHierarchy::ChangeTagsRecursively(&a->GetTransform(), "Arpron");
  for (const SceneObjectRef& leg : m_legs)
    if (engine::SceneObject* l = leg.Get()) UtilsHierarchy::ChangeTagsRecursively(&l->GetTransform(), "LegsCGO");
  // Names come first: the handle and apron lookups below read CurrentParentFurnitureFactory.
  InitParentFurnitureName();
  InitHandlesConfigPresets();
  InitArpronConfigPresets();
  InitLegsConfigPresets();
  InitTopBaguets(nullptr);
}

void ScalePreserverConfig::OnCloned(const engine::CloneMap& map) {
  const auto remap = [&map](SceneObjectRef& ref) { ref = map.Remap(ref); };
  const auto remapPlinths = [&remap](PlinthsData& p) {
    remap(p.m_forward);
    remap(p.m_back);
    remap(p.m_left);
    remap(p.m_right);
  };
  for (SceneObjectRef* ref : {&m_topWall, &m_bottomWall, &m_leftWall, &m_rightWall, &m_backWall, &m_tabletop, &m_arpron})
    remap(*ref);
  for (std::vector<SceneObjectRef>* list : {&m_legs, &m_handles, &m_verticalPartitions, &m_horizontalPartitions, &m_otherObjects})
    for (SceneObjectRef& ref : *list) remap(ref);
  remapPlinths(m_plinths);
  remapPlinths(m_topBaguettes);
  remapPlinths(m_bottomBaguettes);
  for (PreserverData& f : m_facades) remap(f.m_object);
  for (std::vector<BoxData>* boxes : {&m_verticalBoxes, &m_horizontalBoxes})
    for (BoxData& box : *boxes)
      for (SceneObjectRef* ref : {&box.m_facade.m_object, &box.m_handle, &box.m_backWall, &box.m_forwardWall, &box.m_leftWall,
                                  &box.m_rightWall, &box.m_bottomWall})
        remap(*ref);
  for (ShelfConfig& shelf : m_shelfConfigs)
    for (SceneObjectRef& ref : shelf.m_shelfsList) remap(ref);
  for (HandleConfig& handle : m_handlesConfigs)
    for (SceneObjectRef* ref : {&handle.m_boundObject, &handle.m_handle, &handle.m_handleBound}) remap(*ref);
  for (LegsConfig& leg : m_legsConfigs)
    for (SceneObjectRef* ref : {&leg.m_legObject, &leg.m_boundObject}) remap(*ref);
  // Without this step InitAnchors on the copy would work on the original's preservers.
  for (engine::Handle<ScalePreserver>& p : m_preserversList) p = map.Remap(p);
}

void ScalePreserverConfig::AttachPreserverAndSetAxis(engine::SceneObject* go, bool x, bool y, bool z) {
  if (!go) return;
  go->SetTag("Untagged");
  // A preserver already on the object is reused, so the flags of the latest call win.
  auto* preserver = go->GetComponent<ScalePreserver>();
  if (!preserver) preserver = go->AddComponent<ScalePreserver>();
  // Has to be set before the preserver's OnStart, which records the anchors in anchor mode.
  preserver->m_bUseAnchors = true;
  m_preserversList.emplace_back(preserver);
  preserver->SetPreserveFlags(x, y, z);
}

void ScalePreserverConfig::InitAnchors(IFurnitureBox* bo) {
  for (const auto& h : m_preserversList)
    if (ScalePreserver* p = h.Get()) p->InitializeAnchors(bo);
}

bool ScalePreserverConfig::ContainsPreserver(const ScalePreserver* p) const {
  // The test of p matters: a handle whose object is gone yields null and would otherwise equal a
  // null p.
  for (const auto& h : m_preserversList)
    if (p && h.Get() == p) return true;
  return false;
}

std::string ScalePreserverConfig::CompanyName() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->CompanyName() : std::string();
}

// A module inside a set is named after the set, provided the set has a model; otherwise its own
// furniture is returned. `own` is filled in both cases, since the module name comes from it.
FurnitureController* ScalePreserverConfig::ParentFurnitureForNames(FurnitureController*& own) {
  own = nullptr;
  IFurnitureRoomObject* ro = GetSceneObject().GetComponentInParent<IFurnitureRoomObject>(true);
  if (!ro) return nullptr;
  own = ro->RoomFurnitureController();
  FurnitureController* complex = ro->ParentComplexFurniture();
  if (complex && complex->furnitureModel) return complex;
  return own;
}

void ScalePreserverConfig::InitParentFurnitureName() {
  // Repeated calls are cheap once both values are known; until then only the empty one is sought.
  if (!CurrentParentFurnitureName.empty() && !CurrentParentFurnitureFactory.empty()) return;
  FurnitureController* own = nullptr;
  FurnitureController* source = ParentFurnitureForNames(own);
  if (CurrentParentFurnitureName.empty()) {
    if (source && source->furnitureModel) CurrentParentFurnitureName = source->furnitureModel->name;
    if (own && own->furnitureModel) CurrentModuleName = own->furnitureModel->name;
  }
  if (CurrentParentFurnitureFactory.empty() && source && source->furnitureModel)
    CurrentParentFurnitureFactory = source->furnitureModel->Factory();
}

// Tries the furniture's factory, then the company name. When neither has a config, the present
// offset stays in force.
void ScalePreserverConfig::InitArpronConfigPresets() {
  IConstructorConfigs* configs = Provider<IConstructorConfigs>::Get();
  if (!configs) return;
  std::optional<ArpronConfigPreset> found;
  if (!CurrentParentFurnitureFactory.empty()) found = configs->GetCompositeGarnitureArpronConfig(CurrentParentFurnitureFactory);
  if (!found) found = configs->GetCompositeGarnitureArpronConfig(CompanyName());
  if (!found) return;
  m_arpronConfig = found;
  m_fArpronFwdOffset = found->arpronFwdOffset;
}

void ScalePreserverConfig::InitArpronConfigPresetsIfNeeded() {
  if (m_apronConfigInited) return;
  InitParentFurnitureName();
  // Without a known factory the lookup is repeated on the next call.
  if (!CurrentParentFurnitureFactory.empty()) m_apronConfigInited = true;
  // A config found earlier, even by company name, is kept.
  if (!m_arpronConfig) InitArpronConfigPresets();
}

float ScalePreserverConfig::GetArpronOffset() {
  InitArpronConfigPresetsIfNeeded();
  return m_fArpronFwdOffset;
}

void ScalePreserverConfig::InitTopBaguets(IFurnitureKitchenSet* cgo) {
  if (!cgo) cgo = GetSceneObject().GetComponentInParent<IFurnitureKitchenSet>(true);
  if (!cgo) return;
  cgo->AddTopBaguets(m_topBaguettes.m_forward.Get(), m_topBaguettes.m_left.Get(), m_topBaguettes.m_right.Get());
}

bool ScalePreserverConfig::SwitchShelfConfig(const ShelfConfig* config) {
  if (!config) return false;
  // Hiding runs before showing so that a shelf shared by two sets ends up visible: with sets {A,
  // B} and {B, C}, switching to the first hides B and C, then shows A and B.
  for (const ShelfConfig& other : m_shelfConfigs) {
    if (&other == config) continue;
    for (const SceneObjectRef& shelf : other.m_shelfsList)
      if (engine::SceneObject* s = shelf.Get()) s->SetActive(false);
  }
  for (const SceneObjectRef& shelf : config->m_shelfsList)
    if (engine::SceneObject* s = shelf.Get()) s->SetActive(true);
  return true;
}

// Acts on the shelves of every set at once, unlike SwitchShelfConfig.
void ScalePreserverConfig::SetActiveShelfs(bool bValue) {
  for (const ShelfConfig& config : m_shelfConfigs)
    for (const SceneObjectRef& shelf : config.m_shelfsList)
      if (engine::SceneObject* s = shelf.Get()) s->SetActive(bValue);
}

}  // namespace DuduverudIzeriv
